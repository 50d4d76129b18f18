// Memory access with the 68000 address and bus error rules, operand stores and
// loads, sign extension, the flag update and the condition test.

#include <cstdio>


#include "ref.h"

namespace ref {

namespace {

// Appends a fault message naming the current instruction and the address.
void fault_message(const char *kind, uint32_t loc) {
  std::snprintf(Simbuffer, sizeof Simbuffer, "%s: Instruction at %4x accessing address %4x", kind,
                OLD_PC, loc);
  ErrorStream << Simbuffer;
}

// Alignment first, then bounds; all compared as unsigned 32-bit numbers so that
// no address can index outside the memory block.
int check_access(uint32_t loc, uint32_t size) {
  // Alignment is tested before the range, so a word access at 0x01000001 reports an address error,
  // not a bus error. Byte accesses may be odd.
  if ((loc & 1) && size != BYTE_MASK) {
    fault_message("Address Error", loc);
    return EXEC_ADDRESS_ERROR;
  }
  // Highest start address that keeps the whole operand inside 16 MiB: an even long access at
  // 0xFFFFFE would run two bytes past the end, so it fails.
  uint32_t last = size == BYTE_MASK ? 0xFFFFFF : size == WORD_MASK ? 0xFFFFFE : 0xFFFFFC;
  if (loc > last) {
    fault_message("Bus Error", loc);
    return EXEC_BUS_ERROR;
  }
  return EXEC_OK;
}

int size_bytes(uint32_t size) { return size == BYTE_MASK ? 1 : size == WORD_MASK ? 2 : 4; }

}  // namespace

// The sum is 64-bit so that an address near 0xFFFFFFFF cannot wrap round and pass.
bool in_memory(uint32_t addr, uint64_t n) { return memory && static_cast<uint64_t>(addr) + n <= MEMSIZE; }

int mem_req(uint32_t loc, uint32_t size, uint32_t *result) {
  int r = check_access(loc, size);
  if (r != EXEC_OK) return r;
  uint32_t v = 0;
  const unsigned char *p = memory + loc;
  // Big-endian: the byte at the lowest address ends up most significant.
  for (int i = 0, n = size_bytes(size); i < n; i++) v = (v << 8) | p[i];
  *result = v;
  // Recorded only after a successful read; reads through mem_request end up here too.
  bpRead = true;
  readEA = loc;
  return EXEC_OK;
}

int mem_put(uint32_t data, uint32_t loc, uint32_t size) {
  // The caller gets one general failure code; which fault it was shows only in the message
  // check_access has appended.
  if (check_access(loc, size) != EXEC_OK) return EXEC_FAILURE;
  int n = size_bytes(size);
  unsigned char *p = memory + loc;
  for (int i = n - 1; i >= 0; i--) {
    p[i] = static_cast<unsigned char>(data);
    data >>= 8;
  }
  bpWrite = true;
  writeEA = loc;
  return EXEC_OK;
}

int mem_request(uint32_t *loc, uint32_t size, uint32_t *result) {
  uint32_t v = 0;
  int r;
  if (size == LONG_MASK) {
    r = ref::mem_req(*loc, LONG_MASK, &v);
    if (r == EXEC_OK) {
      *result = v;
      *loc += 4;
    }
  } else {
    // A byte operand still takes a whole word: 0x12FF yields 0xFF and moves the address on by 2.
    // After a fault both the address and the result stay untouched.
    r = ref::mem_req(*loc, WORD_MASK, &v);
    if (r == EXEC_OK) {
      *result = size == BYTE_MASK ? (v & BYTE_MASK) : v;
      *loc += 2;
    }
  }
  return r;
}

// The size is also the bit mask of the operand, so a register keeps its upper bits: byte 0xAB into
// 0x12345678 gives 0x123456AB.
void ref_put(const OpLoc &dest, uint32_t source, uint32_t size) {
  if (dest.is_reg())
    *dest.cell = (source & size) | (*dest.cell & ~size);
  else
    ref::mem_put(source, dest.addr, size);
}

void ref_value_of(const OpLoc &EA, uint32_t *EV, uint32_t size) {
  if (EA.is_reg())
    *EV = *EA.cell & size;
  else
    ref::mem_req(EA.addr, size, EV);
}

void inc_cyc(int num) { cycles += static_cast<uint64_t>(static_cast<int64_t>(num)); }

// Register 7 maps to slot 8 in supervisor mode, which keeps the two stack pointers apart.
int a_reg(int reg_num) { return (reg_num == 7 && (SR & SR_S)) ? 8 : reg_num; }

// A byte is extended to 16 bits only: 0x80 becomes 0xFF80, with the upper word zero.
int sign_extend(uint32_t number, uint32_t size_from, uint32_t *result) {
  uint32_t v = number & size_from;
  if (size_from == WORD_MASK && (v & 0x8000))
    v |= 0xFFFF0000u;
  else if (size_from == BYTE_MASK && (v & 0x80))
    v |= 0xFF00u;
  *result = v;
  return 0;
}

// Here a byte extends to all 32 bits, 0x80 to 0xFFFFFF80. A number with a clear sign bit is
// returned unmasked.
int from_2s_comp(uint32_t number, uint32_t size, uint32_t *result) {
  if (size == WORD_MASK && (number & 0x8000))
    *result = (number & 0xFFFF) | 0xFFFF0000u;
  else if (size == BYTE_MASK && (number & 0x80))
    *result = (number & 0xFF) | 0xFFFFFF00u;
  else
    *result = number;
  return 0;
}

// The first five arguments each pick a rule for one flag, and a code without a case leaves that
// flag as it was. The shift and rotate rules take their count from r.
int cc_update(int x, int n, int z, int v, int c, uint32_t source, uint32_t dest, uint32_t result,
              uint32_t size, int r) {
  const int m = size == BYTE_MASK ? 7 : size == WORD_MASK ? 15 : 31;
  const int width = m + 1;
  source &= size;
  dest &= size;
  result &= size;
  const int Sm = (source >> m) & 1;
  const int Dm = (dest >> m) & 1;
  const int Rm = (result >> m) & 1;

  const int oldX = (SR >> 4) & 1, oldN = (SR >> 3) & 1, oldZ = (SR >> 2) & 1;
  const int oldV = (SR >> 1) & 1, oldC = SR & 1;
  int nX = oldX, nN = oldN, nZ = oldZ, nV = oldV, nC = oldC;

  switch (n) {
    case CC_N_R: nN = Rm; break;
    case CC_N_CLR: nN = 0; break;
    case CC_N_INV: nN = !oldN; break;
    default: break;
  }
  switch (z) {
    case CC_Z_R: nZ = result == 0; break;
    case CC_Z_INV: nZ = !oldZ; break;
    // Z can only be cleared here, so over a multi-word chain it ends up set only if every part was
    // zero.
    case CC_Z_MULTI: nZ = oldZ && result == 0; break;
    default: break;
  }
  switch (v) {
    case CC_V_CLR: nV = 0; break;
    case CC_V_INV: nV = !oldV; break;
    case CC_V_ADD: nV = (Sm && Dm && !Rm) || (!Sm && !Dm && Rm); break;
    // Overflow of dest - source: for bytes, 0x80 - 0x01 = 0x7F has Dm set with Sm and Rm clear, so
    // V is set.
    case CC_V_SUB: nV = (!Sm && Dm && !Rm) || (Sm && !Dm && Rm); break;
    case CC_V_NEG: nV = Dm && Rm; break;
    // Byte 0x40 shifted by 1 has top bits 01, which differ, so V is set; 0xC0 has 11 and clears
    // it.
    case CC_V_ASL:
      if (r <= 0) {
        nV = 0;  // no shift, no sign change
      } else if (r <= m) {
        // The top r + 1 bits of source must all be equal for the sign to stay.
        const uint32_t top = (source >> (m - r)) & ((2u << r) - 1);
        nV = top != 0 && top != ((2u << r) - 1);
      } else {
        // Every original bit leaves and zeros follow, so any set bit means the sign changed at
        // some point.
        nV = source != 0;
      }
      break;
    default: break;
  }
  switch (c) {
    case CC_C_CLR: nC = 0; break;
    case CC_C_INV: nC = !oldC; break;
    case CC_C_X: nC = oldX; break;
    case CC_C_ROR: {
      // The double modulo keeps k within 0 to width - 1 even for a negative r.
      const int k = ((r % width) + width) % width;
      nC = k == 0 ? Dm : (dest >> (k - 1)) & 1;
      break;
    }
    case CC_C_SHL:
      // The last bit out is bit width - r; a count of zero or above the width gives 0.
      nC = (r >= 1 && r <= width) ? (static_cast<uint64_t>(dest) >> (width - r)) & 1 : 0;
      break;
    case CC_C_NEG: nC = Dm || Rm; break;
    case CC_C_ADD: nC = (Sm && Dm) || (!Rm && Dm) || (Sm && !Rm); break;
    case CC_C_SUB: nC = (Sm && !Dm) || (Rm && !Dm) || (Sm && Rm); break;
    case CC_C_ASR: {
      // Counts above the width are capped, so the carry is then the sign bit.
      const int k = r < width ? r : width;
      nC = k >= 1 ? (dest >> (k - 1)) & 1 : 0;
      break;
    }
    default: break;
  }
  // Must follow the carry switch, since X copies the new C.
  if (x == CC_X_C) nX = nC;

  // Only the five flag bits are replaced; the rest of SR is kept.
  SR = static_cast<uint16_t>((SR & ~0x1Fu) | (nX << 4) | (nN << 3) | (nZ << 2) | (nV << 1) | nC);
  return 0;
}

int check_condition(int condition) {
  const int C = SR & SR_C, V = (SR & SR_V) != 0, Z = (SR & SR_Z) != 0, N = (SR & SR_N) != 0;
  switch (condition) {
    case 0: return 1;
    case 1: return 0;
    case 2: return !C && !Z;
    case 3: return C || Z;
    case 4: return !C;
    case 5: return C;
    case 6: return !Z;
    case 7: return Z;
    case 8: return !V;
    case 9: return V;
    case 10: return !N;
    case 11: return N;
    // Signed less-than: after the byte subtraction 0x80 - 0x01, N is 0 and V is 1, so -128 < 1
    // holds.
    case 12: return N == V;
    case 13: return N != V;
    case 14: return N == V && !Z;
    case 15: return Z || N != V;
    default: return 0;
  }
}

}  // namespace ref
