// Single-step vectors of the data movement, program control and add/subtract families.
#include "sst.h"

namespace {

// The string picks the vector file and need not match the test name, which has to be a C++
// identifier: MOVEQ reads MOVE.q.txt and UNLK reads UNLINK.txt. A name for which no vectors load
// fails the test in check_file instead of passing with nothing compared.
SST_FAMILY_TEST(SstMove, MOVE_b, "MOVE.b")
SST_FAMILY_TEST(SstMove, MOVE_w, "MOVE.w")
SST_FAMILY_TEST(SstMove, MOVE_l, "MOVE.l")
SST_FAMILY_TEST(SstMove, MOVEQ, "MOVE.q")
SST_FAMILY_TEST(SstMove, MOVEA_w, "MOVEA.w")
SST_FAMILY_TEST(SstMove, MOVEA_l, "MOVEA.l")
SST_FAMILY_TEST(SstMove, MOVEM_w, "MOVEM.w")
SST_FAMILY_TEST(SstMove, MOVEM_l, "MOVEM.l")
SST_FAMILY_TEST(SstMove, MOVEP_w, "MOVEP.w")
SST_FAMILY_TEST(SstMove, MOVEP_l, "MOVEP.l")
SST_FAMILY_TEST(SstMove, MOVEfromSR, "MOVEfromSR")
SST_FAMILY_TEST(SstMove, MOVEtoCCR, "MOVEtoCCR")
SST_FAMILY_TEST(SstMove, MOVEtoSR, "MOVEtoSR")
SST_FAMILY_TEST(SstMove, MOVEfromUSP, "MOVEfromUSP")
SST_FAMILY_TEST(SstMove, MOVEtoUSP, "MOVEtoUSP")
SST_FAMILY_TEST(SstMove, EXG, "EXG")
SST_FAMILY_TEST(SstMove, LEA, "LEA")
SST_FAMILY_TEST(SstMove, PEA, "PEA")
SST_FAMILY_TEST(SstMove, LINK, "LINK")
SST_FAMILY_TEST(SstMove, UNLK, "UNLINK")

SST_FAMILY_TEST(SstAddSub, ADD_b, "ADD.b")
SST_FAMILY_TEST(SstAddSub, ADD_w, "ADD.w")
SST_FAMILY_TEST(SstAddSub, ADD_l, "ADD.l")
SST_FAMILY_TEST(SstAddSub, ADDA_w, "ADDA.w")
SST_FAMILY_TEST(SstAddSub, ADDA_l, "ADDA.l")
SST_FAMILY_TEST(SstAddSub, ADDX_b, "ADDX.b")
SST_FAMILY_TEST(SstAddSub, ADDX_w, "ADDX.w")
SST_FAMILY_TEST(SstAddSub, ADDX_l, "ADDX.l")
SST_FAMILY_TEST(SstAddSub, SUB_b, "SUB.b")
SST_FAMILY_TEST(SstAddSub, SUB_w, "SUB.w")
SST_FAMILY_TEST(SstAddSub, SUB_l, "SUB.l")
SST_FAMILY_TEST(SstAddSub, SUBA_w, "SUBA.w")
SST_FAMILY_TEST(SstAddSub, SUBA_l, "SUBA.l")
SST_FAMILY_TEST(SstAddSub, SUBX_b, "SUBX.b")
SST_FAMILY_TEST(SstAddSub, SUBX_w, "SUBX.w")
SST_FAMILY_TEST(SstAddSub, SUBX_l, "SUBX.l")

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

namespace {

// The harness itself, on vectors made by hand: a NOP that matches, one whose
// expected state is wrong, and one that the real CPU ended in an exception.
sst::Vector nop_vector() {
  // No RAM list is needed for the opcode, since the player writes p0 and p1 to memory at pc and pc
  // + 2.
  sst::Vector v;
  v.init.pc = 0x1000;
  v.init.p0 = 0x4E71;
  v.init.p1 = 0x4E71;
  v.init.sr = 0x2704;
  v.init.ssp = 0x3000;
  v.init.d[3] = 0x12345678;
  // Copied once the initial state is complete, so that a NOP's only expected change is PC moving
  // on by 2.
  v.fin = v.init;
  v.fin.pc = 0x1002;
  v.cycles = 4;
  return v;
}

TEST(SstHarness, AMatchingVectorPasses) {
  sst::Player p;
  const sst::Outcome o = p.play(nop_vector());
  EXPECT_EQ(o.verdict, sst::Verdict::PASS) << o.detail;
  // play does not judge cycles, so the count is checked separately.
  EXPECT_EQ(o.cycles, 4u);
}

TEST(SstHarness, ADifferingRegisterOrByteFails) {
  sst::Player p;
  sst::Vector v = nop_vector();
  v.fin.d[3] = 0x12345679;
  v.fin.ram.push_back({0x2000, 0x55});
  // Memory starts at 0x66 and a NOP leaves it so, while 0x55 is expected. Both differences must
  // appear in the one detail string. With no bus error there is no cut replay, so the verdict
  // stays FAIL.
  v.init.ram.push_back({0x2000, 0x66});
  const sst::Outcome o = p.play(v);
  EXPECT_EQ(o.verdict, sst::Verdict::FAIL);
  EXPECT_NE(o.detail.find("D3=12345678 (want 12345679)"), std::string::npos) << o.detail;
  EXPECT_NE(o.detail.find("[002000]=66 (want 55)"), std::string::npos) << o.detail;
}

TEST(SstHarness, AnAddressAbove24BitsIsReplayedCut) {
  sst::Player p;
  sst::Vector v = nop_vector();
  v.init.p0 = 0x1010;  // MOVE.B (A0),D0
  v.init.a[0] = 0x01002000;
  v.init.ram.push_back({0x2000, 0x42});
  // The copy must follow the RAM entry: the player replays with cut registers only if the low 24
  // bits of the faulting address, here 0x2000, are in the final RAM list.
  v.fin = v.init;
  v.fin.d[0] = 0x42;
  // Moving 0x42 clears Z, which takes SR from 0x2704 to 0x2700.
  v.fin.sr = 0x2700;
  v.fin.pc = 0x1002;
  const sst::Outcome o = p.play(v);
  EXPECT_EQ(o.verdict, sst::Verdict::PASS) << o.detail;
  // The first replay faults at 0x01002000; the second, with A0 cut to 0x2000, reads the byte and
  // passes.
  EXPECT_TRUE(o.wrapped);
}

TEST(SstHarness, ExceptionVectorsAndTraceDoNotApply) {
  sst::Vector v = nop_vector();
  // The unchanged vector must apply, so that each refusal below comes from the one change made to
  // it.
  EXPECT_TRUE(sst::applicable(v));
  // Final PC taken from the illegal-instruction vector at 0x10.
  const uint8_t vec[4] = {0x00, 0x00, 0x40, 0x00};
  // All four bytes of slot 4 (4 * 4 = 0x10) are needed; read high byte first they give 0x4000, the
  // final PC set next.
  for (uint32_t i = 0; i < 4; i++) v.init.ram.push_back({0x10 + i, vec[i]});
  v.fin.pc = 0x4000;
  EXPECT_FALSE(sst::applicable(v));
  sst::Vector t = nop_vector();
  // Bit 15 is T, and a vector that starts with it set is refused whatever its final PC.
  t.init.sr |= 0x8000;
  EXPECT_FALSE(sst::applicable(t));
}

}  // namespace
