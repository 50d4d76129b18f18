// Add and subtract.

#include "ref.h"

namespace ref {

namespace {

// Flag codes of the two operations, in the order X N Z V C.
struct FlagCodes {
  int x, n, z, v, c;
};
constexpr FlagCodes ADD_FLAGS = {CC_X_C, CC_N_R, CC_Z_R, CC_V_ADD, CC_C_ADD};
constexpr FlagCodes SUB_FLAGS = {CC_X_C, CC_N_R, CC_Z_R, CC_V_SUB, CC_C_SUB};

uint32_t apply(bool sub, uint32_t d, uint32_t s) { return sub ? d - s : d + s; }

void flags(bool sub, int z, uint32_t size) {
  const FlagCodes &f = sub ? SUB_FLAGS : ADD_FLAGS;
  ref::cc_update(f.x, f.n, z, f.v, f.c, source, dest, result, size, 0);
}

// The source is a data or address register or an immediate.
bool register_or_immediate_source() { return (inst & 0x30) == 0 || (inst & 0x3F) == 0x3C; }

// ADD, SUB: Dn op <ea> to <ea> (bit 8 set) or <ea> op Dn to Dn.
int add_sub(bool sub) {
  const bool to_ea = (inst & 0x100) != 0;
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  const int r = ref::eff_addr(size, to_ea ? 0x1FC : 0xFFF, 1);
  if (r != EXEC_OK) return r;
  uint32_t &dn = D[(inst >> 9) & 7];
  if (to_ea) {
    source = dn & size;
    dest = EV1;
    ref::ref_put(EA1, apply(sub, dest, source), size);
    ref::ref_value_of(EA1, &result, size);
    ref::inc_cyc(size == LONG_MASK ? 12 : 8);
  } else {
    source = EV1;
    dest = dn & size;
    ref::ref_put(reg_loc(dn), apply(sub, dest, source), size);
    result = dn & size;
    ref::inc_cyc(size != LONG_MASK ? 4 : register_or_immediate_source() ? 8 : 6);
  }
  flags(sub, CC_Z_R, size);
  return EXEC_OK;
}

// ADDA, SUBA: all 32 bits of An, a word source sign-extended; flags untouched.
int add_sub_a(bool sub) {
  const uint32_t size = (inst & 0x100) ? LONG_MASK : WORD_MASK;
  const int r = ref::eff_addr(size, 0xFFF, 1);
  if (r != EXEC_OK) return r;
  ref::from_2s_comp(EV1, size, &source);
  uint32_t &an = A[ref::a_reg((inst >> 9) & 7)];
  dest = an;
  an = apply(sub, dest, source);
  ref::inc_cyc(size == WORD_MASK ? 8 : register_or_immediate_source() ? 8 : 6);
  return EXEC_OK;
}

// ADDI, SUBI: the immediate comes before the destination's extension words.
int add_sub_i(bool sub) {
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  uint32_t imm = 0;
  int r = ref::mem_request(&PC, size, &imm);
  if (r != EXEC_OK) return r;
  r = ref::eff_addr(size, EA_DATA_ALT, 1);
  if (r != EXEC_OK) return r;
  source = imm & size;
  dest = EV1;
  ref::ref_put(EA1, apply(sub, dest, source), size);
  ref::ref_value_of(EA1, &result, size);
  const bool reg = (inst & 0x38) == 0;
  ref::inc_cyc(reg ? (size == LONG_MASK ? 16 : 8) : (size == LONG_MASK ? 20 : 12));
  flags(sub, CC_Z_R, size);
  return EXEC_OK;
}

// ADDQ, SUBQ: data 1 to 8; an address register takes all 32 bits and keeps the
// flags, and cannot be a byte operand.
int add_sub_q(bool sub) {
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  const bool to_an = (inst & 0x38) == 0x08;
  if (to_an) {
    if (size == BYTE_MASK) return EXEC_ILLEGAL;
    size = LONG_MASK;
  }
  const int r = ref::eff_addr(size, 0x1FF, 1);
  if (r != EXEC_OK) return r;
  const uint32_t data = (inst >> 9) & 7;
  source = data == 0 ? 8 : data;
  dest = EV1;
  ref::ref_put(EA1, apply(sub, dest, source), size);
  ref::ref_value_of(EA1, &result, size);
  if (to_an) {
    ref::inc_cyc(8);
    return EXEC_OK;
  }
  if ((inst & 0x38) == 0)
    ref::inc_cyc(size == LONG_MASK ? 8 : 4);
  else
    ref::inc_cyc(size == LONG_MASK ? 12 : 8);
  flags(sub, CC_Z_R, size);
  return EXEC_OK;
}

// ADDX, SUBX: Dy,Dx or -(Ay),-(Ax), with X in and a sticky Z.
int add_sub_x(bool sub) {
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  const uint32_t x = (SR & SR_X) ? 1 : 0;
  const int rx = (inst >> 9) & 7, ry = inst & 7;
  if (!(inst & 8)) {
    uint32_t &dx = D[rx];
    source = D[ry] & size;
    dest = dx & size;
    ref::ref_put(reg_loc(dx), apply(sub, apply(sub, dest, source), x), size);
    result = dx & size;
    ref::inc_cyc(size == LONG_MASK ? 8 : 4);
  } else {
    const int r = ref::predec_pair(size, ry, rx);
    if (r != EXEC_OK) return r;
    const uint32_t ax = A[ref::a_reg(rx)];
    ref::ref_put(mem_loc(ax), apply(sub, apply(sub, dest, source), x), size);
    ref::ref_value_of(mem_loc(ax), &result, size);
    ref::inc_cyc(size == LONG_MASK ? 30 : 18);
  }
  flags(sub, CC_Z_MULTI, size);
  return EXEC_OK;
}

}  // namespace

int ADD() { return add_sub(false); }
int SUB() { return add_sub(true); }
int ADDA() { return add_sub_a(false); }
int SUBA() { return add_sub_a(true); }
int ADDI() { return add_sub_i(false); }
int SUBI() { return add_sub_i(true); }
int ADDQ() { return add_sub_q(false); }
int SUBQ() { return add_sub_q(true); }
int ADDX() { return add_sub_x(false); }
int SUBX() { return add_sub_x(true); }

}  // namespace ref
