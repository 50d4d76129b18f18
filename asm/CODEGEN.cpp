// Code emission and extension words: the one path by which object code
// reaches the listing and the S-record file, the effective-address field,
// and the extension words of an operand with their range checks.
#include <cstring>

#include "CODEGEN.h"
#include "PROTO.h"

namespace {

void invalidMode() {
    // Only the shared text buffer is set; no error code is raised here.
    std::snprintf(buffer, sizeof buffer, "%s", "INVALID EFFECTIVE ADDRESSING MODE!\n");
}

// The brief extension word of the two indexed modes.
int32_t briefWord(const opDescriptor* op, int64_t displacement) {
    // Index register in bits 12-15, long index flag in bit 11, displacement in the low byte. Index
    // 2, size 4 and displacement -2 give 0x28FE.
    int32_t word = (op->index & 0xF) << 12;
    if (op->size == 4)
        word |= 0x800;
    return word | static_cast<int32_t>(displacement & 0xFF);
}

void check(int64_t value, int64_t low, int64_t high, int code, int* errorPtr) {
    if (pass2 && (value < low || value > high))
        raiseError(errorPtr, code);
}

// Writes one extension unit in pass 2 and counts it in both passes.
void emit(int32_t data, int size) {
    // Written before loc advances, since output() records the data at the current loc.
    if (pass2)
        output(data, size);
    advanceLoc(size);
}

}  // namespace

void advanceLoc(int bytes) {
    // The sum is done unsigned because signed overflow is undefined in C++: 0xFFFFFFFE plus 2
    // becomes 0.
    loc = static_cast<int32_t>(static_cast<uint32_t>(loc) + static_cast<uint32_t>(bytes));
}

int output(int32_t data, int size) {
    // Listing and S-record output are switched separately. Neither the pass nor loc is handled
    // here: callers test pass2 first and advance loc afterwards.
    if (listFlag)
        listObj(data, size);
    if (objFlag)
        outputObj(loc, data, size);
    return 0;
}

int effAddr(opDescriptor* operand) {
    // Mode in bits 3-5, register in bits 0-2, so (A2)+ is 0x1A. From AbsShort on, the mode bits
    // are all ones and the register bits select the variant instead.
    switch (operand->mode) {
    case DnDirect: return operand->reg;
    case AnDirect: return 0x08 | operand->reg;
    case AnInd: return 0x10 | operand->reg;
    case AnIndPost: return 0x18 | operand->reg;
    case AnIndPre: return 0x20 | operand->reg;
    case AnIndDisp: return 0x28 | operand->reg;
    case AnIndIndex: return 0x30 | operand->reg;
    case AbsShort: return 0x38;
    case AbsLong: return 0x39;
    case PCDisp: return 0x3A;
    case PCIndex: return 0x3B;
    case Immediate: return 0x3C;
    default:
        invalidMode();
        return 0;
    }
}

int extWords(opDescriptor* op, int size, int* errorPtr) {
    int64_t data = op->data;
    switch (op->mode) {
    case DnDirect:
    case AnDirect:
    case AnInd:
    case AnIndPost:
    case AnIndPre:
        return 0;
    case AnIndDisp:
        emit(op->data, 2);
        check(data, -32768, 32767, E_INV_DISP, errorPtr);
        return 0;
    case PCDisp: {
        int64_t displacement = op->noDisp ? 0 : data - loc;
        emit(static_cast<int32_t>(displacement), 2);
        check(displacement, -32768, 32767, E_INV_DISP, errorPtr);
        return 0;
    }
    case AnIndIndex:
        emit(briefWord(op, data), 2);
        check(data, -128, 127, E_INV_DISP, errorPtr);
        return 0;
    case PCIndex: {
        int64_t displacement = op->noDisp ? 0 : data - loc;
        emit(briefWord(op, displacement), 2);
        check(displacement, -128, 127, E_INV_DISP, errorPtr);
        return 0;
    }
    case AbsShort:
        emit(op->data & 0xFFFF, 2);
        check(data, -32768, 32767, E_INV_ABS_ADDRESS, errorPtr);
        return 0;
    case AbsLong:
        emit(op->data, 4);
        return 0;
    case Immediate:
        if (size == SZ_LONG) {
            emit(op->data, 4);
        } else if (size == SZ_BYTE) {
            emit(op->data & 0xFF, 2);
            check(data, -128, 255, E_INV_8_BIT_DATA, errorPtr);
        } else if (size != SZ_SHORT) {
            emit(op->data & 0xFFFF, 2);
            check(data, -32768, 65535, E_INV_16_BIT_DATA, errorPtr);
        }
        return 0;
    default:
        invalidMode();
        return 1;
    }
}
