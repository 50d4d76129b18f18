// Program control: branches, jumps, returns, DBcc, Scc and NOP.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "STACK.h"
#include "main.h"

// ---------------------------------------------------------------- stack

int push_long(uint32_t value) {
  uint32_t &sp = A[a_reg(7)];
  const uint32_t to = sp - 4;
  if (mem_put(value, to, LONG_MASK) != EXEC_OK) return (to & 1) ? EXEC_ADDRESS_ERROR : EXEC_BUS_ERROR;
  sp = to;
  return EXEC_OK;
}

int peek_stack(int index, uint32_t offset, uint32_t size, uint32_t *value) {
  return mem_req(A[index] + offset, size, value);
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
SIM_INLINE int branch_disp(uint32_t *disp, bool *wide) {
  const uint32_t b = inst & 0xFF;
  *wide = b == 0;
  if (!*wide) return from_2s_comp(b, BYTE_MASK, disp);
  uint32_t w = 0;
  const int r = mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  return from_2s_comp(w, WORD_MASK, disp);
}

// Pushes the return address (PC, past the whole instruction) and arms the
// step-over stop there.
SIM_INLINE int call_push() {
  const int r = push_long(PC);
  if (r != EXEC_OK) return r;
  if (sstep && stepToAddr == 0) {
    trace = 0;
    stepToAddr = PC;
  }
  return EXEC_OK;
}

// BRA and BSR: BSR reads its displacement first, so that the return address
// it pushes lies past the whole instruction.
SIM_INLINE int branch_always(bool call) {
  uint32_t disp;
  bool wide;
  int r = branch_disp(&disp, &wide);
  if (r == EXEC_OK && call) r = call_push();
  if (r != EXEC_OK) return r;
  PC = OLD_PC + 2 + disp;
  inc_cyc(call ? 18 : 10);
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
  if (check_condition((inst >> 8) & 0xF)) {
    PC = OLD_PC + 2 + disp;
    inc_cyc(10);
  } else {
    inc_cyc(wide ? 12 : 8);
  }
  return EXEC_OK;
}

int DBCC() {
  uint32_t w = 0;
  const int r = mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  if (check_condition((inst >> 8) & 0xF)) {
    inc_cyc(12);
    return EXEC_OK;
  }
  uint32_t &dn = D[inst & 7];
  const uint32_t count = (dn - 1) & 0xFFFF;
  dn = (dn & 0xFFFF0000u) | count;
  if (count == 0xFFFF) {
    inc_cyc(14);
  } else {
    uint32_t disp;
    from_2s_comp(w, WORD_MASK, &disp);
    PC = OLD_PC + 2 + disp;
    inc_cyc(10);
  }
  return EXEC_OK;
}

namespace {

// COND: -1 for the condition of inst, else the condition (the step's table).
template <int MODE, int COND = -1>
int scc() {
  OpLoc loc;
  uint32_t v = 0;
  const int r = ea::read<BYTE_MASK, 1, MODE>(inst & 0x3F, EA_DATA_ALT, loc, v);
  if (r != EXEC_OK) return r;
  const bool set = check_condition(COND >= 0 ? COND : (inst >> 8) & 0xF) != 0;
  put(loc, set ? 0xFF : 0x00, BYTE_MASK);
  // A data register costs 6 when set and 4 when cleared; memory 8 plus the address time.
  if (loc.is_reg())
    inc_cyc(set ? 6 : 4);
  else
    inc_cyc(8);
  return EXEC_OK;
}

constexpr inst_handler scc_forms[8] = {scc<0>, scc<1>, scc<2>, scc<3>, scc<4>, scc<5>, scc<6>, scc<7>};

}  // namespace

int SCC() { return scc_forms[(inst >> 3) & 7](); }

namespace {

// Bcc and DBcc specialised to their condition (and Bcc to its displacement's
// width), for the step's table.
template <int COND, bool WIDE>
int bcc() {
  uint32_t disp;
  if (WIDE) {
    uint32_t w = 0;
    const int r = mem_request(&PC, WORD_MASK, &w);
    if (r != EXEC_OK) return r;
    disp = ea::sext16(w);
  } else {
    disp = ea::sext8(inst);
  }
  if (check_condition(COND)) {
    PC = OLD_PC + 2 + disp;
    inc_cyc(10);
  } else {
    inc_cyc(WIDE ? 12 : 8);
  }
  return EXEC_OK;
}

// BRA by the width of its displacement.
template <bool WIDE>
int bra() {
  uint32_t disp;
  if (WIDE) {
    uint32_t w = 0;
    const int r = mem_request(&PC, WORD_MASK, &w);
    if (r != EXEC_OK) return r;
    disp = ea::sext16(w);
  } else {
    disp = ea::sext8(inst);
  }
  PC = OLD_PC + 2 + disp;
  inc_cyc(10);
  return EXEC_OK;
}

template <int COND>
int dbcc() {
  uint32_t w = 0;
  const int r = mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  if (check_condition(COND)) {
    inc_cyc(12);
    return EXEC_OK;
  }
  uint32_t &dn = D[inst & 7];
  const uint32_t count = (dn - 1) & 0xFFFF;
  dn = (dn & 0xFFFF0000u) | count;
  if (count == 0xFFFF) {
    inc_cyc(14);
  } else {
    PC = OLD_PC + 2 + ea::sext16(w);
    inc_cyc(10);
  }
  return EXEC_OK;
}

#define SIM_CONDITIONS(f, ...)                                                                          \
  {                                                                                                     \
    f<0 __VA_ARGS__>, f<1 __VA_ARGS__>, f<2 __VA_ARGS__>, f<3 __VA_ARGS__>, f<4 __VA_ARGS__>,           \
        f<5 __VA_ARGS__>, f<6 __VA_ARGS__>, f<7 __VA_ARGS__>, f<8 __VA_ARGS__>, f<9 __VA_ARGS__>,       \
        f<10 __VA_ARGS__>, f<11 __VA_ARGS__>, f<12 __VA_ARGS__>, f<13 __VA_ARGS__>, f<14 __VA_ARGS__>, \
        f<15 __VA_ARGS__>                                                                               \
  }
// By condition (bits 11-8); for Bcc also by the width of the displacement.
constexpr inst_handler bcc_short_forms[16] = SIM_CONDITIONS(bcc, , false);
constexpr inst_handler bcc_wide_forms[16] = SIM_CONDITIONS(bcc, , true);
constexpr inst_handler dbcc_forms[16] = SIM_CONDITIONS(dbcc);
#define SIM_SCC_ROW(m)                                                                                    \
  {                                                                                                       \
    scc<m, 0>, scc<m, 1>, scc<m, 2>, scc<m, 3>, scc<m, 4>, scc<m, 5>, scc<m, 6>, scc<m, 7>, scc<m, 8>,  \
        scc<m, 9>, scc<m, 10>, scc<m, 11>, scc<m, 12>, scc<m, 13>, scc<m, 14>, scc<m, 15>               \
  }
// Scc by mode (bits 5-3), then condition (bits 11-8).
constexpr inst_handler scc_cond_forms[8][16] = {SIM_SCC_ROW(0), SIM_SCC_ROW(1), SIM_SCC_ROW(2), SIM_SCC_ROW(3),
                                                SIM_SCC_ROW(4), SIM_SCC_ROW(5), SIM_SCC_ROW(6), SIM_SCC_ROW(7)};
#undef SIM_SCC_ROW
#undef SIM_CONDITIONS

}  // namespace

inst_handler control_form(inst_handler h, uint32_t w) {
  const uint32_t cond = (w >> 8) & 0xF;
  if (h == SCC) return scc_cond_forms[(w >> 3) & 7][cond];
  if (h == BCC) return (w & 0xFF) == 0 ? bcc_wide_forms[cond] : bcc_short_forms[cond];
  if (h == DBCC) return dbcc_forms[cond];
  if (h == BRA) return (w & 0xFF) == 0 ? bra<true> : bra<false>;
  return nullptr;
}


int JMP() {
  const int r = ea::read<WORD_MASK, 0>(inst & 0x3F, EA_CONTROL, EA1, EV1);
  if (r != EXEC_OK) return r;
  PC = EA1.addr;
  inc_cyc(jmp_times[eff_addr_code(static_cast<int>(inst), 0)]);
  return EXEC_OK;
}

int JSR() {
  int r = ea::read<WORD_MASK, 0>(inst & 0x3F, EA_CONTROL, EA1, EV1);
  if (r != EXEC_OK) return r;
  r = call_push();
  if (r != EXEC_OK) return r;
  PC = EA1.addr;
  inc_cyc(jsr_times[eff_addr_code(static_cast<int>(inst), 0)]);
  return EXEC_OK;
}

int RTE() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  // Both pops come from the supervisor stack, whatever the new SR says; nothing
  // changes unless both succeed.
  uint32_t sr = 0, pc = 0;
  int r = peek_stack(8, 0, WORD_MASK, &sr);
  if (r == EXEC_OK) r = peek_stack(8, 2, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[8] += 6;
  SR = static_cast<uint16_t>(sr & SR_IMPLEMENTED);
  PC = pc;
  inc_cyc(20);
  return EXEC_OK;
}

int RTR() {
  const int sp = a_reg(7);
  uint32_t ccr = 0, pc = 0;
  int r = peek_stack(sp, 0, WORD_MASK, &ccr);
  if (r == EXEC_OK) r = peek_stack(sp, 2, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[sp] += 6;
  SR = static_cast<uint16_t>((SR & 0xFF00) | (ccr & SR_CCR));
  PC = pc;
  inc_cyc(20);
  return EXEC_OK;
}

int RTS() {
  const int sp = a_reg(7);
  uint32_t pc = 0;
  const int r = peek_stack(sp, 0, LONG_MASK, &pc);
  if (r != EXEC_OK) return r;
  A[sp] += 4;
  PC = pc;
  inc_cyc(16);
  return EXEC_OK;
}

int NOP() {
  inc_cyc(4);
  return EXEC_OK;
}
