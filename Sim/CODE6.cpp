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
enum CycleForm { TO_DN, TO_DN_FROM_REG, TO_MEM, EOR_DN, NOT_DN, IMM_DN, IMM_MEM, SR_FORM, FORMS };
const int kCycles[FORMS][2] = {
    {4, 6},    // AND, OR <ea>,Dn from memory
    {4, 8},    // AND, OR <ea>,Dn from a data register or an immediate
    {8, 12},   // AND, OR, EOR Dn,<memory>; NOT <memory>
    {4, 8},    // EOR Dn,Dn
    {4, 6},    // NOT Dn
    {8, 16},   // ANDI, ORI, EORI #,Dn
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
template <LogicOp OP, uint32_t SIZE, int MODE>
int and_or() {
  const bool to_ea = (inst & 0x0100) != 0;
  const int field = inst & 0x3F;
  const int r = to_ea ? ea::read<SIZE, 1, MODE>(field, 0x1FC, EA1, EV1) : ea::read<SIZE, 1, MODE>(field, 0xFFD, EA1, EV1);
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
    const bool reg_or_imm = MODE == 0 || MODE == 1 || (inst & 0x3F) == 0x3C;
    add_cycles(reg_or_imm ? TO_DN_FROM_REG : TO_DN, SIZE);
  }
  return EXEC_OK;
}

// ANDI, ORI and EORI: the immediate comes before the destination's extension words.
template <LogicOp OP, uint32_t SIZE, int MODE>
int logic_immediate() {
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  mem_request(&PC, SIZE, &imm);
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = imm & SIZE;
  dest = EV1 & SIZE;
  logic_to_ea(OP, SIZE);
  add_cycles(MODE == 0 ? IMM_DN : IMM_MEM, SIZE);
  return EXEC_OK;
}

template <LogicOp OP, uint32_t SIZE, int MODE>
int eor() {
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = D[(inst >> 9) & 7] & SIZE;
  dest = EV1 & SIZE;
  logic_to_ea(OP_EOR, SIZE);
  add_cycles(MODE == 0 ? EOR_DN : TO_MEM, SIZE);
  return EXEC_OK;
}

template <LogicOp OP, uint32_t SIZE, int MODE>
int not_op() {
  const int r = ea::read<SIZE, 1, MODE>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  source = dest = EV1 & SIZE;
  result = ~dest & SIZE;
  put(EA1, result, SIZE);
  logic_flags(SIZE);
  add_cycles(MODE == 0 ? NOT_DN : TO_MEM, SIZE);
  return EXEC_OK;
}

constexpr ea::FormTable and_forms = SIM_SIZED_MODES(and_or, OP_AND,);
constexpr ea::FormTable or_forms = SIM_SIZED_MODES(and_or, OP_OR,);
constexpr ea::FormTable eor_forms = SIM_SIZED_MODES(eor, OP_EOR,);
constexpr ea::FormTable not_forms = SIM_SIZED_MODES(not_op, OP_EOR,);
constexpr ea::FormTable andi_forms = SIM_SIZED_MODES(logic_immediate, OP_AND,);
constexpr ea::FormTable ori_forms = SIM_SIZED_MODES(logic_immediate, OP_OR,);
constexpr ea::FormTable eori_forms = SIM_SIZED_MODES(logic_immediate, OP_EOR,);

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

int AND() { return ea::run_form(and_forms); }
int OR() { return ea::run_form(or_forms); }
int EOR() { return ea::run_form(eor_forms); }
int NOT() { return ea::run_form(not_forms); }
int ANDI() { return ea::run_form(andi_forms); }
int ORI() { return ea::run_form(ori_forms); }
int EORI() { return ea::run_form(eori_forms); }

int ANDI_TO_CCR() { return logic_to_ccr(OP_AND); }
int ORI_TO_CCR() { return logic_to_ccr(OP_OR); }
int EORI_TO_CCR() { return logic_to_ccr(OP_EOR); }

int ANDI_TO_SR() { return logic_to_sr(OP_AND); }
int ORI_TO_SR() { return logic_to_sr(OP_OR); }
int EORI_TO_SR() { return logic_to_sr(OP_EOR); }

inst_handler logic_form(inst_handler h, uint32_t w) {
  if (h == AND) return ea::form_of(and_forms, w);
  if (h == OR) return ea::form_of(or_forms, w);
  if (h == EOR) return ea::form_of(eor_forms, w);
  if (h == NOT) return ea::form_of(not_forms, w);
  if (h == ANDI) return ea::form_of(andi_forms, w);
  if (h == ORI) return ea::form_of(ori_forms, w);
  if (h == EORI) return ea::form_of(eori_forms, w);
  return nullptr;
}
