// Single-step vectors of the exception instructions. Only CHK within its
// bound, TRAPV with V clear and RESET in supervisor mode complete without
// exception processing; STOP, TRAP, ILLEGAL and the line A/F words always end
// the run here, so their files have nothing to compare.
#include "sst.h"

namespace {

SST_FAMILY_TEST(SstExceptions, CHK, "CHK")
SST_FAMILY_TEST(SstExceptions, TRAPV, "TRAPV")
SST_FAMILY_TEST(SstExceptions, RESET, "RESET")

}  // namespace
