// Program control: branches, jumps, returns, DBcc, Scc and NOP.

// ---------------------------------------------------------------- stack

#include "ref.h"

namespace ref {

int push_long(uint32_t value) {
  uint32_t &sp = A[ref::a_reg(7)];
  const uint32_t to = sp - 4;
  if (ref::mem_put(value, to, LONG_MASK) != EXEC_OK) return (to & 1) ? EXEC_ADDRESS_ERROR : EXEC_BUS_ERROR;
  sp = to;
  return EXEC_OK;
}

int peek_stack(int index, uint32_t offset, uint32_t size, uint32_t *value) {
  return ref::mem_req(A[index] + offset, size, value);
}

namespace {

constexpr uint16_t SR_IMPLEMENTED = 0xA71F;  // SR bits a 68000 has
constexpr uint16_t SR_CCR = 0x001F;          // X N Z V C

// JMP and JSR cycles by eff_addr_code; rows 0 Dn, 1 An, 2 (An), 3 (An)+,
// 4 -(An), 5 d16(An), 6 d8(An,Xn), 7 abs.W, 8 abs.L, 9 d16(PC), 10 d8(PC,Xn),
// 11 immediate. Non-control modes never get past eff_addr and stay 0.
const int jmp_times[12] = {0, 0, 8, 0, 0, 10, 14, 10, 12, 10, 14, 0};
const int jsr_times[12] = {0, 0, 16, 0, 0, 18, 22, 18, 20, 18, 22, 0};

// Displacement of BRA, BSR and Bcc: the low byte of inst, or when that is 0 the
// word that follows. *wide tells the word form.
int branch_disp(uint32_t *disp, bool *wide) {
  const uint32_t b = inst & 0xFF;
  *wide = b == 0;
  if (!*wide) return ref::from_2s_comp(b, BYTE_MASK, disp);
  uint32_t w = 0;
  const int r = ref::mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  return ref::from_2s_comp(w, WORD_MASK, disp);
}

// Pushes the return address (PC, past the whole instruction) and arms the
// step-over stop there.
int call_push() {
  const int r = ref::push_long(PC);
  if (r != EXEC_OK) return r;
  if (sstep && stepToAddr == 0) {
    trace = 0;
    stepToAddr = PC;
  }
  return EXEC_OK;
}

// BRA and BSR: BSR reads its displacement first, so that the return address
// it pushes lies past the whole instruction.
int branch_always(bool call) {
  uint32_t disp;
  bool wide;
  int r = branch_disp(&disp, &wide);
  if (r == EXEC_OK && call) r = call_push();
  if (r != EXEC_OK) return r;
  PC = OLD_PC + 2 + disp;
  ref::inc_cyc(call ? 18 : 10);
  return EXEC_OK;
}

}  // namespace

int BRA() { return branch_always(false); }
int BSR() { return branch_always(true); }

int BCC() {
  uint32_t disp;
  bool wide;
  const int r = branch_disp(&disp, &wide);
  if (r != EXEC_OK) return r;
  if (ref::check_condition((inst >> 8) & 0xF)) {
    PC = OLD_PC + 2 + disp;
    ref::inc_cyc(10);
  } else {
    ref::inc_cyc(wide ? 12 : 8);
  }
  return EXEC_OK;
}

int DBCC() {
  uint32_t w = 0;
  const int r = ref::mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  if (ref::check_condition((inst >> 8) & 0xF)) {
    ref::inc_cyc(12);
    return EXEC_OK;
  }
  uint32_t &dn = D[inst & 7];
  const uint32_t count = (dn - 1) & 0xFFFF;
  dn = (dn & 0xFFFF0000u) | count;
  if (count == 0xFFFF) {
    ref::inc_cyc(14);
  } else {
    uint32_t disp;
    ref::from_2s_comp(w, WORD_MASK, &disp);
    PC = OLD_PC + 2 + disp;
    ref::inc_cyc(10);
  }
  return EXEC_OK;
}

int SCC() {
  const int r = ref::eff_addr(BYTE_MASK, EA_DATA_ALT, 1);
  if (r != EXEC_OK) return r;
  const bool set = ref::check_condition((inst >> 8) & 0xF) != 0;
  ref::ref_put(EA1, set ? 0xFF : 0x00, BYTE_MASK);
  // A data register costs 6 when set and 4 when cleared; memory 8 plus the address time.
  if (EA1.is_reg())
    ref::inc_cyc(set ? 6 : 4);
  else
    ref::inc_cyc(8);
  return EXEC_OK;
}

int JMP() {
  const int r = ref::eff_addr(WORD_MASK, EA_CONTROL, 0);
  if (r != EXEC_OK) return r;
  PC = EA1.addr;
  ref::inc_cyc(jmp_times[ref::eff_addr_code(static_cast<int>(inst), 0)]);
  return EXEC_OK;
}

int JSR() {
  int r = ref::eff_addr(WORD_MASK, EA_CONTROL, 0);
  if (r != EXEC_OK) return r;
  r = call_push();
  if (r != EXEC_OK) return r;
  PC = EA1.addr;
  ref::inc_cyc(jsr_times[ref::eff_addr_code(static_cast<int>(inst), 0)]);
  return EXEC_OK;
}

int RTE() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  // Both pops come from the supervisor stack, whatever the new SR says; nothing
  // changes unless both succeed.
  uint32_t sr = 0, pc = 0;
  int r = ref::peek_stack(8, 0, WORD_MASK, &sr);
  if (r == EXEC_OK) r = ref::peek_stack(8, 2, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[8] += 6;
  SR = static_cast<uint16_t>(sr & SR_IMPLEMENTED);
  PC = pc;
  ref::inc_cyc(20);
  return EXEC_OK;
}

int RTR() {
  const int sp = ref::a_reg(7);
  uint32_t ccr = 0, pc = 0;
  int r = ref::peek_stack(sp, 0, WORD_MASK, &ccr);
  if (r == EXEC_OK) r = ref::peek_stack(sp, 2, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[sp] += 6;
  SR = static_cast<uint16_t>((SR & 0xFF00) | (ccr & SR_CCR));
  PC = pc;
  ref::inc_cyc(20);
  return EXEC_OK;
}

int RTS() {
  const int sp = ref::a_reg(7);
  uint32_t pc = 0;
  const int r = ref::peek_stack(sp, 0, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[sp] += 4;
  PC = pc;
  ref::inc_cyc(16);
  return EXEC_OK;
}

int NOP() {
  ref::inc_cyc(4);
  return EXEC_OK;
}

}  // namespace ref
