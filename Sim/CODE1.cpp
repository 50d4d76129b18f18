// Data movement: moves, MOVEM, MOVEP, MOVEQ, SR/CCR/USP moves.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "main.h"

namespace {

constexpr uint16_t SR_IMPLEMENTED = 0xA71F;  // SR bits a 68000 has
constexpr uint16_t SR_CCR = 0x001F;          // X N Z V C

}  // namespace

// MOVE cycles, effective-address time included. Rows: the source class as
// eff_addr_code gives it (0 Dn, 1 An, 2 (An), 3 (An)+, 4 -(An), 5 d16(An),
// 6 d8(An,Xn), 7 abs.W, 8 abs.L, 9 d16(PC), 10 d8(PC,Xn), 11 immediate);
// columns: the destination class 0 to 8 in the same order. Column 1 (An)
// equals column 0 and serves MOVEA.
const int move_bw_times[12][9] = {
    {4, 4, 8, 8, 8, 12, 14, 12, 16},      {4, 4, 8, 8, 8, 12, 14, 12, 16},
    {8, 8, 12, 12, 12, 16, 18, 16, 20},   {8, 8, 12, 12, 12, 16, 18, 16, 20},
    {10, 10, 14, 14, 14, 18, 20, 18, 22}, {12, 12, 16, 16, 16, 20, 22, 20, 24},
    {14, 14, 18, 18, 18, 22, 24, 22, 26}, {12, 12, 16, 16, 16, 20, 22, 20, 24},
    {16, 16, 20, 20, 20, 24, 26, 24, 28}, {12, 12, 16, 16, 16, 20, 22, 20, 24},
    {14, 14, 18, 18, 18, 22, 24, 22, 26}, {8, 8, 12, 12, 12, 16, 18, 16, 20},
};
const int move_l_times[12][9] = {
    {4, 4, 12, 12, 12, 16, 18, 16, 20},   {4, 4, 12, 12, 12, 16, 18, 16, 20},
    {12, 12, 20, 20, 20, 24, 26, 24, 28}, {12, 12, 20, 20, 20, 24, 26, 24, 28},
    {14, 14, 22, 22, 22, 26, 28, 26, 30}, {16, 16, 24, 24, 24, 28, 30, 28, 32},
    {18, 18, 26, 26, 26, 30, 32, 30, 34}, {16, 16, 24, 24, 24, 28, 30, 28, 32},
    {20, 20, 28, 28, 28, 32, 34, 32, 36}, {16, 16, 24, 24, 24, 28, 30, 28, 32},
    {18, 18, 26, 26, 26, 30, 32, 30, 34}, {12, 12, 20, 20, 20, 24, 26, 24, 28},
};

// MOVEM base cycles by eff_addr_code (rows as above, 0 to 10); each register
// moved adds 4 (word) or 8 (long). 0 marks classes the instruction cannot have.
const int movem_t_r_times[11] = {0, 0, 12, 12, 0, 16, 18, 16, 20, 16, 18};
const int mover_t_m_times[11] = {0, 0, 8, 0, 8, 12, 14, 12, 16, 0, 0};

namespace {

// MOVE by its size, its source mode field (SMODE) and whether the destination
// is a data register; operands in locals. The destination is read before it
// is written (as the processor does not, but as this core always has), so the
// write cannot fault and the value read back is the value moved.
template <uint32_t SIZE, int SMODE, bool TO_DN>
int move() {
  OpLoc from_loc, to_loc;
  uint32_t v = 0, old = 0;
  int r = ea::read<SIZE, 0, SMODE>(inst & 0x3F, 0xFFF, from_loc, v);
  if (r != EXEC_OK) return r;
  const int to_field = ea::move_dest_field(inst);
  r = ea::read<SIZE, 0, TO_DN ? 0 : -1>(to_field, EA_DATA_ALT, to_loc, old);
  if (r != EXEC_OK) return r;
  put(to_loc, v, SIZE);
  value_of(to_loc, &v, SIZE);
  const int from = SMODE < 7 ? SMODE : ea::mode_index(inst & 0x3F);
  const int to = TO_DN ? 0 : ea::mode_index(to_field);
  inc_cyc(SIZE == LONG_MASK ? move_l_times[from][to] : move_bw_times[from][to]);
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, v, old, v, SIZE, 0);
  return EXEC_OK;
}

#define MOVE_MODES(S, D) \
  { move<S, 0, D>, move<S, 1, D>, move<S, 2, D>, move<S, 3, D>, move<S, 4, D>, move<S, 5, D>, move<S, 6, D>, move<S, 7, D> }
// Rows byte, word, long; then the source mode; then to memory or an address
// register (0) or to a data register (1).
constexpr inst_handler move_forms[3][2][8] = {
    {MOVE_MODES(BYTE_MASK, false), MOVE_MODES(BYTE_MASK, true)},
    {MOVE_MODES(WORD_MASK, false), MOVE_MODES(WORD_MASK, true)},
    {MOVE_MODES(LONG_MASK, false), MOVE_MODES(LONG_MASK, true)},
};
#undef MOVE_MODES

// The MOVE instance of word w; null for line 0.
inst_handler move_of(uint32_t w) {
  int size;
  switch ((w >> 12) & 3) {
    case 1: size = 0; break;
    case 3: size = 1; break;
    case 2: size = 2; break;
    default: return nullptr;
  }
  return move_forms[size][((w >> 6) & 7) == 0 ? 1 : 0][(w >> 3) & 7];
}

template <uint32_t SIZE>
int movea() {
  const int from = ea::mode_index(inst & 0x3F);
  if (from >= 0) inc_cyc(SIZE == LONG_MASK ? move_l_times[from][1] : move_bw_times[from][1]);
  const int r = ea::read<SIZE, 0>(inst & 0x3F, 0xFFF, EA1, EV1);
  if (r != EXEC_OK) return r;
  uint32_t v = EV1;
  if (SIZE == WORD_MASK) from_2s_comp(v, WORD_MASK, &v);
  A[a_reg((inst >> 9) & 7)] = v;
  return EXEC_OK;
}

}  // namespace

int MOVE() {
  const inst_handler h = move_of(inst);
  return h ? h() : EXEC_ILLEGAL;
}

int MOVEA() { return (inst & 0x1000) ? movea<WORD_MASK>() : movea<LONG_MASK>(); }

inst_handler move_form(inst_handler h, uint32_t w) {
  if (h == MOVEA) return (w & 0x1000) ? movea<WORD_MASK> : movea<LONG_MASK>;
  return move_of(w);
}

int MOVEP() {
  if (!(inst & 0x100)) return EXEC_ILLEGAL;
  uint32_t w = 0;
  int r = mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  uint32_t disp;
  from_2s_comp(w, WORD_MASK, &disp);
  const uint32_t addr = A[a_reg(inst & 7)] + disp;
  const int bytes = (inst & 0x40) ? 4 : 2;
  uint32_t &dx = D[(inst >> 9) & 7];
  if (inst & 0x80) {
    for (int i = 0; i < bytes; i++) {
      const uint32_t at = addr + 2 * static_cast<uint32_t>(i);
      if (mem_put(dx >> (8 * (bytes - 1 - i)), at, BYTE_MASK) != EXEC_OK) return EXEC_BUS_ERROR;
    }
  } else {
    // Nothing changes unless every byte can be read.
    uint32_t v = 0;
    for (int i = 0; i < bytes; i++) {
      uint32_t b = 0;
      r = mem_req(addr + 2 * static_cast<uint32_t>(i), BYTE_MASK, &b);
      if (r != EXEC_OK) return r;
      v = (v << 8) | b;
    }
    const uint32_t keep = bytes == 4 ? 0 : 0xFFFF0000u;
    dx = (dx & keep) | v;
  }
  inc_cyc(bytes == 4 ? 24 : 16);
  return EXEC_OK;
}

int MOVE_FR_SR() {
  const int r = ea::read<WORD_MASK, 1>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (r != EXEC_OK) return r;
  put(EA1, SR, WORD_MASK);
  inc_cyc(EA1.is_reg() ? 6 : 8);
  return EXEC_OK;
}

int MOVE_TO_CCR() {
  const int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  SR = static_cast<uint16_t>((SR & ~SR_CCR) | (EV1 & SR_CCR));
  inc_cyc(12);
  return EXEC_OK;
}

int MOVE_TO_SR() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  const int r = ea::read<WORD_MASK, 1>(inst & 0x3F, 0xFFD, EA1, EV1);
  if (r != EXEC_OK) return r;
  SR = static_cast<uint16_t>(EV1 & SR_IMPLEMENTED);
  inc_cyc(12);
  return EXEC_OK;
}

int MOVEM() {
  const int ry = inst & 7;
  uint32_t &an = A[a_reg(ry)];
  const uint32_t saved = an;
  uint32_t list = 0;
  int r = mem_request(&PC, WORD_MASK, &list);
  if (r != EXEC_OK) return r;
  const uint32_t size = (inst & 0x40) ? LONG_MASK : WORD_MASK;
  const bool to_regs = (inst & 0x400) != 0;
  r = eff_addr(size, to_regs ? 0x7EC : 0x1F4, 0);
  if (r != EXEC_OK) return r;

  const int mode = eff_addr_code(static_cast<int>(inst), 0);
  const bool predec = mode == 4, postinc = mode == 3;
  const uint32_t bytes = size == LONG_MASK ? 4 : 2;
  uint32_t addr = EA1.addr;
  inc_cyc(to_regs ? movem_t_r_times[mode] : mover_t_m_times[mode]);

  uint32_t moved = 0;
  for (int i = 0; i < 16; i++) {
    if (!(list & (1u << i))) continue;
    inc_cyc(size == LONG_MASK ? 8 : 4);
    const int reg = predec ? 15 - i : i;  // 0-7 D0-D7, 8-15 A0-A7
    uint32_t &cell = reg < 8 ? D[reg] : A[a_reg(reg - 8)];
    if (to_regs) {
      uint32_t v = 0;
      r = mem_req(addr, size, &v);
      if (r != EXEC_OK) return r;
      if (size == WORD_MASK) from_2s_comp(v, WORD_MASK, &v);
      cell = v;
    } else {
      // -(An) stores the register of the address field as it was before the instruction.
      const uint32_t v = (predec && &cell == &an) ? saved : cell;
      if (mem_put(v, addr, size) != EXEC_OK) return (addr & 1) ? EXEC_ADDRESS_ERROR : EXEC_BUS_ERROR;
    }
    moved++;
    addr = predec ? addr - bytes : addr + bytes;
  }
  if (predec) an = saved - moved * bytes;
  if (postinc) an = saved + moved * bytes;
  return EXEC_OK;
}

int MOVE_USP() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  // Supervisor mode: register 7 of the field is the supervisor stack pointer.
  const int ry = inst & 7;
  uint32_t &an = A[ry == 7 ? 8 : ry];
  if (inst & 8)
    an = A[7];
  else
    A[7] = an;
  inc_cyc(4);
  return EXEC_OK;
}

int MOVEQ() {
  source = inst & 0xFF;
  uint32_t &dx = D[(inst >> 9) & 7];
  dest = dx;
  uint32_t v;
  sign_extend(source, BYTE_MASK, &v);
  sign_extend(v, WORD_MASK, &v);
  dx = v;
  cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, source, dest, dx, LONG_MASK, 0);
  inc_cyc(4);
  return EXEC_OK;
}
