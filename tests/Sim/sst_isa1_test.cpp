// Single-step vectors of the data movement, program control and add/subtract families.
#include "sst.h"

namespace {

SST_FAMILY_TEST(SstControl, Bcc, "Bcc")
SST_FAMILY_TEST(SstControl, BSR, "BSR")
SST_FAMILY_TEST(SstControl, DBcc, "DBcc")
SST_FAMILY_TEST(SstControl, Scc, "Scc")
SST_FAMILY_TEST(SstControl, JMP, "JMP")
SST_FAMILY_TEST(SstControl, JSR, "JSR")
SST_FAMILY_TEST(SstControl, RTE, "RTE")
SST_FAMILY_TEST(SstControl, RTR, "RTR")
SST_FAMILY_TEST(SstControl, RTS, "RTS")
SST_FAMILY_TEST(SstControl, NOP, "NOP")

}  // namespace
