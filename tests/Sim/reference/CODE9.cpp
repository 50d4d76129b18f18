// Exception instructions: CHK, ILLEGAL, RESET, STOP, TRAPV, line A/F.
#include "ref.h"

namespace ref {

int CHK() {
  const int r = ref::eff_addr(WORD_MASK, 0xFFD, 1);
  if (r != EXEC_OK) return r;
  const int reg = (inst >> 9) & 7;
  const int32_t bound = static_cast<int16_t>(EV1 & 0xFFFF);
  const int32_t value = static_cast<int16_t>(D[reg] & 0xFFFF);
  // As the 68000 leaves them: N from the sign of Dn.W, Z from Dn.W, V and C
  // cleared, X kept; whether or not the exception follows.
  ref::cc_update(CC_KEEP, CC_N_R, CC_Z_R, CC_V_CLR, CC_C_CLR, static_cast<uint32_t>(bound), D[reg], D[reg],
            WORD_MASK, 0);
  if (value < 0 || value > bound) return EXEC_CHK;
  ref::inc_cyc(10);
  return EXEC_OK;
}

int ILLEGAL() { return EXEC_ILLEGAL; }
int LINE1010() { return EXEC_LINE_1010; }
int LINE1111() { return EXEC_LINE_1111; }

int RESET() {
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  ref::inc_cyc(132);  // no simulated device to reset
  return EXEC_OK;
}

int STOP() {
  ref::inc_cyc(4);
  uint32_t imm = 0;
  ref::mem_request(&PC, WORD_MASK, &imm);
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  const bool traced = SR & SR_T;
  // Bits a 68000 does not have stay 0, as in every other write of SR.
  SR = static_cast<uint16_t>((imm & 0xA71F) | (traced ? SR_T : 0));
  if (!(SR & SR_S)) return EXEC_PRIVILEGE;
  return traced ? EXEC_TRACE : EXEC_STOP;
}

int TRAPV() {
  if (SR & SR_V) return EXEC_TRAPV;
  ref::inc_cyc(4);
  return EXEC_OK;
}

}  // namespace ref
