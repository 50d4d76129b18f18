// Program control: Bcc, BRA, BSR, DBcc, Scc, JMP, JSR, RTE, RTR, RTS and NOP.
// Encodings from GNU as (m68k-linux-gnu-as -m68000); the illegal forms, which
// it refuses, are marked "by hand". Code stands at 0x1000.
#include "isa_case.h"

namespace {

using namespace isa;

class Control : public IsaTest {};

// Displacements count from the opcode address plus 2 in both sizes: $600E at 0x1000 goes to 0x1002
// + 0x0E = 0x1010, and the word 0xFF00 is sign-extended, so 0x1002 - 0x100 = 0x0F02. A taken
// branch costs 10 cycles in either size; one not taken costs 8 in the short form and 12 in the
// word form, which must also step over its extension word. BSR pushes the address after the whole
// instruction, 0x1002 or 0x1004. In the halting cases the reported address is the decremented
// stack pointer, as in 0x4001 - 4 = 0x3FFD.
TEST_F(Control, Branches) {
  const Case cases[] = {
      Case("BRA.S from OLD_PC + 2").code({0x600E}).pc(0x1010).cyc(10),
      Case("BRA.S $FE jumps to itself").code({0x60FE}).pc(0x1000).cyc(10),
      Case("BRA.W: displacement byte 0 takes the next word").code({0x6000, 0x00FE}).pc(0x1100).cyc(10),
      Case("BRA.W backwards").code({0x6000, 0xFF00}).pc(0x0F02).cyc(10),
      Case("BSR.S pushes the address after it").code({0x610E}).r(USP, 0x4000).to_ml(0x3FFC, 0x1002)
          .to_r(USP, 0x3FFC).pc(0x1010).cyc(18),
      Case("BSR.W in supervisor mode pushes on the SSP").code({0x6100, 0xFEFE}).sr(S).r(SSP, 0x3000)
          .r(USP, 0x4000).to_ml(0x2FFC, 0x1004).to_r(SSP, 0x2FFC).pc(0x0F00).cyc(18),
      Case("BSR through an odd stack pointer halts").code({0x610E}).r(USP, 0x4001).pc(0x1002)
          .halts("Address Error: Instruction at 1000 accessing address 3ffdExecution halted"),
      Case("BSR with the stack at the top of the memory halts").code({0x610E}).sr(S).r(SSP, 0x1000002)
          .pc(0x1002).halts("Bus Error: Instruction at 1000 accessing address fffffeExecution halted"),
      Case("BEQ.S taken").code({0x670E}).sr(Z).pc(0x1010).cyc(10),
      Case("BEQ.S not taken").code({0x670E}).pc(0x1002).cyc(8),
      Case("BNE.W taken").code({0x6600, 0x01FE}).pc(0x1200).cyc(10),
      Case("BNE.W not taken continues after the word").code({0x6600, 0x01FE}).sr(Z).pc(0x1004).cyc(12),
      Case("BHI not taken on C").code({0x620E}).sr(C).pc(0x1002).cyc(8),
      Case("BLS taken on Z").code({0x630E}).sr(Z).pc(0x1010).cyc(10),
      Case("BCC taken").code({0x640E}).sr(X | N | Z | V).pc(0x1010).cyc(10),
      Case("BCS taken").code({0x650E}).sr(C).pc(0x1010).cyc(10),
      Case("BVC not taken").code({0x680E}).sr(V).pc(0x1002).cyc(8),
      Case("BVS taken").code({0x690E}).sr(V).pc(0x1010).cyc(10),
      Case("BPL not taken").code({0x6A0E}).sr(N).pc(0x1002).cyc(8),
      Case("BMI taken").code({0x6B0E}).sr(N).pc(0x1010).cyc(10),
      Case("BGE taken on N and V").code({0x6C0E}).sr(N | V).pc(0x1010).cyc(10),
      Case("BLT taken on N alone").code({0x6D0E}).sr(N).pc(0x1010).cyc(10),
      Case("BGT not taken on Z").code({0x6E0E}).sr(Z).pc(0x1002).cyc(8),
      Case("BLE taken on V alone").code({0x6F0E}).sr(V).pc(0x1010).cyc(10),
  };
  run_all(cases);
}

// The condition is tested first, and when true it ends the loop with the counter untouched (12
// cycles). Otherwise the low word alone is decremented: 0x12340000 becomes 0x1234FFFF with no
// borrow from the upper half, and that $FFFF ends the loop (14 cycles). Any other result branches
// (10 cycles), again from the opcode address plus 2: 0xFFEE is -0x12, so 0x1002 - 0x12 = 0x0FF0. A
// counter of n therefore gives n + 1 passes.
TEST_F(Control, Dbcc) {
  const Case cases[] = {
      Case("DBRA ends when the low word reaches $FFFF").code({0x51C8, 0xFFEE}).r(D0, 0x12340000)
          .to_r(D0, 0x1234FFFF).pc(0x1004).cyc(14),
      Case("DBRA branches from OLD_PC + 2").code({0x51C8, 0xFFEE}).r(D0, 0x12340001).to_r(D0, 0x12340000)
          .pc(0x0FF0).cyc(10),
      Case("DBEQ with Z set stops at once, no decrement").code({0x57C9, 0x001E}).sr(Z).r(D1, 5).pc(0x1004)
          .cyc(12),
      Case("DBEQ with Z clear counts and branches").code({0x57C9, 0x001E}).r(D1, 5).to_r(D1, 4).pc(0x1020)
          .cyc(10),
      Case("DBT never counts").code({0x50C8, 0xFFEE}).r(D0, 0).pc(0x1004).cyc(12),
  };
  run_all(cases);
}

// Only a data register's timing depends on the result, 6 cycles when set and 4 when cleared; a
// memory operand costs 8 plus its addressing mode, such as 8 + 4 for (A0) and 8 + 12 for an
// absolute long. Memory bytes are mostly preset to something other than the expected result, so a
// missing write shows. A byte access moves A0 by 1 but A7 by 2, which is why -(A7) goes from
// 0x4000 to 0x3FFE. The illegal forms name operands that cannot be written.
TEST_F(Control, Scc) {
  const Case cases[] = {
      Case("ST D1 sets only the low byte").code({0x50C1}).r(D1, 0x12345600).to_r(D1, 0x123456FF).cyc(6),
      Case("SF D1 clears only the low byte").code({0x51C1}).r(D1, 0x123456FF).to_r(D1, 0x12345600).cyc(4),
      Case("SF (A0)").code({0x51D0}).r(A0, 0x2000).mb(0x2000, 0x55).to_mb(0x2000, 0).cyc(12),
      Case("SEQ (A0)+").code({0x57D8}).sr(Z).r(A0, 0x2000).mb(0x2000, 0).to_mb(0x2000, 0xFF)
          .to_r(A0, 0x2001).cyc(12),
      Case("SEQ -(A7) keeps the stack even").code({0x57E7}).sr(Z).r(USP, 0x4000).to_mb(0x3FFE, 0xFF)
          .to_r(USP, 0x3FFE).cyc(14),
      Case("SNE -(A0)").code({0x56E0}).r(A0, 0x2001).mb(0x2000, 0).to_mb(0x2000, 0xFF).to_r(A0, 0x2000).cyc(14),
      Case("SCS 2(A0)").code({0x55E8, 0x0002}).r(A0, 0x2000).mb(0x2002, 0xFF).to_mb(0x2002, 0).cyc(16),
      Case("SHI 2(A0,D1.W)").code({0x52F0, 0x1002}).r(A0, 0x2000).r(D1, 1).mb(0x2003, 0).to_mb(0x2003, 0xFF)
          .cyc(18),
      Case("SPL $2000.W").code({0x5AF8, 0x2000}).mb(0x2000, 0).to_mb(0x2000, 0xFF).cyc(16),
      Case("SMI $2000.L").code({0x5BF9, 0x0000, 0x2000}).mb(0x2000, 0xFF).to_mb(0x2000, 0).cyc(20),
      Case("ST 2(PC) is illegal (by hand)").code({0x50FA, 0x0002}).illegal(),
      Case("ST #imm is illegal (by hand)").code({0x50FC, 0x0002}).illegal(),
  };
  run_all(cases);
}

// PC-relative targets count from the extension word at 0x1002, so 4(PC) is 0x1006. A word index is
// sign-extended: D1 = 0xFFFE gives 0x2000 + 4 - 2 = 0x2002. JSR costs 8 cycles more than JMP in
// the same mode and pushes the address after its last extension word, 0x1002 to 0x1006 here. An
// odd target has to be caught before the push, or the stack would change on a jump that never
// happens; the message then names the target, while an odd stack pointer is reported as the push
// address.
TEST_F(Control, JmpJsr) {
  const Case cases[] = {
      Case("JMP (A0)").code({0x4ED0}).r(A0, 0x2000).pc(0x2000).cyc(8),
      Case("JMP 4(A0)").code({0x4EE8, 0x0004}).r(A0, 0x2000).pc(0x2004).cyc(10),
      Case("JMP 4(A0,D1.W)").code({0x4EF0, 0x1004}).r(A0, 0x2000).r(D1, 0xFFFE).pc(0x2002).cyc(14),
      Case("JMP $2000.W").code({0x4EF8, 0x2000}).pc(0x2000).cyc(10),
      Case("JMP $2000.L").code({0x4EF9, 0x0000, 0x2000}).pc(0x2000).cyc(12),
      Case("JMP 4(PC)").code({0x4EFA, 0x0004}).pc(0x1006).cyc(10),
      Case("JMP 4(PC,D1.W)").code({0x4EFB, 0x1004}).r(D1, 0x10).pc(0x1016).cyc(14),
      Case("JMP (A0) to an odd address halts where it is").code({0x4ED0}).r(A0, 0x2001).pc(0x1002)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
      Case("JMP (A0)+ is illegal (by hand)").code({0x4ED8}).illegal(),
      Case("JMP -(A0) is illegal (by hand)").code({0x4EE0}).illegal(),
      Case("JMP D0 is illegal (by hand)").code({0x4EC0}).illegal(),
      Case("JSR (A0)").code({0x4E90}).r(A0, 0x2000).r(USP, 0x4000).to_ml(0x3FFC, 0x1002).to_r(USP, 0x3FFC)
          .pc(0x2000).cyc(16),
      Case("JSR 4(A0) pushes the address after its extension").code({0x4EA8, 0x0004}).r(A0, 0x2000)
          .r(USP, 0x4000).to_ml(0x3FFC, 0x1004).to_r(USP, 0x3FFC).pc(0x2004).cyc(18),
      Case("JSR 4(A0,D1.W)").code({0x4EB0, 0x1004}).r(A0, 0x2000).r(D1, 2).r(USP, 0x4000)
          .to_ml(0x3FFC, 0x1004).to_r(USP, 0x3FFC).pc(0x2006).cyc(22),
      Case("JSR $2000.W in supervisor mode").code({0x4EB8, 0x2000}).sr(S).r(SSP, 0x3000).r(USP, 0x4000)
          .to_ml(0x2FFC, 0x1004).to_r(SSP, 0x2FFC).pc(0x2000).cyc(18),
      Case("JSR $2000.L").code({0x4EB9, 0x0000, 0x2000}).r(USP, 0x4000).to_ml(0x3FFC, 0x1006)
          .to_r(USP, 0x3FFC).pc(0x2000).cyc(20),
      Case("JSR 4(PC)").code({0x4EBA, 0x0004}).r(USP, 0x4000).to_ml(0x3FFC, 0x1004).to_r(USP, 0x3FFC)
          .pc(0x1006).cyc(18),
      Case("JSR 4(PC,D1.W)").code({0x4EBB, 0x1004}).r(D1, 4).r(USP, 0x4000).to_ml(0x3FFC, 0x1004)
          .to_r(USP, 0x3FFC).pc(0x100A).cyc(22),
      Case("JSR (A0) to an odd address pushes nothing").code({0x4E90}).r(A0, 0x2001).r(USP, 0x4000)
          .ml(0x3FFC, 0).pc(0x1002)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
      Case("JSR through an odd stack pointer halts").code({0x4E90}).r(A0, 0x2000).r(USP, 0x4001).pc(0x1002)
          .halts("Address Error: Instruction at 1000 accessing address 3ffdExecution halted"),
      Case("JSR D0 is illegal (by hand)").code({0x4E80}).illegal(),
  };
  run_all(cases);
}

// RTE and RTR pop a word and then a long, so the stack pointer rises by 6 and the PC is read at
// the old pointer plus 2. Both reads must succeed before anything is stored: with USP at 0xFFFFFC
// the word is readable, but the long at 0xFFFFFE runs past the memory, and SR and USP must stay as
// they were. RTE drops unimplemented bits, 0x78FF becoming 0x201F. RTR takes just the low five
// bits, so 0x2715 popped in supervisor mode yields S with 0x15 and leaves the interrupt mask
// alone.
TEST_F(Control, Returns) {
  const char *priv = "supervisor privilege violation at location 1000. Execution halted";
  const Case cases[] = {
      Case("RTE pops SR then PC from the SSP").code({0x4E73}).sr(S).r(SSP, 0x3000).r(USP, 0x4000)
          .mw(0x3000, 0x0015).ml(0x3002, 0x2000).to_r(SSP, 0x3006).to_sr(0x0015).pc(0x2000).cyc(20),
      Case("RTE keeps only the implemented SR bits").code({0x4E73}).sr(S).r(SSP, 0x3000)
          .mw(0x3000, 0x78FF).ml(0x3002, 0x2000).to_r(SSP, 0x3006).to_sr(0x201F).pc(0x2000).cyc(20),
      Case("RTE in user mode is privileged, nothing changes").code({0x4E73}).sr(X).r(SSP, 0x3000)
          .r(USP, 0x4000).mw(0x3000, 0x2000).ml(0x3002, 0x2000).halts(priv),
      Case("RTE through an odd SSP halts, nothing changes").code({0x4E73}).sr(S).r(SSP, 0x3001)
          .halts("Address Error: Instruction at 1000 accessing address 3001Execution halted"),
      Case("RTR keeps SR's upper byte").code({0x4E77}).sr(S).r(SSP, 0x3000).mw(0x3000, 0x2715)
          .ml(0x3002, 0x2000).to_r(SSP, 0x3006).to_sr(S | 0x15).pc(0x2000).cyc(20),
      Case("RTR keeps only X N Z V C").code({0x4E77}).r(USP, 0x4000).mw(0x4000, 0x00FF).ml(0x4002, 0x2000)
          .to_r(USP, 0x4006).to_sr(0x1F).pc(0x2000).cyc(20),
      Case("RTR whose second pop faults changes nothing").code({0x4E77}).r(USP, 0xFFFFFC).sr(N)
          .mw(0xFFFFFC, 0x0000).halts("Bus Error: Instruction at 1000 accessing address fffffeExecution halted"),
      Case("RTS on the user stack").code({0x4E75}).r(USP, 0x4000).r(SSP, 0x3000).ml(0x4000, 0x2000)
          .to_r(USP, 0x4004).pc(0x2000).cyc(16),
      Case("RTS on the supervisor stack").code({0x4E75}).sr(S).r(USP, 0x4000).r(SSP, 0x3000)
          .ml(0x3000, 0x2222).to_r(SSP, 0x3004).pc(0x2222).cyc(16),
      Case("RTS through an odd stack pointer halts").code({0x4E75}).r(USP, 0x4001).pc(0x1002)
          .halts("Address Error: Instruction at 1000 accessing address 4001Execution halted"),
      Case("RTS beyond the memory halts").code({0x4E75}).r(USP, 0xFFFFFE).pc(0x1002)
          .halts("Bus Error: Instruction at 1000 accessing address fffffeExecution halted"),
      Case("NOP").code({0x4E71}).cyc(4),
  };
  run_all(cases);
}

// A call and its return through the real step: the stack comes back level.
TEST_F(Control, CallAndReturn) {
  poke16(0x1000, 0x6104);  // BSR.S $1006
  poke16(0x1002, 0x4E71);  // NOP
  poke16(0x1006, 0x4E75);  // RTS
  // A[7] is the user stack pointer, so the stack checks below rely on the S bit being clear.
  A[7] = 0x4000;
  PC = OLD_PC = 0x1000;
  runprog();
  EXPECT_EQ(PC, 0x1006u);
  // The four-byte return address, 0x1002, now lies at 0x3FFC for the RTS to pop.
  EXPECT_EQ(A[7], 0x3FFCu);
  runprog();
  EXPECT_EQ(PC, 0x1002u);
  EXPECT_EQ(A[7], 0x4000u);
  runprog();
  EXPECT_EQ(PC, 0x1004u);
  // BSR, RTS and NOP in turn; the sum holds only if the cycle count starts at zero.
  EXPECT_EQ(cycles, 18u + 16u + 4u);
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");
}

}  // namespace

namespace {

// Step-over: a call made while stepping over arms the stop at its return
// address, and the step stops there on the way back.
TEST_F(Control, StepOverStopsAtTheReturnAddress) {
  // The absolute word form takes two words, which puts the return address at 0x1004.
  poke16(0x1000, 0x4EB8);  // JSR $1006.W
  poke16(0x1002, 0x1006);
  poke16(0x1006, 0x4E75);  // RTS
  A[7] = 0x4000;
  PC = OLD_PC = 0x1000;
  // Both flags are needed for the case under test: a trace is in progress and the step is to pass
  // over calls.
  sstep = 1;
  trace = 1;
  runprog();
  EXPECT_EQ(stepToAddr, 0x1004u);
  // Tracing goes off at the call so that the subroutine's own instructions are not stopped at.
  EXPECT_EQ(trace, 0);
  runprog();
  EXPECT_EQ(PC, 0x1004u);
  // The RTS brought PC to the armed address, which turns tracing back on and clears stepToAddr, so
  // the stop works once.
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(stepToAddr, 0u);
}

}  // namespace

namespace {

// A subroutine that sums five longs into a 64-bit D2:D1 with ADD and ADDX,
// with a frame, saved registers and a DBRA loop; assembled with GNU as:
//   start: lea data(pc),a0 / moveq #4,d0 / moveq #0,d1 / moveq #0,d2 / moveq #0,d3
//          bsr.s sum / nop
//   sum:   link a6,#-4 / movem.l d4/a0,-(sp)
//   loop:  move.l (a0)+,d4 / add.l d4,d1 / addx.l d3,d2 / dbra d0,loop
//          movem.l (sp)+,d4/a0 / unlk a6 / rts
//   data:  dc.l $FFFFFFFF,$80000000,$80000000,1,2
TEST_F(Control, SubroutineSumsAnArray) {
  // Each full row holds eight words, so the rows start at 0x1000, 0x1010, 0x1020 and 0x1030. The
  // offsets depend on this layout: LEA reaches 0x1002 + 0x28 = 0x102A, the first data word, and
  // DBRA goes from 0x1020 back 8 bytes to the loop at 0x1018. Inserting a word means recomputing
  // them.
  const uint16_t words[] = {0x41FA, 0x0028, 0x7004, 0x7200, 0x7400, 0x7600, 0x6102, 0x4E71,
                            0x4E56, 0xFFFC, 0x48E7, 0x0880, 0x2818, 0xD284, 0xD583, 0x51C8,
                            0xFFF8, 0x4CDF, 0x0110, 0x4E5E, 0x4E75, 0xFFFF, 0xFFFF, 0x8000,
                            0x0000, 0x8000, 0x0000, 0x0000, 0x0001, 0x0000, 0x0002};
  uint32_t at = 0x1000;
  for (uint16_t w : words) {
    poke16(at, w);
    at += 2;
  }
  // Supervisor mode makes A[8] the active stack pointer, so the test sets and checks that one
  // instead of A[7].
  SR = SR_S;
  A[8] = 0x3000;
  // A[6] and D[4] get recognisable values because the subroutine overwrites both; finding them
  // again proves that UNLK and the second MOVEM restored them.
  A[6] = 0x66666666;
  D[4] = 0x44444444;
  PC = OLD_PC = 0x1000;
  // Up to and past the NOP after the call (0x1010 is also the subroutine's address).
  bool at_nop = false;
  for (int i = 0; i < 100 && !at_nop; i++) {
    // Tested before the step, so the loop ends with the NOP already executed and its 4 cycles
    // counted. The limit of 100 steps, against the 32 needed, keeps a lost program from hanging
    // the test.
    at_nop = PC == 0x100E;
    runprog();
  }
  ASSERT_TRUE(at_nop);
  ASSERT_EQ(PC, 0x1010u);
  EXPECT_EQ(D[1], 2u);  // $FFFFFFFF + 2 * $80000000 + 3 = $2_00000002
  // D3 is zero, so ADDX adds only the carry left in X by ADD. The low sum wraps at the second long
  // and again at the fourth, which makes 2.
  EXPECT_EQ(D[2], 2u);
  EXPECT_EQ(D[0], 0xFFFFu);
  EXPECT_EQ(D[4], 0x44444444u);
  // The loop moves A0 on by 20 bytes to 0x103E; the restored value is the start of the data.
  EXPECT_EQ(A[0], 0x102Au);
  EXPECT_EQ(A[6], 0x66666666u);
  EXPECT_EQ(A[8], 0x3000u);
  // LEA 8, four MOVEQ 16, BSR 18, LINK 16, MOVEM 24, loop 5 * 28 + 4 * 10 + 14,
  // MOVEM 28, UNLK 12, RTS 16, NOP 4.
  EXPECT_EQ(cycles, 336u);
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");
}

}  // namespace
