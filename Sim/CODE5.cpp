// Decimal arithmetic.
//
// The digit arithmetic is the 68000's own: a binary add or subtract, then a
// decimal correction of 6 per digit that carried or exceeded 9. It gives the
// processor's results and its N and V for any byte, decimal digits or not.
#include "CODE.h"
#include "EA.h"
#include "RUN.h"
#include "UTILS.h"
#include "main.h"

namespace {

// Execution times: ABCD and SBCD Dy,Dx and -(Ay),-(Ax); NBCD on a data register
// and on memory (before its effective-address time).
enum { REGISTER_FORM = 0, MEMORY_FORM = 1 };
const int kAbcdSbcdCycles[2] = {6, 18};
const int kNbcdCycles[2] = {6, 8};

struct BcdResult {
  uint32_t value;  // the corrected byte
  int carry;       // decimal carry or borrow: C and X
  int overflow;    // V: the correction changed the sign
};

SIM_INLINE BcdResult bcd_add(uint32_t src, uint32_t dst, uint32_t x) {
  const uint32_t sum = (src + dst + x) & 0x1FF;
  // Binary carries out of each digit, and digits that exceed 9.
  const uint32_t bc = ((src & dst) | (~sum & dst) | (src & ~sum)) & 0x88;
  const uint32_t dc = (((sum + 0x66) ^ sum) & 0x110) >> 1;
  const uint32_t corf = (bc | dc) - ((bc | dc) >> 2);
  const uint32_t res = (sum + corf) & 0x1FF;
  return {res & 0xFF, static_cast<int>(((bc | (sum & ~res)) >> 7) & 1),
          static_cast<int>(((~sum & res) >> 7) & 1)};
}

SIM_INLINE BcdResult bcd_sub(uint32_t src, uint32_t dst, uint32_t x) {
  const uint32_t diff = (dst - src - x) & 0x1FF;
  const uint32_t bc = ((~dst & src) | (diff & ~dst) | (diff & src)) & 0x88;
  const uint32_t corf = bc - (bc >> 2);
  const uint32_t res = (diff - corf) & 0x1FF;
  return {res & 0xFF, static_cast<int>(((bc | (~diff & res)) >> 7) & 1),
          static_cast<int>(((diff & ~res) >> 7) & 1)};
}

// C, X and V from the correction; N from the result; Z only cleared (multi-precision).
SIM_INLINE void bcd_flags(const BcdResult &r) {
  uint16_t sr = static_cast<uint16_t>(SR & ~(SR_X | SR_N | SR_V | SR_C));
  if (r.value != 0) sr &= static_cast<uint16_t>(~SR_Z);
  if (r.value & 0x80) sr |= SR_N;
  if (r.carry) sr |= SR_X | SR_C;
  if (r.overflow) sr |= SR_V;
  SR = sr;
}

// ABCD and SBCD: Dy,Dx, or -(Ay),-(Ax). As for every -(An), the source is
// lowered and read before the destination, so -(A0),-(A0) takes two successive
// bytes, and a byte step on A7 is 2. A read beyond the memory halts.
template <bool SUB>
int bcd_binary() {
  const auto op = SUB ? bcd_sub : bcd_add;
  const int rx = (inst >> 9) & 7, ry = inst & 7;
  const uint32_t x = (SR & SR_X) ? 1 : 0;
  if (!(inst & 0x0008)) {
    source = D[ry] & BYTE_MASK;
    dest = D[rx] & BYTE_MASK;
    const BcdResult r = op(source, dest, x);
    result = r.value;
    D[rx] = (D[rx] & ~BYTE_MASK) | result;
    bcd_flags(r);
    inc_cyc(kAbcdSbcdCycles[REGISTER_FORM]);
    return EXEC_OK;
  }
  // The operands in locals; the destination byte was just read, so its write
  // cannot fault.
  uint32_t &ay = A[a_reg(ry)];
  ay -= ea::step<BYTE_MASK>(ry);
  uint32_t src = 0, dst = 0;
  int rc = mem_req(ay, BYTE_MASK, &src);
  if (rc != EXEC_OK) return rc;
  uint32_t &ax = A[a_reg(rx)];
  ax -= ea::step<BYTE_MASK>(rx);
  rc = mem_req(ax, BYTE_MASK, &dst);
  if (rc != EXEC_OK) return rc;
  const BcdResult r = op(src, dst, x);
  mem_put(r.value, ax, BYTE_MASK);
  bcd_flags(r);
  inc_cyc(kAbcdSbcdCycles[MEMORY_FORM]);
  return EXEC_OK;
}

}  // namespace

int ABCD() { return bcd_binary<false>(); }

int SBCD() { return bcd_binary<true>(); }

int NBCD() {
  int rc = ea::read<BYTE_MASK, 1>(inst & 0x3F, EA_DATA_ALT, EA1, EV1);
  if (rc != EXEC_OK) return rc;
  source = dest = EV1 & BYTE_MASK;
  const BcdResult r = bcd_sub(dest, 0, (SR & SR_X) ? 1 : 0);
  result = r.value;
  put(EA1, result, BYTE_MASK);
  bcd_flags(r);
  inc_cyc(kNbcdCycles[((inst >> 3) & 7) == 0 ? REGISTER_FORM : MEMORY_FORM]);
  return EXEC_OK;
}
