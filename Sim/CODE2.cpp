// Data movement: exchange, effective addresses and stack frames.
#include <utility>

#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "STACK.h"
#include "main.h"

namespace {

// LEA and PEA cycles by eff_addr_code (0 Dn, 1 An, 2 (An), 3 (An)+, 4 -(An),
// 5 d16(An), 6 d8(An,Xn), 7 abs.W, 8 abs.L, 9 d16(PC), 10 d8(PC,Xn),
// 11 immediate); only the control classes get past the decoder.
const int lea_times[12] = {0, 0, 4, 0, 0, 8, 12, 8, 12, 8, 12, 0};
const int pea_times[12] = {0, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20, 0};

// The control address of LEA and PEA as a 32-bit number: an absolute short
// address is sign-extended.
template <int MODE = -1>
SIM_INLINE int control_address(uint32_t *addr, int *mode) {
  if (ea::locate<BYTE_MASK, 0, MODE>(inst & 0x3F, EA_CONTROL, EA1) != EXEC_OK) return EXEC_ILLEGAL;
  *addr = EA1.addr;
  *mode = MODE >= 0 && MODE < 7 ? MODE : ea::mode_index(inst & 0x3F);
  if (*mode == 7) from_2s_comp(*addr, WORD_MASK, addr);
  return EXEC_OK;
}

template <int MODE>
int lea() {
  uint32_t addr;
  int mode;
  if (control_address<MODE>(&addr, &mode) != EXEC_OK) return EXEC_ILLEGAL;
  A[a_reg((inst >> 9) & 7)] = addr;
  inc_cyc(lea_times[mode]);
  return EXEC_OK;
}

constexpr inst_handler lea_forms[8] = {lea<0>, lea<1>, lea<2>, lea<3>, lea<4>, lea<5>, lea<6>, lea<7>};

}  // namespace

int EXG() {
  const int rx = (inst >> 9) & 7, ry = inst & 7;
  switch ((inst >> 3) & 0x1F) {
    case 0x08: std::swap(D[rx], D[ry]); break;
    case 0x09: std::swap(A[a_reg(rx)], A[a_reg(ry)]); break;
    case 0x11: std::swap(D[rx], A[a_reg(ry)]); break;
    default: return EXEC_ILLEGAL;
  }
  inc_cyc(6);
  return EXEC_OK;
}

int LEA() { return lea_forms[(inst >> 3) & 7](); }

inst_handler lea_form(uint32_t w) { return lea_forms[(w >> 3) & 7]; }

int PEA() {
  uint32_t addr;
  int mode;
  if (control_address(&addr, &mode) != EXEC_OK) return EXEC_ILLEGAL;
  const int r = push_long(addr);
  if (r != EXEC_OK) return r;
  inc_cyc(pea_times[mode]);
  return EXEC_OK;
}

int LINK() {
  uint32_t w = 0;
  int r = mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  uint32_t disp;
  from_2s_comp(w, WORD_MASK, &disp);
  uint32_t &an = A[a_reg(inst & 7)];
  uint32_t &sp = A[a_reg(7)];
  // LINK A7 stores the stack pointer as it was before the push.
  r = push_long(an);
  if (r != EXEC_OK) return r;
  an = sp;
  sp += disp;
  inc_cyc(16);
  return EXEC_OK;
}

int UNLK() {
  uint32_t &an = A[a_reg(inst & 7)];
  uint32_t v = 0;
  const int r = mem_req(an, LONG_MASK, &v);
  if (r != EXEC_OK) return r;
  // The stack pointer steps past the frame, then An is loaded; for A7 the
  // loaded value wins.
  A[a_reg(7)] = an + 4;
  an = v;
  inc_cyc(12);
  return EXEC_OK;
}
