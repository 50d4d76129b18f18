#include "BPoint.h"

#include "UTILS.h"
#include "main.h"

BPoint breakPoints[MAX_BPOINTS];

namespace {

int width_bytes(int32_t size) { return size == BP_BYTE ? 1 : size == BP_WORD ? 2 : 4; }

}  // namespace

bool BPoint::isBreak() const {
  if (!isEnab || size < BP_BYTE || size > BP_LONG) return false;
  const int n = width_bytes(size);
  uint32_t current = 0;
  if (type == BP_REGISTER) {
    if (typeId < 0 || typeId > BP_REG_PC) return false;
    current = typeId < BP_REG_A0 ? D[typeId] : typeId < BP_REG_PC ? A[typeId - BP_REG_A0] : PC;
    current &= n == 1 ? BYTE_MASK : n == 2 ? WORD_MASK : LONG_MASK;
  } else if (type == BP_MEMORY) {
    const uint32_t addr = static_cast<uint32_t>(typeId);
    const bool readHit = bpRead && readEA == addr;
    // Independent hits: an instruction that reads and then writes the
    // location (ADD to memory) is a write as well.
    const bool writeHit = bpWrite && writeEA == addr;
    bool access;
    switch (readWrite) {
      case BP_READ_OR_WRITE: access = readHit || writeHit; break;
      case BP_READ: access = readHit; break;
      case BP_WRITE: access = writeHit; break;
      case BP_ANY: access = true; break;
      default: access = false;
    }
    // The value is read straight from the block, never past its end.
    if (!access || !in_memory(addr, n)) return false;
    for (int i = 0; i < n; i++) current = (current << 8) | memory[addr + i];
  } else {
    return false;
  }
  const int32_t c = static_cast<int32_t>(current);
  switch (op) {
    case BP_EQ: return c == value;
    case BP_NE: return c != value;
    case BP_GT: return c > value;
    case BP_GE: return c >= value;
    case BP_LT: return c < value;
    case BP_LE: return c <= value;
    case BP_ALWAYS: return true;
    default: return false;
  }
}
