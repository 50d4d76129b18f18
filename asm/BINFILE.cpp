#include "BINFILE.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "GLOBALS.h"
#include "PROTO.h"

namespace {

// Writer state, kept from initBin to finishBin.
uint32_t binAddr;        // address that follows the last byte written
bool newFile;            // no section started yet
unsigned sectionCount;   // sections started (not stored in the file)
unsigned byteCount;      // bytes in the current section, counted pads included
long byteCountFP;        // file position of the current section's count field
long currentFP;          // file position saved while the count is filled in
int fileSize;            // bytes counted for the file: headers, data, counted pads

struct WriteFailed : std::exception {};

void put_byte(int c) {
  if (std::fputc(c, binFile) == EOF) throw WriteFailed();
}

void start_section(uint32_t addr) {
  writeBigEndian(static_cast<int>(addr), 4);
  byteCountFP = std::ftell(binFile);
  writeBigEndian(0, 4);  // placeholder for the count
  fileSize += 8;
  sectionCount++;
  byteCount = 0;
  binAddr = addr;
}

void fill_in_count() {
  currentFP = std::ftell(binFile);
  if (std::fseek(binFile, byteCountFP, SEEK_SET) != 0) throw WriteFailed();
  writeBigEndian(static_cast<int>(byteCount), 4);
  if (std::fseek(binFile, currentFP, SEEK_SET) != 0) throw WriteFailed();
}

}  // namespace

int initBin(char* name) {
  binFile = std::fopen(name, "wb");
  if (!binFile) return 1;
  binAddr = 0;
  newFile = true;
  sectionCount = 0;
  byteCount = 0;
  byteCountFP = 0;
  currentFP = 0;
  fileSize = 0;
  return 0;
}

void writeBigEndian(int data, int size) {
  if (size > 1 && (std::ftell(binFile) & 1)) put_byte(0);  // uncounted pad
  const uint32_t v = static_cast<uint32_t>(data);
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) put_byte(static_cast<int>((v >> shift) & 0xFF));
}

int outputBin(int newAddr, int data, int size) {
  if (offsetMode || !binFile) return 0;
  if (size != 1 && size != 2 && size != 4) return 1;
  try {
    const uint32_t addr = static_cast<uint32_t>(newAddr);
    if (newFile) {
      start_section(addr);
      newFile = false;
    } else if (addr != binAddr) {
      fill_in_count();
      start_section(addr);
    }
    if (size > 1 && (binAddr & 1)) {  // counted pad: words and longs sit at even addresses
      put_byte(0);
      byteCount++;
      binAddr++;
      fileSize++;
    }
    writeBigEndian(data, size);
    byteCount += static_cast<unsigned>(size);
    binAddr += static_cast<uint32_t>(size);
    fileSize += size;
  } catch (...) {
    exceptionReport("outputBin");
    return 1;
  }
  return 0;
}

int finishBin() {
  if (!binFile) return 0;
  int result = 0;
  try {
    if (fileSize & 1) put_byte(0);
    if (!newFile) fill_in_count();
  } catch (...) {
    exceptionReport("finishBin");
    result = 1;
  }
  if (std::fclose(binFile) != 0) result = 1;
  binFile = nullptr;
  return result;
}
