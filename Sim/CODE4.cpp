// Multiply, divide, negate, clear, test, extend and compare.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "UTILS.h"
#include "main.h"

namespace {

SIM_INLINE int reg_x() { return (inst >> 9) & 7; }
SIM_INLINE int reg_y() { return inst & 7; }
// Opcode bits 5-3 select a data register.
SIM_INLINE bool ea_is_dreg() { return ((inst >> 3) & 7) == 0; }

// Execution times on top of the effective-address time. Rows in the order of
// CycleForm; columns: byte or word, long.
enum CycleForm { UNARY_DN, UNARY_MEM, TEST, EXTEND, COMPARE, COMPARE_A, CMPI_DN, CMPI_MEM, CMPM_POST, FORMS };
const int kCycles[FORMS][2] = {
    {4, 6},    // NEG, NEGX, CLR on a data register
    {8, 12},   // NEG, NEGX, CLR on memory
    {4, 4},    // TST
    {4, 4},    // EXT
    {4, 6},    // CMP <ea>,Dn
    {6, 6},    // CMPA <ea>,An
    {8, 14},   // CMPI #,Dn
    {8, 12},   // CMPI #,<memory>
    {12, 20},  // CMPM (Ay)+,(Ax)+
};
// MULU and MULS: this base, and 2 for each one bit (MULU) or bit change (MULS) of the source.
constexpr int MUL_BASE = 38;

SIM_INLINE void add_cycles(CycleForm form, uint32_t size) { inc_cyc(kCycles[form][size == LONG_MASK ? 1 : 0]); }


// Divide overflow: the register keeps its value; N set, Z and C cleared, V set, X kept.
void divide_overflow() { SR = static_cast<uint16_t>((SR & ~(SR_Z | SR_C)) | SR_N | SR_V); }

// Number of positions where a word differs from itself shifted left by one
// (a 0 appended below it): the 01 and 10 pairs that cost MULS two cycles each.
int muls_pairs(uint32_t w) {
  w &= 0xFFFF;
  return __builtin_popcount((w ^ (w << 1)) & 0xFFFF);
}

// dest - source at the size, flags as a comparison.
// The same flags, the operands in locals.
template <uint32_t SIZE>
SIM_INLINE void compare_flags(uint32_t src, uint32_t dst) {
  sub_flags<SIZE, false>(src & SIZE, dst & SIZE);
}

SIM_INLINE void compare(uint32_t src, uint32_t dst, uint32_t size) {
  source = src & size;
  dest = dst & size;
  result = (dest - source) & size;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_SUB, CC_C_SUB, source, dest, result, size, 0);
}

}  // namespace

int getDivu68kCycles(uint32_t dividend, uint16_t divisor) {
  if (divisor == 0) return 0;
  if ((dividend >> 16) >= divisor) return 10;  // overflow, found before the loop
  int count = 38;
  const uint32_t hdivisor = static_cast<uint32_t>(divisor) << 16;
  for (int i = 0; i < 15; i++) {
    const uint32_t old = dividend;
    dividend <<= 1;
    if (old & 0x80000000u) {
      dividend -= hdivisor;
    } else {
      count += 2;
      if (dividend >= hdivisor) {
        dividend -= hdivisor;
        count--;
      }
    }
  }
  return count * 2;
}

int getDivs68kCycles(int32_t dividend, int16_t divisor) {
  if (divisor == 0) return 0;
  int count = 6;
  if (dividend < 0) count++;
  // Magnitudes as unsigned numbers, so that -2^31 has one.
  const uint32_t adividend =
      dividend < 0 ? 0u - static_cast<uint32_t>(dividend) : static_cast<uint32_t>(dividend);
  const uint32_t adivisor = divisor < 0 ? 0u - static_cast<uint32_t>(divisor)
                                        : static_cast<uint32_t>(divisor);
  if ((adividend >> 16) >= adivisor) return (count + 2) * 2;  // overflow, found at once
  uint32_t q = adividend / adivisor;
  count += 55;
  if (divisor >= 0) {
    if (dividend >= 0)
      count--;
    else
      count++;
  }
  for (int i = 0; i < 15; i++) {
    if (!(q & 0x8000)) count++;
    q <<= 1;
  }
  return count * 2;
}

int DIVU() {
  int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = EV1 & WORD_MASK;
  dest = D[reg_x()];
  if (source == 0) return EXEC_DIVIDE_BY_ZERO;
  const uint32_t q = dest / source;
  if (q > 0xFFFF) {
    divide_overflow();
  } else {
    D[reg_x()] = ((dest % source) << 16) | q;
    result = D[reg_x()];
    cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, WORD_MASK, 0);
  }
  inc_cyc(getDivu68kCycles(dest, static_cast<uint16_t>(source)));
  return EXEC_OK;
}

int DIVS() {
  int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  from_2s_comp(EV1 & WORD_MASK, WORD_MASK, &source);
  dest = D[reg_x()];
  if (source == 0) return EXEC_DIVIDE_BY_ZERO;
  const int64_t dividend = static_cast<int32_t>(dest);
  const int64_t divisor = static_cast<int32_t>(source);
  // 64-bit arithmetic: -2^31 / -1 has a quotient outside 32 bits.
  const int64_t q = dividend / divisor;
  const int64_t rem = dividend % divisor;
  if (q < -32768 || q > 32767) {
    divide_overflow();
  } else {
    D[reg_x()] = (static_cast<uint32_t>(rem) << 16) | (static_cast<uint32_t>(q) & 0xFFFF);
    result = D[reg_x()];
    cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, WORD_MASK, 0);
  }
  inc_cyc(getDivs68kCycles(static_cast<int32_t>(dest), static_cast<int16_t>(source & 0xFFFF)));
  return EXEC_OK;
}

int MULU() {
  int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = EV1 & WORD_MASK;
  dest = D[reg_x()] & WORD_MASK;
  result = source * dest;
  D[reg_x()] = result;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, LONG_MASK, 0);
  inc_cyc(MUL_BASE + 2 * __builtin_popcount(source));
  return EXEC_OK;
}

int MULS() {
  int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  from_2s_comp(EV1 & WORD_MASK, WORD_MASK, &source);
  from_2s_comp(D[reg_x()] & WORD_MASK, WORD_MASK, &dest);
  // The product of two words always fits 32 bits; compute it unsigned to stay defined.
  result = static_cast<uint32_t>(static_cast<int64_t>(static_cast<int32_t>(source)) *
                                 static_cast<int32_t>(dest));
  D[reg_x()] = result;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, LONG_MASK, 0);
  inc_cyc(MUL_BASE + 2 * muls_pairs(source));
  return EXEC_OK;
}

namespace {

// NEG, NEGX, CLR and TST: a data alterable operand of the size.
template <uint32_t SIZE, int MODE>
int neg() {
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = dest = EV1 & SIZE;
  result = (0u - dest) & SIZE;
  put(EA1, result, SIZE);
  cc_update(CC_X_C, CC_N_R, CC_Z_R, CC_V_NEG, CC_C_NEG, source, dest, result, SIZE, 0);
  add_cycles(MODE == 0 ? UNARY_DN : UNARY_MEM, SIZE);
  return EXEC_OK;
}

template <uint32_t SIZE, int MODE>
int negx() {
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = dest = EV1 & SIZE;
  const uint32_t x = (SR & SR_X) ? 1 : 0;
  result = (0u - dest - x) & SIZE;
  put(EA1, result, SIZE);
  cc_update(CC_X_C, CC_N_R, CC_Z_MULTI, CC_V_NEG, CC_C_NEG, source, dest, result, SIZE, 0);
  add_cycles(MODE == 0 ? UNARY_DN : UNARY_MEM, SIZE);
  return EXEC_OK;
}

// The hot forms below keep their operands in locals, not in the work area.
template <uint32_t SIZE, int MODE>
int clr() {
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, loc, v);
  if (r != EXEC_OK) return r;
  put(loc, 0, SIZE);
  SR = static_cast<uint16_t>((SR & ~(SR_N | SR_V | SR_C)) | SR_Z);
  add_cycles(MODE == 0 ? UNARY_DN : UNARY_MEM, SIZE);
  return EXEC_OK;
}

template <uint32_t SIZE, int MODE>
int tst() {
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, loc, v);
  if (r != EXEC_OK) return r;
  v &= SIZE;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, v, v, v, SIZE, 0);
  add_cycles(TEST, SIZE);
  return EXEC_OK;
}

template <uint32_t SIZE, int MODE>
int cmp() {
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, 0xFFF, loc, v);
  if (r != EXEC_OK) return r;
  compare_flags<SIZE>(v, D[reg_x()]);
  add_cycles(COMPARE, SIZE);
  return EXEC_OK;
}

template <uint32_t SIZE, int MODE>
int cmpi() {
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  mem_request(&PC, SIZE, &imm);
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, loc, v);
  if (r != EXEC_OK) return r;
  compare_flags<SIZE>(imm, v);
  add_cycles(MODE == 0 ? CMPI_DN : CMPI_MEM, SIZE);
  return EXEC_OK;
}

constexpr ea::FormTable neg_forms = SIM_SIZED_MODES(neg);
constexpr ea::FormTable negx_forms = SIM_SIZED_MODES(negx);
constexpr ea::FormTable clr_forms = SIM_SIZED_MODES(clr);
constexpr ea::FormTable tst_forms = SIM_SIZED_MODES(tst);
constexpr ea::FormTable cmp_forms = SIM_SIZED_MODES(cmp);
constexpr ea::FormTable cmpi_forms = SIM_SIZED_MODES(cmpi);

}  // namespace

int NEG() { return ea::run_form(neg_forms); }
int NEGX() { return ea::run_form(negx_forms); }
int CLR() { return ea::run_form(clr_forms); }
int TST() { return ea::run_form(tst_forms); }

int EXT() {
  uint32_t &reg = D[reg_y()];
  uint32_t size;
  if (inst & 0x0040) {  // word to long
    size = LONG_MASK;
    source = dest = reg;
    from_2s_comp(reg & WORD_MASK, WORD_MASK, &reg);
  } else {  // byte to word, bits 31-16 kept
    size = WORD_MASK;
    source = dest = reg & WORD_MASK;
    uint32_t w;
    sign_extend(reg & BYTE_MASK, BYTE_MASK, &w);
    reg = (reg & 0xFFFF0000u) | w;
  }
  result = reg & size;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, size, 0);
  add_cycles(EXTEND, size);
  return EXEC_OK;
}

int CMP() { return ea::run_form(cmp_forms); }

int CMPA() {
  const uint32_t size = (inst & 0x0100) ? LONG_MASK : WORD_MASK;
  int r = eff_addr(size, 0xFFF, 1);
  if (r != EXEC_OK) return r;
  uint32_t src;
  from_2s_comp(EV1 & size, size, &src);
  compare(src, A[a_reg(reg_x())], LONG_MASK);
  add_cycles(COMPARE_A, size);
  return EXEC_OK;
}

int CMPI() { return ea::run_form(cmpi_forms); }

// CMPM (Ay)+,(Ax)+: the source is read and its register stepped before the
// destination is read, so (A0)+,(A0)+ compares two successive operands. A byte
// step on A7 is 2, as for every (A7)+.
int CMPM() {
  uint32_t size;
  if (decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  uint32_t &ay = A[a_reg(reg_y())];
  uint32_t &ax = A[a_reg(reg_x())];
  uint32_t src = 0, dst = 0;
  int r = mem_req(ay, size, &src);
  ay += step_of(size, reg_y());
  if (r != EXEC_OK) return r;
  r = mem_req(ax, size, &dst);
  ax += step_of(size, reg_x());
  if (r != EXEC_OK) return r;
  compare(src, dst, size);
  add_cycles(CMPM_POST, size);
  return EXEC_OK;
}

inst_handler arith_form(inst_handler h, uint32_t w) {
  if (h == CMP) return ea::form_of(cmp_forms, w);
  if (h == CMPI) return ea::form_of(cmpi_forms, w);
  if (h == TST) return ea::form_of(tst_forms, w);
  if (h == CLR) return ea::form_of(clr_forms, w);
  if (h == NEG) return ea::form_of(neg_forms, w);
  if (h == NEGX) return ea::form_of(negx_forms, w);
  return nullptr;
}
