// S-record file writer: a header record, data records of at most 36 bytes of
// address and data (a new record at every gap), and an end record carrying
// the start address.
#include <cstring>

#include "PROTO.h"
#include "TEXTOUT.h"

namespace {

char sRecord[80];        // the record being built
char* objPtr = sRecord;  // where the next data digits go in sRecord
int byteCount = 0;       // bytes of address and data in the record so far
int checksum = 0;        // running sum of the address and data bytes, modulo 256
uint32_t objAddr = 0;    // the address that follows the last byte of the record
bool lineFlag = false;   // a data record is open

constexpr int RECORD_BYTES = 36;   // address and data bytes of one record at most

const char header[] = "S021000036384B50524F4720202031314352454154454420425920566F726C616E6581\n";

// Starts a record of the given type: "S", the type, two count placeholders
// and the address with digits characters.
void startRecord(char type, uint32_t address, int digits) {
    sRecord[0] = 'S';
    sRecord[1] = type;
    sRecord[2] = '0';
    sRecord[3] = '0';
    objPtr = putHex(sRecord + 4, address, digits);
    *objPtr = '\0';
    byteCount = digits / 2;
    checksum = checkValue(static_cast<int32_t>(address));
}

// Values never have more digits than given: they are masked to their size.
void appendHex(uint32_t value, int digits) {
    size_t room = sizeof sRecord - static_cast<size_t>(objPtr - sRecord);
    if (room < static_cast<size_t>(digits) + 1)
        return;
    objPtr = putHex(objPtr, value, digits);
    *objPtr = '\0';
}

// Every byte of the S-record file goes out through here.
int objWrite(const char* text, size_t length) {
    if (objFile == nullptr)
        return 1;
    return std::fwrite(text, 1, length, objFile) == length ? 0 : 1;
}

}  // namespace

int initObj(char* name) {
    objFile = std::fopen(name, "w");
    if (objFile == nullptr)
        return 1;
    objWrite(header, sizeof header - 1);
    lineFlag = false;
    return 0;
}

int outputObj(int32_t newAddr, int32_t data, int size) {
    if (offsetMode)
        return 0;
    if (size != 1 && size != 2 && size != 4)
        return 1;
    try {
        uint32_t address = static_cast<uint32_t>(newAddr);
        if (lineFlag && (address != objAddr || byteCount + size > RECORD_BYTES)) {
            writeObj();
            lineFlag = false;
        }
        if (!lineFlag) {
            if (address < 0x10000)
                startRecord('1', address, 4);
            else if (address < 0x1000000)
                startRecord('2', address, 6);
            else
                startRecord('3', address, 8);
            objAddr = address;
            lineFlag = true;
        }
        uint32_t value = static_cast<uint32_t>(data);
        if (size == 1)
            value &= 0xFF;
        else if (size == 2)
            value &= 0xFFFF;
        appendHex(value, size * 2);
        byteCount += size;
        checksum = (checksum + checkValue(static_cast<int32_t>(value))) & 0xFF;
        objAddr += static_cast<uint32_t>(size);
    } catch (...) {
        exceptionReport("outputObj");
        return 1;
    }
    return 0;
}

int checkValue(int32_t data) {
    uint32_t v = static_cast<uint32_t>(data);
    return static_cast<int>(((v >> 24) + (v >> 16) + (v >> 8) + v) & 0xFF);
}

int writeObj() {
    if (objFile == nullptr)
        return 1;
    try {
        byteCount++;
        putHex(sRecord + 2, static_cast<uint32_t>(byteCount) & 0xFF, 2);
        checksum = (checksum + byteCount) & 0xFF;
        appendHex(~static_cast<uint32_t>(checksum) & 0xFF, 2);
        size_t n = static_cast<size_t>(objPtr - sRecord);
        if (n + 1 < sizeof sRecord) {
            sRecord[n] = '\n';
            sRecord[++n] = '\0';
        }
        return objWrite(sRecord, n);
    } catch (...) {
        exceptionReport("writeObj");
        return 1;
    }
}

int finishObj() {
    if (objFile == nullptr)
        return 1;
    int result = 0;
    try {
        if (lineFlag && writeObj() != 0)
            result = 1;
        lineFlag = false;
        // The S8 end record holds 24 bits; a start address above them needs
        // the 32-bit S7 record.
        if (startAddress < 0x1000000)
            startRecord('8', startAddress, 6);
        else
            startRecord('7', startAddress, 8);
        if (writeObj() != 0)
            result = 1;
        // A failed write earlier on stays marked on the stream.
        if (std::ferror(objFile))
            result = 1;
        if (std::fclose(objFile) != 0)
            result = 1;
        objFile = nullptr;
    } catch (...) {
        std::fclose(objFile);
        objFile = nullptr;
        exceptionReport("finishObj");
        return 1;
    }
    return result;
}
