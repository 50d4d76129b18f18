// Logical operations, including the CCR and SR immediate forms.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "UTILS.h"
#include "main.h"

namespace {

// SR bits a 68000 implements: T, S, the interrupt mask and X N Z V C.
constexpr uint16_t SR_IMPLEMENTED = 0xA71F;
// CCR bits a 68000 implements: X N Z V C (bits 7-5 always read 0).
constexpr uint16_t CCR_IMPLEMENTED = 0x001F;

enum LogicOp { OP_AND, OP_OR, OP_EOR };

SIM_INLINE uint32_t combine(LogicOp op, uint32_t a, uint32_t b) {
  switch (op) {
    case OP_AND: return a & b;
    case OP_OR: return a | b;
    default: return a ^ b;
  }
}

SIM_INLINE bool ea_is_dreg() { return ((inst >> 3) & 7) == 0; }

// Execution times on top of the effective-address time. Rows in the order of
// CycleForm; columns: byte or word, long.
enum CycleForm { TO_DN, TO_DN_FROM_REG, TO_MEM, EOR_DN, NOT_DN, ANDI_DN, ORI_EORI_DN, IMM_MEM, SR_FORM, FORMS };
const int kCycles[FORMS][2] = {
    {4, 6},    // AND, OR <ea>,Dn from memory
    {4, 8},    // AND, OR <ea>,Dn from a data register or an immediate
    {8, 12},   // AND, OR, EOR Dn,<memory>; NOT <memory>
    {4, 8},    // EOR Dn,Dn
    {4, 6},    // NOT Dn
    {8, 16},   // ANDI #,Dn
    {8, 16},   // ORI, EORI #,Dn
    {12, 20},  // ANDI, ORI, EORI #,<memory>
    {20, 20},  // ANDI, ORI, EORI to CCR and to SR
};

SIM_INLINE void add_cycles(CycleForm form, uint32_t size) { inc_cyc(kCycles[form][size == LONG_MASK ? 1 : 0]); }

// N and Z from the result, V and C cleared, X kept.
SIM_INLINE void logic_flags(uint32_t size) {
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, size, 0);
}

// Writes dest op source through EA1 and sets the flags.
SIM_INLINE void logic_to_ea(LogicOp op, uint32_t size) {
  result = combine(op, dest, source) & size;
  put(EA1, result, size);
  logic_flags(size);
}

// AND and OR: bit 8 set, Dn op <ea> to <ea> (memory alterable); clear,
// <ea> op Dn to Dn (data modes).
template <LogicOp OP, uint32_t SIZE>
int and_or() {
  const bool to_ea = (inst & 0x0100) != 0;
  const int field = inst & 0x3F;
  const int r = to_ea ? ea::read<SIZE>(field, 0x1FC, EA1, EV1) : ea::read<SIZE>(field, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  uint32_t &dn = D[(inst >> 9) & 7];
  if (to_ea) {
    source = dn & SIZE;
    dest = EV1 & SIZE;
    logic_to_ea(OP, SIZE);
    add_cycles(TO_MEM, SIZE);
  } else {
    source = EV1 & SIZE;
    dest = dn & SIZE;
    result = combine(OP, dest, source) & SIZE;
    dn = (dn & ~SIZE) | result;
    logic_flags(SIZE);
    const bool reg_or_imm = ((inst >> 4) & 3) == 0 || (inst & 0x3F) == 0x3C;
    add_cycles(reg_or_imm ? TO_DN_FROM_REG : TO_DN, SIZE);
  }
  return EXEC_OK;
}

// ANDI, ORI and EORI: the immediate comes before the destination's extension words.
template <LogicOp OP, uint32_t SIZE>
int logic_immediate() {
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  mem_request(&PC, SIZE, &imm);
  const int r = ea::read<SIZE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = imm & SIZE;
  dest = EV1 & SIZE;
  logic_to_ea(OP, SIZE);
  add_cycles(!ea_is_dreg() ? IMM_MEM : OP == OP_AND ? ANDI_DN : ORI_EORI_DN, SIZE);
  return EXEC_OK;
}

template <LogicOp OP, uint32_t SIZE>
int eor() {
  const int r = ea::read<SIZE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = D[(inst >> 9) & 7] & SIZE;
  dest = EV1 & SIZE;
  logic_to_ea(OP_EOR, SIZE);
  add_cycles(ea_is_dreg() ? EOR_DN : TO_MEM, SIZE);
  return EXEC_OK;
}

template <LogicOp OP, uint32_t SIZE>
int not_op() {
  const int r = ea::read<SIZE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = dest = EV1 & SIZE;
  result = ~dest & SIZE;
  put(EA1, result, SIZE);
  logic_flags(SIZE);
  add_cycles(ea_is_dreg() ? NOT_DN : TO_MEM, SIZE);
  return EXEC_OK;
}

// The instance of a form for size field bits 7-6 of w; null for 11.
template <template <LogicOp, uint32_t> class F, LogicOp OP>
inst_handler by_size(uint32_t w) {
  switch ((w >> 6) & 3) {
    case 0: return F<OP, BYTE_MASK>::run;
    case 1: return F<OP, WORD_MASK>::run;
    case 2: return F<OP, LONG_MASK>::run;
    default: return nullptr;
  }
}

template <LogicOp OP, uint32_t SIZE> struct AndOr { static int run() { return and_or<OP, SIZE>(); } };
template <LogicOp OP, uint32_t SIZE> struct Imm { static int run() { return logic_immediate<OP, SIZE>(); } };
template <LogicOp OP, uint32_t SIZE> struct Eor { static int run() { return eor<OP, SIZE>(); } };
template <LogicOp OP, uint32_t SIZE> struct Not { static int run() { return not_op<OP, SIZE>(); } };

// The handler of the current word through its size field; EXEC_ILLEGAL for 11.
template <template <LogicOp, uint32_t> class F, LogicOp OP>
int sized() {
  const inst_handler h = by_size<F, OP>(inst);
  return h ? h() : EXEC_ILLEGAL;
}

uint32_t fetch_immediate_word() {
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  mem_request(&PC, WORD_MASK, &imm);
  return imm;
}

int logic_to_ccr(LogicOp op) {
  const uint32_t ccr = combine(op, SR & 0xFF, fetch_immediate_word() & 0xFF) & CCR_IMPLEMENTED;
  SR = static_cast<uint16_t>((SR & 0xFF00) | ccr);
  add_cycles(SR_FORM, BYTE_MASK);
  return EXEC_OK;
}

// Privileged: a change of S switches the active stack pointer with SR itself.
int logic_to_sr(LogicOp op) {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  SR = static_cast<uint16_t>(combine(op, SR, fetch_immediate_word()) & SR_IMPLEMENTED);
  add_cycles(SR_FORM, WORD_MASK);
  return EXEC_OK;
}

}  // namespace

int AND() { return sized<AndOr, OP_AND>(); }
int OR() { return sized<AndOr, OP_OR>(); }
int EOR() { return sized<Eor, OP_EOR>(); }
int NOT() { return sized<Not, OP_EOR>(); }
int ANDI() { return sized<Imm, OP_AND>(); }
int ORI() { return sized<Imm, OP_OR>(); }
int EORI() { return sized<Imm, OP_EOR>(); }

int ANDI_TO_CCR() { return logic_to_ccr(OP_AND); }
int ORI_TO_CCR() { return logic_to_ccr(OP_OR); }
int EORI_TO_CCR() { return logic_to_ccr(OP_EOR); }

int ANDI_TO_SR() { return logic_to_sr(OP_AND); }
int ORI_TO_SR() { return logic_to_sr(OP_OR); }
int EORI_TO_SR() { return logic_to_sr(OP_EOR); }

inst_handler logic_form(inst_handler h, uint32_t w) {
  if (h == AND) return by_size<AndOr, OP_AND>(w);
  if (h == OR) return by_size<AndOr, OP_OR>(w);
  if (h == EOR) return by_size<Eor, OP_EOR>(w);
  if (h == NOT) return by_size<Not, OP_EOR>(w);
  if (h == ANDI) return by_size<Imm, OP_AND>(w);
  if (h == ORI) return by_size<Imm, OP_OR>(w);
  if (h == EORI) return by_size<Imm, OP_EOR>(w);
  return nullptr;
}
