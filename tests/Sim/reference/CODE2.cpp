// Data movement: exchange, effective addresses and stack frames.
#include <utility>


#include "ref.h"

namespace ref {

namespace {

// LEA and PEA cycles by eff_addr_code (0 Dn, 1 An, 2 (An), 3 (An)+, 4 -(An),
// 5 d16(An), 6 d8(An,Xn), 7 abs.W, 8 abs.L, 9 d16(PC), 10 d8(PC,Xn),
// 11 immediate); only the control classes get past the decoder.
const int lea_times[12] = {0, 0, 4, 0, 0, 8, 12, 8, 12, 8, 12, 0};
const int pea_times[12] = {0, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20, 0};

// The control address of LEA and PEA as a 32-bit number: an absolute short
// address is sign-extended.
int control_address(uint32_t *addr, int *mode) {
  if (ref::eff_addr_noread(BYTE_MASK, EA_CONTROL, 0) != EXEC_OK) return EXEC_ILLEGAL;
  *addr = EA1.addr;
  *mode = ref::eff_addr_code(static_cast<int>(inst), 0);
  if (*mode == 7) ref::from_2s_comp(*addr, WORD_MASK, addr);
  return EXEC_OK;
}

}  // namespace

int EXG() {
  const int rx = (inst >> 9) & 7, ry = inst & 7;
  switch ((inst >> 3) & 0x1F) {
    case 0x08: std::swap(D[rx], D[ry]); break;
    case 0x09: std::swap(A[ref::a_reg(rx)], A[ref::a_reg(ry)]); break;
    case 0x11: std::swap(D[rx], A[ref::a_reg(ry)]); break;
    default: return EXEC_ILLEGAL;
  }
  ref::inc_cyc(6);
  return EXEC_OK;
}

int LEA() {
  uint32_t addr;
  int mode;
  if (control_address(&addr, &mode) != EXEC_OK) return EXEC_ILLEGAL;
  A[ref::a_reg((inst >> 9) & 7)] = addr;
  ref::inc_cyc(lea_times[mode]);
  return EXEC_OK;
}

int PEA() {
  uint32_t addr;
  int mode;
  if (control_address(&addr, &mode) != EXEC_OK) return EXEC_ILLEGAL;
  const int r = ref::push_long(addr);
  if (r != EXEC_OK) return r;
  ref::inc_cyc(pea_times[mode]);
  return EXEC_OK;
}

int LINK() {
  uint32_t w = 0;
  int r = ref::mem_request(&PC, WORD_MASK, &w);
  if (r != EXEC_OK) return r;
  uint32_t disp;
  ref::from_2s_comp(w, WORD_MASK, &disp);
  uint32_t &an = A[ref::a_reg(inst & 7)];
  uint32_t &sp = A[ref::a_reg(7)];
  // LINK A7 stores the stack pointer as it was before the push.
  r = ref::push_long(an);
  if (r != EXEC_OK) return r;
  an = sp;
  sp += disp;
  ref::inc_cyc(16);
  return EXEC_OK;
}

int UNLK() {
  uint32_t &an = A[ref::a_reg(inst & 7)];
  uint32_t v = 0;
  const int r = ref::mem_req(an, LONG_MASK, &v);
  if (r != EXEC_OK) return r;
  // The stack pointer steps past the frame, then An is loaded; for A7 the
  // loaded value wins.
  A[ref::a_reg(7)] = an + 4;
  an = v;
  ref::inc_cyc(12);
  return EXEC_OK;
}

}  // namespace ref
