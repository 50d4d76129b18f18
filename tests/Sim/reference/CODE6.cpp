// Logical operations, including the CCR and SR immediate forms.

#include "ref.h"

namespace ref {

namespace {

// SR bits a 68000 implements: T, S, the interrupt mask and X N Z V C.
constexpr uint16_t SR_IMPLEMENTED = 0xA71F;
// CCR bits a 68000 implements: X N Z V C (bits 7-5 always read 0).
constexpr uint16_t CCR_IMPLEMENTED = 0x001F;

enum LogicOp { OP_AND, OP_OR, OP_EOR };

uint32_t combine(LogicOp op, uint32_t a, uint32_t b) {
  switch (op) {
    case OP_AND: return a & b;
    case OP_OR: return a | b;
    default: return a ^ b;
  }
}

bool ea_is_dreg() { return ((inst >> 3) & 7) == 0; }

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

void add_cycles(CycleForm form, uint32_t size) { ref::inc_cyc(kCycles[form][size == LONG_MASK ? 1 : 0]); }

// N and Z from the result, V and C cleared, X kept.
void logic_flags(uint32_t size) {
  ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, result, size, 0);
}

// Writes dest op source through EA1 and sets the flags.
void logic_to_ea(LogicOp op, uint32_t size) {
  result = combine(op, dest, source) & size;
  ref::ref_put(EA1, result, size);
  logic_flags(size);
}

// AND and OR: bit 8 set, Dn op <ea> to <ea> (memory alterable); clear,
// <ea> op Dn to Dn (data modes).
int and_or(LogicOp op) {
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  const bool to_ea = (inst & 0x0100) != 0;
  int r = ref::eff_addr(size, to_ea ? 0x1FC : 0xFFD, 1);
  if (r != EXEC_OK) return r;
  uint32_t &dn = D[(inst >> 9) & 7];
  if (to_ea) {
    source = dn & size;
    dest = EV1 & size;
    logic_to_ea(op, size);
    add_cycles(TO_MEM, size);
  } else {
    source = EV1 & size;
    dest = dn & size;
    result = combine(op, dest, source) & size;
    dn = (dn & ~size) | result;
    logic_flags(size);
    const bool reg_or_imm = ((inst >> 4) & 3) == 0 || (inst & 0x3F) == 0x3C;
    add_cycles(reg_or_imm ? TO_DN_FROM_REG : TO_DN, size);
  }
  return EXEC_OK;
}

// ANDI, ORI and EORI: the immediate comes before the destination's extension words.
int logic_immediate(LogicOp op) {
  uint32_t size;
  if (ref::decode_size(&size) != EXEC_OK) return EXEC_ILLEGAL;
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  ref::mem_request(&PC, size, &imm);
  int r = ref::eff_addr(size, EA_DATA_ALT, 1);
  if (r != EXEC_OK) return r;
  source = imm & size;
  dest = EV1 & size;
  logic_to_ea(op, size);
  add_cycles(!ea_is_dreg() ? IMM_MEM : op == OP_AND ? ANDI_DN : ORI_EORI_DN, size);
  return EXEC_OK;
}

uint32_t fetch_immediate_word() {
  uint32_t imm = 0;  // stays 0 when the fetch faults (its message is written)
  ref::mem_request(&PC, WORD_MASK, &imm);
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

int AND() { return and_or(OP_AND); }

int OR() { return and_or(OP_OR); }

int EOR() {
  uint32_t size;
  const int r = ref::data_alt_operand(&size);
  if (r != EXEC_OK) return r;
  source = D[(inst >> 9) & 7] & size;
  dest = EV1 & size;
  logic_to_ea(OP_EOR, size);
  add_cycles(ea_is_dreg() ? EOR_DN : TO_MEM, size);
  return EXEC_OK;
}

int NOT() {
  uint32_t size;
  const int r = ref::data_alt_operand(&size);
  if (r != EXEC_OK) return r;
  source = dest = EV1 & size;
  result = ~dest & size;
  ref::ref_put(EA1, result, size);
  logic_flags(size);
  add_cycles(ea_is_dreg() ? NOT_DN : TO_MEM, size);
  return EXEC_OK;
}

int ANDI() { return logic_immediate(OP_AND); }
int ORI() { return logic_immediate(OP_OR); }
int EORI() { return logic_immediate(OP_EOR); }

int ANDI_TO_CCR() { return logic_to_ccr(OP_AND); }
int ORI_TO_CCR() { return logic_to_ccr(OP_OR); }
int EORI_TO_CCR() { return logic_to_ccr(OP_EOR); }

int ANDI_TO_SR() { return logic_to_sr(OP_AND); }
int ORI_TO_SR() { return logic_to_sr(OP_OR); }
int EORI_TO_SR() { return logic_to_sr(OP_EOR); }

}  // namespace ref
