// Shifts, rotates, bit operations, SWAP and TAS.

#include "ref.h"

namespace ref {

namespace {

bool ea_is_dreg() { return ((inst >> 3) & 7) == 0; }

// Shifts and rotates of a register: this base for byte or word and for long,
// then 2 per place (none for a count of 0). The memory form's single place
// costs MEMORY_SHIFT before its effective-address time.
const int kShiftRegBase[2] = {6, 8};
constexpr int MEMORY_SHIFT = 8;
constexpr int SWAP_CYCLES = 4;
// TAS on a data register, and on memory before its effective-address time.
const int kTasCycles[2] = {4, 10};

int width_of(uint32_t size) { return size == BYTE_MASK ? 8 : size == WORD_MASK ? 16 : 32; }

// Shifts that stay defined for any count: 32 or more places give 0.
uint32_t shl(uint32_t v, int n) { return n >= 32 ? 0 : v << n; }
uint32_t shr(uint32_t v, int n) { return n >= 32 ? 0 : v >> n; }

// Rotation by n places within the width; n below the width.
uint32_t rotate_left(uint32_t v, int n, int w, uint32_t size) {
  v &= size;
  return n == 0 ? v : ((v << n) | (v >> (w - n))) & size;
}

// Rotation with extend: w + 1 bits, X above the operand, rotated left by n places
// (n below w + 1). Gives the new operand and the new X.
uint32_t roxl(uint32_t v, int x, int n, int w, uint32_t size, int *new_x) {
  uint64_t wide = (static_cast<uint64_t>(x) << w) | (v & size);
  const uint64_t all = (uint64_t{1} << (w + 1)) - 1;
  if (n != 0) wide = ((wide << n) | (wide >> (w + 1 - n))) & all;
  *new_x = static_cast<int>((wide >> w) & 1);
  return static_cast<uint32_t>(wide) & size;
}

void set_x_and_c(int bit) {
  SR = static_cast<uint16_t>(SR & ~(SR_X | SR_C));
  if (bit) SR |= SR_X | SR_C;
}

// The shift or rotate of type 0 AS, 1 LS, 2 ROX, 3 RO by n >= 1 places;
// writes the value through EA1 and sets the flags.
void shift_rotate(int type, bool left, uint32_t size, int n) {
  const int w = width_of(size);
  const uint32_t v = dest;
  const uint32_t sign = v & (1u << (w - 1));
  uint32_t value;
  switch (type) {
    case 0:
      if (left) {
        value = shl(v, n) & size;
        result = value;
        ref::cc_update(CC_X_C, CC_N_R, CC_Z_R, CC_V_ASL, CC_C_SHL, source, dest, result, size, n);
      } else {
        value = shr(v, n);
        if (sign) value |= ~shr(size, n) & size;  // copies of the sign fill from the top
        result = value & size;
        ref::cc_update(CC_X_C, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_ASR, source, dest, result, size, n);
      }
      break;
    case 1:
      if (left) {
        value = shl(v, n) & size;
        result = value;
        ref::cc_update(CC_X_C, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_SHL, source, dest, result, size, n);
      } else {
        value = shr(v, n);
        result = value;
        // Beyond the width the last bit out is one of the zeros shifted in.
        ref::cc_update(CC_X_C, CC_N_R, CC_Z_R, CC_V_CLR, n > w ? CC_C_CLR : CC_C_ROR, source, dest,
                  result, size, n);
      }
      break;
    case 2: {
      // w + 1 bits take part, so the rotation repeats every w + 1 places.
      const int k = n % (w + 1);
      int x = (SR & SR_X) ? 1 : 0;
      value = roxl(v, x, left ? k : (w + 1 - k) % (w + 1), w, size, &x);
      result = value;
      ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_KEEP, source, dest, result, size, n);
      set_x_and_c(x);
      break;
    }
    default: {
      const int k = n % w;
      value = rotate_left(v, left ? k : (w - k) % w, w, size);
      result = value;
      // C is the last bit out: bit 0 after a left rotation, bit m after a right one.
      // The count handed on keeps the rule's bit inside the width.
      ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, left ? CC_C_SHL : CC_C_ROR, source, dest,
                result, size, left ? (n - 1) % w + 1 : n);
      break;
    }
  }
  ref::ref_put(EA1, result, size);
}

}  // namespace

int SHIFT_ROT() {
  uint32_t size;
  int count, type;
  if ((inst & 0x00C0) == 0x00C0) {  // memory form: one place, word
    int r = ref::eff_addr(WORD_MASK, 0x1FC, 1);
    if (r != EXEC_OK) return r;
    size = WORD_MASK;
    count = 1;
    type = (inst >> 9) & 3;
    ref::inc_cyc(MEMORY_SHIFT);
  } else {
    if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
    const int rx = (inst >> 9) & 7;
    count = (inst & 0x0020) ? static_cast<int>(D[rx] % 64) : (rx == 0 ? 8 : rx);
    uint32_t &dy = D[inst & 7];
    EA1 = reg_loc(dy);
    EV1 = dy & size;
    type = (inst >> 3) & 3;
    ref::inc_cyc(kShiftRegBase[size == LONG_MASK ? 1 : 0] + 2 * count);
  }
  source = dest = EV1 & size;
  const bool left = (inst & 0x0100) != 0;
  if (count == 0) {
    result = dest;
    ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, type == 2 ? CC_C_X : CC_C_CLR, source, dest,
              result, size, 0);
    return EXEC_OK;
  }
  shift_rotate(type, left, size, count);
  return EXEC_OK;
}

int SWAP() {
  uint32_t &reg = D[inst & 7];
  source = dest = reg;
  reg = (reg << 16) | (reg >> 16);
  result = reg;
  ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, LONG_MASK, 0);
  ref::inc_cyc(SWAP_CYCLES);
  return EXEC_OK;
}

// Execution times of the bit operations by bits 7-6 (BTST, BCHG, BCLR, BSET):
// dynamic form on a data register, and on memory before the effective-address
// time. The static form costs 4 more for its bit-number word. On a data
// register BCHG, BCLR and BSET take 2 fewer for bits 0-15, as on the processor.
const int kBitOpRegCycles[4] = {6, 8, 10, 8};
const int kBitOpMemCycles[4] = {4, 8, 8, 8};

int BIT_OP() {
  const bool dynamic = (inst & 0x0100) != 0;
  const int op = (inst >> 6) & 3;
  uint32_t number = 0;  // stays 0 when the fetch faults (its message is written)
  if (dynamic)
    number = D[(inst >> 9) & 7];
  else
    ref::mem_request(&PC, WORD_MASK, &number);
  // BTST reads any data operand; BCHG, BCLR and BSET need one they can write.
  // The static BTST has no immediate operand: its immediate is the bit number.
  int mask = op != 0 ? EA_DATA_ALT : dynamic ? 0xFFD : 0x7FD;
  const bool on_reg = ea_is_dreg();
  const uint32_t size = on_reg ? LONG_MASK : BYTE_MASK;
  int r = ref::eff_addr(size, mask, 1);
  if (r != EXEC_OK) return r;
  const uint32_t bit = 1u << (number & (on_reg ? 31 : 7));
  dest = EV1 & size;
  SR = static_cast<uint16_t>((dest & bit) ? (SR & ~SR_Z) : (SR | SR_Z));
  switch (op) {
    case 1: ref::ref_put(EA1, dest ^ bit, size); break;
    case 2: ref::ref_put(EA1, dest & ~bit, size); break;
    case 3: ref::ref_put(EA1, dest | bit, size); break;
    default: break;
  }
  int cyc = on_reg ? kBitOpRegCycles[op] : kBitOpMemCycles[op];
  if (on_reg && op != 0 && (number & 31) < 16) cyc -= 2;
  if (!dynamic) cyc += 4;
  if (dynamic && (inst & 0x3F) == 0x3C) cyc += 2;  // BTST Dn,#imm: the immediate costs 6, not 4
  ref::inc_cyc(cyc);
  return EXEC_OK;
}

int TAS() {
  int r = ref::eff_addr(BYTE_MASK, EA_DATA_ALT, 1);
  if (r != EXEC_OK) return r;
  source = dest = result = EV1 & BYTE_MASK;
  ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, BYTE_MASK, 0);
  ref::ref_put(EA1, dest | 0x80, BYTE_MASK);
  ref::inc_cyc(kTasCycles[ea_is_dreg() ? 0 : 1]);
  return EXEC_OK;
}

// 68020 bit-field instructions: not on a 68000.
int BIT_FIELD() { return EXEC_ILLEGAL; }

}  // namespace ref
