// Add and subtract. Each form is a template on the operand size; the table of
// the step picks the instance of an opcode word once, the handlers of the
// decode table pick it from the size field.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "main.h"

namespace {

template <bool SUB>
SIM_INLINE uint32_t apply(uint32_t d, uint32_t s) { return SUB ? d - s : d + s; }

template <bool SUB, uint32_t SIZE, int Z = CC_Z_R>
SIM_INLINE void flags() {
  if (SUB)
    cc_update(CC_X_C, CC_N_R, Z, CC_V_SUB, CC_C_SUB, source, dest, result, SIZE, 0);
  else
    cc_update(CC_X_C, CC_N_R, Z, CC_V_ADD, CC_C_ADD, source, dest, result, SIZE, 0);
}

// The source is a data or address register or an immediate.
SIM_INLINE bool register_or_immediate_source() { return (inst & 0x30) == 0 || (inst & 0x3F) == 0x3C; }

// ADD, SUB: Dn op <ea> to <ea> (bit 8 set) or <ea> op Dn to Dn.
template <bool SUB, uint32_t SIZE>
int add_sub() {
  const bool to_ea = (inst & 0x100) != 0;
  const int field = inst & 0x3F;
  const int r = to_ea ? ea::read<SIZE>(field, 0x1FC, EA1, EV1) : ea::read<SIZE>(field, 0xFFF, EA1, EV1);
  if (r != EXEC_OK) return r;
  uint32_t &dn = D[(inst >> 9) & 7];
  if (to_ea) {
    source = dn & SIZE;
    dest = EV1;
    put(EA1, apply<SUB>(dest, source), SIZE);
    value_of(EA1, &result, SIZE);
    inc_cyc(SIZE == LONG_MASK ? 12 : 8);
  } else {
    source = EV1;
    dest = dn & SIZE;
    dn = (apply<SUB>(dest, source) & SIZE) | (dn & ~SIZE);
    result = dn & SIZE;
    inc_cyc(SIZE != LONG_MASK ? 4 : register_or_immediate_source() ? 8 : 6);
  }
  flags<SUB, SIZE>();
  return EXEC_OK;
}

// ADDA, SUBA: all 32 bits of An, a word source sign-extended; flags untouched.
template <bool SUB, uint32_t SIZE>
int add_sub_a() {
  const int r = ea::read<SIZE>(inst & 0x3F, 0xFFF, EA1, EV1);
  if (r != EXEC_OK) return r;
  from_2s_comp(EV1, SIZE, &source);
  uint32_t &an = A[a_reg((inst >> 9) & 7)];
  dest = an;
  an = apply<SUB>(dest, source);
  inc_cyc(SIZE == WORD_MASK ? 8 : register_or_immediate_source() ? 8 : 6);
  return EXEC_OK;
}

// ADDI, SUBI: the immediate comes before the destination's extension words.
template <bool SUB, uint32_t SIZE>
int add_sub_i() {
  uint32_t imm = 0;
  int r = mem_request(&PC, SIZE, &imm);
  if (r != EXEC_OK) return r;
  r = ea::read<SIZE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = imm & SIZE;
  dest = EV1;
  put(EA1, apply<SUB>(dest, source), SIZE);
  value_of(EA1, &result, SIZE);
  const bool reg = (inst & 0x38) == 0;
  inc_cyc(reg ? (SIZE == LONG_MASK ? 16 : 8) : (SIZE == LONG_MASK ? 20 : 12));
  flags<SUB, SIZE>();
  return EXEC_OK;
}

// ADDQ, SUBQ: data 1 to 8; an address register takes all 32 bits and keeps the
// flags, and cannot be a byte operand.
template <bool SUB, uint32_t FIELD_SIZE>
int add_sub_q() {
  const bool to_an = (inst & 0x38) == 0x08;
  const uint32_t data = (inst >> 9) & 7;
  if (to_an) {
    if (FIELD_SIZE == BYTE_MASK) return EXEC_ILLEGAL;
    const int r = ea::read<LONG_MASK>(inst & 0x3F, 0x1FF, EA1, EV1);
    if (r != EXEC_OK) return r;
    source = data == 0 ? 8 : data;
    dest = EV1;
    put(EA1, apply<SUB>(dest, source), LONG_MASK);
    value_of(EA1, &result, LONG_MASK);
    inc_cyc(8);
    return EXEC_OK;
  }
  constexpr uint32_t SIZE = FIELD_SIZE;
  const int r = ea::read<SIZE>(inst & 0x3F, 0x1FF, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = data == 0 ? 8 : data;
  dest = EV1;
  put(EA1, apply<SUB>(dest, source), SIZE);
  value_of(EA1, &result, SIZE);
  if ((inst & 0x38) == 0)
    inc_cyc(SIZE == LONG_MASK ? 8 : 4);
  else
    inc_cyc(SIZE == LONG_MASK ? 12 : 8);
  flags<SUB, SIZE>();
  return EXEC_OK;
}

// ADDX, SUBX: Dy,Dx or -(Ay),-(Ax), with X in and a sticky Z.
template <bool SUB, uint32_t SIZE>
int add_sub_x() {
  const uint32_t x = (SR & SR_X) ? 1 : 0;
  const int rx = (inst >> 9) & 7, ry = inst & 7;
  if (!(inst & 8)) {
    uint32_t &dx = D[rx];
    source = D[ry] & SIZE;
    dest = dx & SIZE;
    put(reg_loc(dx), apply<SUB>(apply<SUB>(dest, source), x), SIZE);
    result = dx & SIZE;
    inc_cyc(SIZE == LONG_MASK ? 8 : 4);
  } else {
    const int r = predec_pair(SIZE, ry, rx);
    if (r != EXEC_OK) return r;
    const uint32_t ax = A[a_reg(rx)];
    put(mem_loc(ax), apply<SUB>(apply<SUB>(dest, source), x), SIZE);
    value_of(mem_loc(ax), &result, SIZE);
    inc_cyc(SIZE == LONG_MASK ? 30 : 18);
  }
  flags<SUB, SIZE, CC_Z_MULTI>();
  return EXEC_OK;
}

// The instance of a form for size field bits 7-6 of w; null for 11.
template <template <bool, uint32_t> class F, bool SUB>
inst_handler by_size(uint32_t w) {
  switch ((w >> 6) & 3) {
    case 0: return F<SUB, BYTE_MASK>::run;
    case 1: return F<SUB, WORD_MASK>::run;
    case 2: return F<SUB, LONG_MASK>::run;
    default: return nullptr;
  }
}

template <bool SUB, uint32_t SIZE> struct AddSub { static int run() { return add_sub<SUB, SIZE>(); } };
template <bool SUB, uint32_t SIZE> struct AddSubI { static int run() { return add_sub_i<SUB, SIZE>(); } };
template <bool SUB, uint32_t SIZE> struct AddSubQ { static int run() { return add_sub_q<SUB, SIZE>(); } };
template <bool SUB, uint32_t SIZE> struct AddSubX { static int run() { return add_sub_x<SUB, SIZE>(); } };

// The handler of the current word through its size field; EXEC_ILLEGAL for 11.
template <template <bool, uint32_t> class F, bool SUB>
int sized() {
  const inst_handler h = by_size<F, SUB>(inst);
  return h ? h() : EXEC_ILLEGAL;
}

}  // namespace

int ADD() { return sized<AddSub, false>(); }
int SUB() { return sized<AddSub, true>(); }
int ADDA() { return (inst & 0x100) ? add_sub_a<false, LONG_MASK>() : add_sub_a<false, WORD_MASK>(); }
int SUBA() { return (inst & 0x100) ? add_sub_a<true, LONG_MASK>() : add_sub_a<true, WORD_MASK>(); }
int ADDI() { return sized<AddSubI, false>(); }
int SUBI() { return sized<AddSubI, true>(); }
int ADDQ() { return sized<AddSubQ, false>(); }
int SUBQ() { return sized<AddSubQ, true>(); }
int ADDX() { return sized<AddSubX, false>(); }
int SUBX() { return sized<AddSubX, true>(); }

inst_handler add_sub_form(inst_handler h, uint32_t w) {
  if (h == ADD) return by_size<AddSub, false>(w);
  if (h == SUB) return by_size<AddSub, true>(w);
  if (h == ADDI) return by_size<AddSubI, false>(w);
  if (h == SUBI) return by_size<AddSubI, true>(w);
  if (h == ADDQ) return by_size<AddSubQ, false>(w);
  if (h == SUBQ) return by_size<AddSubQ, true>(w);
  if (h == ADDA) return (w & 0x100) ? add_sub_a<false, LONG_MASK> : add_sub_a<false, WORD_MASK>;
  if (h == SUBA) return (w & 0x100) ? add_sub_a<true, LONG_MASK> : add_sub_a<true, WORD_MASK>;
  return nullptr;
}
