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

// X N Z V C of dst op src, both masked to SIZE.
template <bool SUB, uint32_t SIZE>
SIM_INLINE void flags_of(uint32_t src, uint32_t dst) {
  if (SUB)
    sub_flags<SIZE, true>(src, dst);
  else
    add_flags<SIZE, true>(src, dst);
}

// ADD, SUB: Dn op <ea> to <ea> (bit 8 set) or <ea> op Dn to Dn. Operands in
// locals, not in the work area.
template <bool SUB, uint32_t SIZE, int MODE>
int add_sub() {
  const bool to_ea = (inst & 0x100) != 0;
  const int field = inst & 0x3F;
  OpLoc loc;
  uint32_t v = 0;
  const int r = to_ea ? ea::read<SIZE, 1, MODE>(field, 0x1FC, loc, v) : ea::read<SIZE, 1, MODE>(field, 0xFFF, loc, v);
  if (r != EXEC_OK) return r;
  uint32_t &dn = D[(inst >> 9) & 7];
  // The destination was read just before, so it can be written (no fault)
  // and its new value is the sum itself.
  uint32_t src, dst;
  if (to_ea) {
    src = dn & SIZE;
    dst = v;
    put(loc, apply<SUB>(dst, src), SIZE);
    inc_cyc(SIZE == LONG_MASK ? 12 : 8);
  } else {
    src = v;
    dst = dn & SIZE;
    dn = (apply<SUB>(dst, src) & SIZE) | (dn & ~SIZE);
    inc_cyc(SIZE != LONG_MASK ? 4 : register_or_immediate_source() ? 8 : 6);
  }
  flags_of<SUB, SIZE>(src, dst);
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
template <bool SUB, uint32_t SIZE, int MODE>
int add_sub_i() {
  uint32_t imm = 0;
  int r = mem_request(&PC, SIZE, &imm);
  if (r != EXEC_OK) return r;
  OpLoc loc;
  uint32_t v = 0;
  r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, loc, v);
  if (r != EXEC_OK) return r;
  const uint32_t src = imm & SIZE;
  put(loc, apply<SUB>(v, src), SIZE);
  inc_cyc(MODE == 0 ? (SIZE == LONG_MASK ? 16 : 8) : (SIZE == LONG_MASK ? 20 : 12));
  flags_of<SUB, SIZE>(src, v);
  return EXEC_OK;
}

// ADDQ, SUBQ: data 1 to 8; an address register takes all 32 bits and keeps the
// flags, and cannot be a byte operand.
template <bool SUB, uint32_t FIELD_SIZE, int MODE>
int add_sub_q() {
  constexpr bool to_an = MODE == 1;
  constexpr uint32_t SIZE = to_an ? LONG_MASK : FIELD_SIZE;
  if (to_an && FIELD_SIZE == BYTE_MASK) return EXEC_ILLEGAL;
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, 0x1FF, loc, v);
  if (r != EXEC_OK) return r;
  const uint32_t data = (inst >> 9) & 7;
  const uint32_t src = data == 0 ? 8 : data;
  const uint32_t dst = v;
  put(loc, apply<SUB>(dst, src), SIZE);
  if (to_an) {
    inc_cyc(8);
    return EXEC_OK;
  }
  if (MODE == 0)
    inc_cyc(SIZE == LONG_MASK ? 8 : 4);
  else
    inc_cyc(SIZE == LONG_MASK ? 12 : 8);
  flags_of<SUB, SIZE>(src, dst);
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
    const int r = ea::predec_pair<SIZE>(ry, rx);
    if (r != EXEC_OK) return r;
    const uint32_t ax = A[a_reg(rx)];
    put(mem_loc(ax), apply<SUB>(apply<SUB>(dest, source), x), SIZE);
    value_of(mem_loc(ax), &result, SIZE);
    inc_cyc(SIZE == LONG_MASK ? 30 : 18);
  }
  flags<SUB, SIZE, CC_Z_MULTI>();
  return EXEC_OK;
}

constexpr ea::FormTable add_forms = SIM_SIZED_MODES(add_sub, false,);
constexpr ea::FormTable sub_forms = SIM_SIZED_MODES(add_sub, true,);
constexpr ea::FormTable addi_forms = SIM_SIZED_MODES(add_sub_i, false,);
constexpr ea::FormTable subi_forms = SIM_SIZED_MODES(add_sub_i, true,);
constexpr ea::FormTable addq_forms = SIM_SIZED_MODES(add_sub_q, false,);
constexpr ea::FormTable subq_forms = SIM_SIZED_MODES(add_sub_q, true,);

// ADDX and SUBX by the size field; null for 11.
template <bool SUB>
inst_handler x_form(uint32_t w) {
  switch ((w >> 6) & 3) {
    case 0: return add_sub_x<SUB, BYTE_MASK>;
    case 1: return add_sub_x<SUB, WORD_MASK>;
    case 2: return add_sub_x<SUB, LONG_MASK>;
    default: return nullptr;
  }
}

template <bool SUB>
int run_x() {
  const inst_handler h = x_form<SUB>(inst);
  return h ? h() : EXEC_ILLEGAL;
}

}  // namespace

int ADD() { return ea::run_form(add_forms); }
int SUB() { return ea::run_form(sub_forms); }
int ADDA() { return (inst & 0x100) ? add_sub_a<false, LONG_MASK>() : add_sub_a<false, WORD_MASK>(); }
int SUBA() { return (inst & 0x100) ? add_sub_a<true, LONG_MASK>() : add_sub_a<true, WORD_MASK>(); }
int ADDI() { return ea::run_form(addi_forms); }
int SUBI() { return ea::run_form(subi_forms); }
int ADDQ() { return ea::run_form(addq_forms); }
int SUBQ() { return ea::run_form(subq_forms); }
int ADDX() { return run_x<false>(); }
int SUBX() { return run_x<true>(); }

inst_handler add_sub_form(inst_handler h, uint32_t w) {
  if (h == ADD) return ea::form_of(add_forms, w);
  if (h == SUB) return ea::form_of(sub_forms, w);
  if (h == ADDI) return ea::form_of(addi_forms, w);
  if (h == SUBI) return ea::form_of(subi_forms, w);
  if (h == ADDQ) return ea::form_of(addq_forms, w);
  if (h == SUBQ) return ea::form_of(subq_forms, w);
  if (h == ADDX) return x_form<false>(w);
  if (h == SUBX) return x_form<true>(w);
  if (h == ADDA) return (w & 0x100) ? add_sub_a<false, LONG_MASK> : add_sub_a<false, WORD_MASK>;
  if (h == SUBA) return (w & 0x100) ? add_sub_a<true, LONG_MASK> : add_sub_a<true, WORD_MASK>;
  return nullptr;
}
