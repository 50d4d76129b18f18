// ADD, ADDA, ADDI, ADDQ, ADDX and their SUB twins: every size and addressing
// class, the flags, the cycles and the illegal forms. Encodings from GNU as
// (m68k-linux-gnu-as -m68000); those it would rewrite are marked "by hand".
#include "isa_case.h"

namespace {

using namespace isa;

// Checks the add and subtract instructions of the simulated 68000 one at a time. Each row is a
// Case built by chained calls: the instruction words, the registers, memory and SR before the
// step, then the values expected after it and the cycles taken. Rows for encodings the processor
// does not have end in illegal(), and rows whose operand address is bad give the halting message.
// Each test collects its rows in an array and hands them to run_all; the last test also steps once
// more by hand from the state its row leaves.
class AddSub : public IsaTest {};

// ADD sets all five flags from the result at the operand's size. X always equals C, which is why
// the two appear together in the expected values, and V is set when two operands of one sign give
// a result of the other: 0x01 + 0x7F = 0x80 as bytes gives N and V without a carry.
TEST_F(AddSub, Add) {
  // Addresses can be worked out from the rows. A PC-relative operand counts from the extension
  // word at 0x1002: 6(PC) is 0x1008, and with D2 = 0x10 as index 0x1018. A word index uses the low
  // half of its register, sign-extended: D2 = 0xFFFF0004 adds 4, so 4(A0,D2.W) is 0x2008. Byte
  // steps through A7 are 2, to keep the stack even. Cycles are the operation plus the address:
  // ADD.L -(A0),D1 takes 6 + 10 = 16, and ADD.L D1,-(A0) takes 12 + 10 = 22.
  const Case cases[] = {
      Case("ADD.B D0,D1 overflows into the sign").code({0xD200}).r(D0, 0x01).r(D1, 0x1234567F)
          .to_r(D1, 0x12345680).to_sr(N | V).cyc(4),
      Case("ADD.W D0,D1 carries out, upper word kept").code({0xD240}).r(D0, 1).r(D1, 0xAAAAFFFF)
          .to_r(D1, 0xAAAA0000).to_sr(X | Z | C).cyc(4),
      Case("ADD.L D0,D1 wraps to zero").code({0xD280}).r(D0, 0xFFFFFFFF).r(D1, 1).sr(N | V)
          .to_r(D1, 0).to_sr(X | Z | C).cyc(8),
      Case("ADD.W A0,D1").code({0xD248}).r(A0, 0x00018000).r(D1, 1).to_r(D1, 0x8001).to_sr(N).cyc(4),
      Case("ADD.L A0,D1 signed overflow").code({0xD288}).r(A0, 0x10000000).r(D1, 0x70000000)
          .to_r(D1, 0x80000000).to_sr(N | V).cyc(8),
      Case("ADD.B A0,D1 is illegal (by hand)").code({0xD208}).illegal(),
      Case("ADD.B (A0),D1").code({0xD210}).r(A0, 0x2000).mb(0x2000, 0x80).r(D1, 0x80)
          .to_r(D1, 0x00).to_sr(X | Z | V | C).cyc(8),
      Case("ADD.W (A0)+,D1").code({0xD258}).r(A0, 0x2000).mw(0x2000, 0x1234).r(D1, 0x1111)
          .to_r(D1, 0x2345).to_r(A0, 0x2002).cyc(8),
      Case("ADD.B (A7)+,D1 steps the stack by 2").code({0xD21F}).sr(S).r(SSP, 0x3000).mb(0x3000, 1)
          .r(D1, 1).to_r(D1, 2).to_r(SSP, 0x3002).cyc(8),
      Case("ADD.L -(A0),D1").code({0xD2A0}).r(A0, 0x2004).ml(0x2000, 0x7FFFFFFF).r(D1, 1)
          .to_r(D1, 0x80000000).to_r(A0, 0x2000).to_sr(N | V).cyc(16),
      Case("ADD.W 8(A0),D1").code({0xD268, 0x0008}).r(A0, 0x2000).mw(0x2008, 0xFFFF).r(D1, 2)
          .to_r(D1, 1).to_sr(X | C).cyc(12),
      Case("ADD.L 4(A0,D2.W),D1").code({0xD2B0, 0x2004}).r(A0, 0x2000).r(D2, 0xFFFF0004)
          .ml(0x2008, 0x11111111).r(D1, 0x22222222).to_r(D1, 0x33333333).cyc(20),
      Case("ADD.B $2000.W,D1").code({0xD238, 0x2000}).mb(0x2000, 0x0F).r(D1, 0xFFFFFF01)
          .to_r(D1, 0xFFFFFF10).cyc(12),
      Case("ADD.W $2000.L,D1").code({0xD279, 0x0000, 0x2000}).mw(0x2000, 0x8000).r(D1, 0x8000)
          .to_r(D1, 0).to_sr(X | Z | V | C).cyc(16),
      Case("ADD.L 6(PC),D1").code({0xD2BA, 0x0006}).ml(0x1008, 5).r(D1, 0x10).to_r(D1, 0x15).cyc(18),
      Case("ADD.W 6(PC,D2.L),D1").code({0xD27B, 0x2806}).r(D2, 0x10).mw(0x1018, 3).r(D1, 4)
          .to_r(D1, 7).cyc(14),
      Case("ADD.B #$80,D1 (by hand)").code({0xD23C, 0x0080}).r(D1, 0x7F).to_r(D1, 0xFF).to_sr(N).cyc(8),
      Case("ADD.L #1,D1 (by hand)").code({0xD2BC, 0x0000, 0x0001}).r(D1, 0x7FFFFFFF)
          .to_r(D1, 0x80000000).to_sr(N | V).cyc(16),
      Case("ADD.B D1,(A0)").code({0xD310}).r(A0, 0x2000).mb(0x2000, 0xFF).r(D1, 1)
          .to_mb(0x2000, 0).to_sr(X | Z | C).cyc(12),
      Case("ADD.W D1,(A0)+").code({0xD358}).r(A0, 0x2000).mw(0x2000, 0x7FFF).r(D1, 1)
          .to_mw(0x2000, 0x8000).to_r(A0, 0x2002).to_sr(N | V).cyc(12),
      Case("ADD.L D1,-(A0)").code({0xD3A0}).r(A0, 0x2004).ml(0x2000, 1).r(D1, 2)
          .to_ml(0x2000, 3).to_r(A0, 0x2000).cyc(22),
      Case("ADD.W D1,16(A0)").code({0xD368, 0x0010}).r(A0, 0x2000).mw(0x2010, 1).r(D1, 0xFFFF)
          .to_mw(0x2010, 0).to_sr(X | Z | C).cyc(16),
      Case("ADD.B D1,2(A0,D2.L)").code({0xD330, 0x2802}).r(A0, 0x2000).r(D2, 0x0E).mb(0x2010, 0x10)
          .r(D1, 0x20).to_mb(0x2010, 0x30).cyc(18),
      Case("ADD.L D1,$2000.W").code({0xD3B8, 0x2000}).ml(0x2000, 0x10000000).r(D1, 0x20000000)
          .to_ml(0x2000, 0x30000000).cyc(24),
      Case("ADD.W D1,$2000.L").code({0xD379, 0x0000, 0x2000}).mw(0x2000, 0x0100).r(D1, 0x0200)
          .to_mw(0x2000, 0x0300).cyc(20),
      Case("ADD.W D1,2(PC) is illegal (by hand)").code({0xD37A, 0x0002}).illegal(),
      Case("ADD.B D1,#1 is illegal (by hand)").code({0xD33C, 0x0001}).illegal(),
      Case("ADD.W D0,(A0) at an odd address halts, writes nothing").code({0xD150}).r(A0, 0x2001)
          .mw(0x2000, 0x1234).mb(0x2002, 0x56)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
  };
  run_all(cases);
}

// The order of operands matters here: the result is destination minus source. C and X now mean a
// borrow, and V is set when the operands differ in sign and the result takes the sign of the
// source.
TEST_F(AddSub, Sub) {
  // Byte 0x00 - 0x01 borrows and gives 0xFF with X, N and C, while the upper 24 bits of D1 stay.
  // 0x80000000 - 1 = 0x7FFFFFFF turns a negative number positive, so V is set alone. The row that
  // reaches zero starts with X and C set, to show that a subtraction without a borrow clears both
  // and leaves just Z. In the PC-relative row the operand lies at 0x1002 + 6 + 2 = 0x100A.
  const Case cases[] = {
      Case("SUB.B D0,D1 borrows").code({0x9200}).r(D0, 1).r(D1, 0x12345600).to_r(D1, 0x123456FF)
          .to_sr(X | N | C).cyc(4),
      Case("SUB.W D1,D0: 0 - 1").code({0x9041}).r(D1, 1).r(D0, 0).to_r(D0, 0xFFFF).to_sr(X | N | C).cyc(4),
      Case("SUB.L D0,D1 signed overflow").code({0x9280}).r(D0, 1).r(D1, 0x80000000)
          .to_r(D1, 0x7FFFFFFF).to_sr(V).cyc(8),
      Case("SUB.W (A0),D1 to zero").code({0x9250}).r(A0, 0x2000).mw(0x2000, 0x4321).r(D1, 0x4321)
          .sr(X | C).to_r(D1, 0).to_sr(Z).cyc(8),
      Case("SUB.L #1,D1 (by hand)").code({0x92BC, 0x0000, 0x0001}).r(D1, 0).to_r(D1, 0xFFFFFFFF)
          .to_sr(X | N | C).cyc(16),
      Case("SUB.L 6(PC,D2.W),D1").code({0x92BB, 0x2006}).r(D2, 0x2).ml(0x100A, 0x10).r(D1, 0x30)
          .to_r(D1, 0x20).cyc(20),
      Case("SUB.B D1,(A0)+").code({0x9318}).r(A0, 0x2000).mb(0x2000, 0x80).r(D1, 1)
          .to_mb(0x2000, 0x7F).to_r(A0, 0x2001).to_sr(V).cyc(12),
      Case("SUB.L D1,(A0)").code({0x9390}).r(A0, 0x2000).ml(0x2000, 0x10).r(D1, 0x11)
          .to_ml(0x2000, 0xFFFFFFFF).to_sr(X | N | C).cyc(20),
      Case("SUB.B A0,D1 is illegal (by hand)").code({0x9208}).illegal(),
  };
  run_all(cases);
}

// Arithmetic on an address register differs from ADD and SUB in two ways: the whole 32-bit
// register changes whatever the size, and the flags are left alone.
TEST_F(AddSub, AddaSuba) {
  // Starting with all five set would expose an instruction that clears or recomputes even one of
  // them.
  const uint16_t flags = X | N | Z | V | C;  // must all survive
  // A word source is sign-extended before use: 0xFFFF counts as -1, so 0x2000 becomes 0x1FFF, and
  // 0x8000 added to 0x10000 gives 0x8000. The word form is not cheaper for it: from (A1) it takes
  // 8 + 4 = 12 cycles, the long form 6 + 8 = 14. The A7 row gives both stack pointers a value,
  // because with S set A7 means SSP and a mix-up would change USP instead.
  const Case cases[] = {
      Case("ADDA.W D0,A0 sign-extends the word").code({0xD0C0}).r(D0, 0x1234FFFF).r(A0, 0x2000)
          .sr(flags).to_r(A0, 0x1FFF).cyc(8),
      Case("ADDA.W #$FFFF,A0 subtracts 1").code({0xD0FC, 0xFFFF}).r(A0, 0x00010000).to_r(A0, 0xFFFF).cyc(12),
      Case("ADDA.L D0,A0 carries into all 32 bits").code({0xD1C0}).r(D0, 0x80000000)
          .r(A0, 0x80000000).to_r(A0, 0).cyc(8),
      Case("ADDA.L A1,A0").code({0xD1C9}).r(A1, 0x100).r(A0, 0x2000).to_r(A0, 0x2100).cyc(8),
      Case("ADDA.L #imm,A0").code({0xD1FC, 0x1234, 0x5678}).r(A0, 1).to_r(A0, 0x12345679).cyc(16),
      Case("ADDA.L (A1),A0").code({0xD1D1}).r(A1, 0x2000).ml(0x2000, 0x10).r(A0, 0x20)
          .to_r(A0, 0x30).cyc(14),
      Case("ADDA.W (A1),A0").code({0xD0D1}).r(A1, 0x2000).mw(0x2000, 0x8000).r(A0, 0x10000)
          .to_r(A0, 0x8000).cyc(12),
      Case("ADDA.L 4(A1),A0").code({0xD1E9, 0x0004}).r(A1, 0x2000).ml(0x2004, 3).r(A0, 4)
          .to_r(A0, 7).cyc(18),
      Case("ADDA.W -(A1),A0").code({0xD0E1}).r(A1, 0x2002).mw(0x2000, 2).r(A0, 4).to_r(A0, 6)
          .to_r(A1, 0x2000).cyc(14),
      Case("ADDA.L $2000.L,A0").code({0xD1F9, 0x0000, 0x2000}).ml(0x2000, 1).r(A0, 1).to_r(A0, 2).cyc(22),
      Case("ADDA.L D0,A7 in supervisor mode changes the SSP").code({0xDFC0}).sr(S).r(D0, 0x10)
          .r(SSP, 0x3000).r(USP, 0x4000).to_r(SSP, 0x3010).cyc(8),
      Case("SUBA.W #1,A0 takes 1 from the whole register").code({0x90FC, 0x0001}).r(A0, 0x00010000)
          .sr(flags).to_r(A0, 0x0000FFFF).cyc(12),
      Case("SUBA.L (A1)+,A0").code({0x91D9}).r(A1, 0x2000).ml(0x2000, 0x20).r(A0, 0x10)
          .to_r(A0, 0xFFFFFFF0).to_r(A1, 0x2004).cyc(14),
  };
  run_all(cases);
}

// The immediate follows the opcode directly, ahead of the words that belong to the destination
// address, so a handler must fetch the two in that order.
TEST_F(AddSub, AddiSubi) {
  // In ADDI.W #1,2(A0) the words are 0x0001 and then 0x0002; fetched the other way round they
  // would add 2 at 0x2001. A byte immediate still takes a full word and uses its low half. SUBI.B
  // #$80 from 0 is 0 - (-128): +128 does not fit a byte, so the result 0x80 sets V as well as the
  // borrow. When SUBI.L faults on its operand, its opcode and long immediate have been read, which
  // puts PC at 0x1000 + 2 + 4 = 0x1006.
  const Case cases[] = {
      Case("ADDI.B #$FF,D0 uses the low byte of its word").code({0x0600, 0x00FF}).r(D0, 0x01)
          .to_r(D0, 0).to_sr(X | Z | C).cyc(8),
      Case("ADDI.W #$1000,D0").code({0x0640, 0x1000}).r(D0, 0x7000).to_r(D0, 0x8000).to_sr(N | V).cyc(8),
      Case("ADDI.L #1,D0").code({0x0680, 0x0000, 0x0001}).r(D0, 0xFFFFFFFF).to_r(D0, 0)
          .to_sr(X | Z | C).cyc(16),
      Case("ADDI.B #1,(A0)").code({0x0610, 0x0001}).r(A0, 0x2000).mb(0x2000, 0x41).to_mb(0x2000, 0x42).cyc(16),
      Case("ADDI.W #1,(A0)+").code({0x0658, 0x0001}).r(A0, 0x2000).mw(0x2000, 0xFFFF)
          .to_mw(0x2000, 0).to_r(A0, 0x2002).to_sr(X | Z | C).cyc(16),
      Case("ADDI.L #1,-(A0)").code({0x06A0, 0x0000, 0x0001}).r(A0, 0x2004).ml(0x2000, 0x7FFFFFFF)
          .to_ml(0x2000, 0x80000000).to_r(A0, 0x2000).to_sr(N | V).cyc(30),
      Case("ADDI.W #1,2(A0): immediate before displacement").code({0x0668, 0x0001, 0x0002}).r(A0, 0x2000)
          .mw(0x2002, 0x0009).to_mw(0x2002, 0x000A).cyc(20),
      Case("ADDI.L #1,2(A0,D1.W)").code({0x06B0, 0x0000, 0x0001, 0x1002}).r(A0, 0x2000).r(D1, 2)
          .ml(0x2004, 5).to_ml(0x2004, 6).cyc(34),
      Case("ADDI.B #1,$2000.W").code({0x0638, 0x0001, 0x2000}).mb(0x2000, 7).to_mb(0x2000, 8).cyc(20),
      Case("ADDI.L #1,$2000.L").code({0x06B9, 0x0000, 0x0001, 0x0000, 0x2000}).ml(0x2000, 7)
          .to_ml(0x2000, 8).cyc(36),
      Case("ADDI.W #1,A0 is illegal (by hand)").code({0x0648, 0x0001}).illegal(),
      Case("ADDI.W #1,2(PC) is illegal (by hand)").code({0x067A, 0x0001, 0x0002}).illegal(),
      Case("ADDI with size field 11 is illegal (by hand)").code({0x06C0, 0x0001}).illegal(),
      Case("SUBI.W #1,D0").code({0x0440, 0x0001}).r(D0, 0).to_r(D0, 0xFFFF).to_sr(X | N | C).cyc(8),
      Case("SUBI.B #$80,D0: 0 - -128 overflows").code({0x0400, 0x0080}).r(D0, 0).to_r(D0, 0x80)
          .to_sr(X | N | V | C).cyc(8),
      Case("SUBI.L #1,(A0) at an odd address halts after the immediate").code({0x0490, 0x0000, 0x0001})
          .r(A0, 0x2001).pc(0x1006)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
      Case("SUBI with size field 11 is illegal (by hand)").code({0x04C0, 0x0001}).illegal(),
  };
  run_all(cases);
}

// The quick forms carry their operand in bits 11 to 9 of the opcode, so no extension word is read
// for it, and what follows the opcode belongs to the address.
TEST_F(AddSub, AddqSubq) {
  // Used by the row with an address register as destination, where the flags must come out as they
  // went in.
  const uint16_t flags = X | N | Z | V | C;
  // The three data bits hold 1 to 7 as they are and 8 as 0: 0x5040 adds 8, 0x5510 subtracts 2.
  // With an address register the word size still works on the whole register, so 0x0000FFFF + 1 is
  // 0x00010000 and 0x00010000 - 1 is 0x0000FFFF; the byte size is illegal there. The A7 row leaves
  // S clear, so it is USP that moves, by 2 for a byte. ADDQ.L with an indexed address takes 12 +
  // 14 = 26 cycles.
  const Case cases[] = {
      Case("ADDQ.W #8,D0: data field 0 means 8").code({0x5040}).r(D0, 0xFFFF0000).to_r(D0, 0xFFFF0008).cyc(4),
      Case("ADDQ.B #1,D0").code({0x5200}).r(D0, 0xFF).to_r(D0, 0).to_sr(X | Z | C).cyc(4),
      Case("ADDQ.L #1,D0").code({0x5280}).r(D0, 0x7FFFFFFF).to_r(D0, 0x80000000).to_sr(N | V).cyc(8),
      Case("ADDQ.W #1,A0 works on all 32 bits, flags kept").code({0x5248}).r(A0, 0x0000FFFF).sr(flags)
          .to_r(A0, 0x00010000).cyc(8),
      Case("ADDQ.L #1,A0").code({0x5288}).r(A0, 0xFFFFFFFF).to_r(A0, 0).cyc(8),
      Case("ADDQ.B #1,A0 is illegal").code({0x5208}).r(A0, 5).illegal(),
      Case("ADDQ.B #1,(A0)").code({0x5210}).r(A0, 0x2000).mb(0x2000, 0x7F).to_mb(0x2000, 0x80)
          .to_sr(N | V).cyc(12),
      Case("ADDQ.W #1,(A0)+").code({0x5258}).r(A0, 0x2000).mw(0x2000, 1).to_mw(0x2000, 2)
          .to_r(A0, 0x2002).cyc(12),
      Case("ADDQ.L #1,-(A0)").code({0x52A0}).r(A0, 0x2004).ml(0x2000, 1).to_ml(0x2000, 2)
          .to_r(A0, 0x2000).cyc(22),
      Case("ADDQ.W #1,2(A0)").code({0x5268, 0x0002}).r(A0, 0x2000).mw(0x2002, 1).to_mw(0x2002, 2).cyc(16),
      Case("ADDQ.L #1,2(A0,D1.W)").code({0x52B0, 0x1002}).r(A0, 0x2000).r(D1, 2).ml(0x2004, 1)
          .to_ml(0x2004, 2).cyc(26),
      Case("ADDQ.B #1,$2000.W").code({0x5238, 0x2000}).mb(0x2000, 1).to_mb(0x2000, 2).cyc(16),
      Case("ADDQ.L #1,$2000.L").code({0x52B9, 0x0000, 0x2000}).ml(0x2000, 1).to_ml(0x2000, 2).cyc(28),
      Case("ADDQ.B #1,(A7)+ steps the user stack by 2").code({0x521F}).r(USP, 0x4000).mb(0x4000, 1)
          .to_mb(0x4000, 2).to_r(USP, 0x4002).cyc(12),
      Case("ADDQ.W #1,2(PC) is illegal (by hand)").code({0x527A, 0x0002}).illegal(),
      Case("ADDQ.W #1,#imm is illegal (by hand)").code({0x527C, 0x0002}).illegal(),
      Case("SUBQ.L #1,D0").code({0x5380}).r(D0, 0).to_r(D0, 0xFFFFFFFF).to_sr(X | N | C).cyc(8),
      Case("SUBQ.W #1,A0 borrows across the word").code({0x5348}).r(A0, 0x00010000).to_r(A0, 0xFFFF).cyc(8),
      Case("SUBQ.B #2,(A0)").code({0x5510}).r(A0, 0x2000).mb(0x2000, 2).to_mb(0x2000, 0).to_sr(Z).cyc(12),
      Case("SUBQ.B #1,A0 is illegal (by hand)").code({0x5308}).illegal(),
  };
  run_all(cases);
}

// The extended forms take X in as a third operand and treat Z differently from the other flags: a
// non-zero result clears it, and a zero result leaves it as it was.
TEST_F(AddSub, AddxSubx) {
  // With X set, 0x01 + 0xFE + 1 = 0x100: the byte is 0 and the carry goes to X and C, while Z
  // keeps its earlier value, as the first two rows show from both sides. With -(A0) twice, the
  // source is read first: from 0x2008 it lies at 0x2004 and the destination at 0x2000, so SUBX.L
  // gives 0x100 - 1 - 1 = 0xFE. In the odd-address row A0 stays decremented, from 0x2003 to
  // 0x2001, after the fault.
  const Case cases[] = {
      Case("ADDX.B D0,D1 with X in, zero result keeps Z").code({0xD300}).r(D0, 0x01).r(D1, 0xFE)
          .sr(X | Z).to_r(D1, 0x00).to_sr(X | Z | C).cyc(4),
      Case("ADDX.B zero result does not set a clear Z").code({0xD300}).r(D0, 0x01).r(D1, 0xFE).sr(X)
          .to_r(D1, 0x00).to_sr(X | C).cyc(4),
      Case("ADDX.W non-zero result clears Z").code({0xD340}).r(D0, 1).r(D1, 0x12340001).sr(Z)
          .to_r(D1, 0x12340002).to_sr(0).cyc(4),
      Case("ADDX.L X in overflows").code({0xD380}).r(D0, 0).r(D1, 0x7FFFFFFF).sr(X)
          .to_r(D1, 0x80000000).to_sr(N | V).cyc(8),
      Case("ADDX.B -(A0),-(A1)").code({0xD308}).r(A0, 0x2001).r(A1, 0x2101).mb(0x2000, 1).mb(0x2100, 2)
          .sr(X | Z).to_mb(0x2100, 4).to_r(A0, 0x2000).to_r(A1, 0x2100).to_sr(0).cyc(18),
      Case("ADDX.B -(A7),-(A1) steps A7 by 2").code({0xD30F}).sr(S).r(SSP, 0x3002).r(A1, 0x2101)
          .mb(0x3000, 0x10).mb(0x2100, 0x20).to_mb(0x2100, 0x30).to_r(SSP, 0x3000).to_r(A1, 0x2100)
          .to_sr(S).cyc(18),
      Case("SUBX.B -(A0),-(A7) steps A7 by 2").code({0x9F08}).r(USP, 0x4002).r(A0, 0x2001)
          .mb(0x2000, 0x01).mb(0x4000, 0x03).to_mb(0x4000, 0x02).to_r(USP, 0x4000).to_r(A0, 0x2000).cyc(18),
      Case("ADDX.W -(A0),-(A1)").code({0xD348}).r(A0, 0x2002).r(A1, 0x2102).mw(0x2000, 0x8000)
          .mw(0x2100, 0x8000).to_mw(0x2100, 0).to_r(A0, 0x2000).to_r(A1, 0x2100).to_sr(X | V | C).cyc(18),
      Case("ADDX.L -(A0),-(A1)").code({0xD388}).r(A0, 0x2004).r(A1, 0x2104).ml(0x2000, 0x10000)
          .ml(0x2100, 0x20000).to_ml(0x2100, 0x30000).to_r(A0, 0x2000).to_r(A1, 0x2100).cyc(30),
      Case("ADDX.L -(A0),-(A0) reads two successive longs").code({0xD188}).r(A0, 0x2008)
          .ml(0x2000, 0x100).ml(0x2004, 0x23).to_ml(0x2000, 0x123).to_r(A0, 0x2000).cyc(30),
      Case("SUBX.B D0,D1 with X in").code({0x9300}).r(D0, 0).r(D1, 0).sr(X | Z).to_r(D1, 0xFF)
          .to_sr(X | N | C).cyc(4),
      Case("SUBX.W D0,D1").code({0x9340}).r(D0, 1).r(D1, 0x8000).to_r(D1, 0x7FFF).to_sr(V).cyc(4),
      Case("SUBX.L -(A0),-(A0): destination minus the source above it").code({0x9188}).r(A0, 0x2008)
          .ml(0x2000, 0x100).ml(0x2004, 0x1).sr(X).to_ml(0x2000, 0xFE).to_r(A0, 0x2000).to_sr(0).cyc(30),
      Case("SUBX.W -(A0),-(A1) at an odd address halts").code({0x9348}).r(A0, 0x2003).r(A1, 0x2102)
          .mw(0x2100, 0x5555).to_r(A0, 0x2001)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
  };
  run_all(cases);
}

// A multi-precision add of two 64-bit numbers in memory: Z stays set only
// when both halves are zero.
TEST_F(AddSub, AddxChainKeepsZOnlyWhenEveryPartIsZero) {
  // ADDX.L -(A0),-(A1) twice; the low longs first.
  const Case cases[] = {
      Case("low half zero, high half not").code({0xD388, 0xD388}).r(A0, 0x2008).r(A1, 0x2108)
          .ml(0x2000, 0).ml(0x2004, 0xFFFFFFFF).ml(0x2100, 1).ml(0x2104, 1).sr(Z)
          .to_ml(0x2104, 0).to_r(A0, 0x2004).to_r(A1, 0x2104).to_sr(X | Z | C).pc(0x1002).cyc(30),
  };
  // The row runs just the first of its two instructions, from 0x1000 to 0x1002. The low halves
  // give 0xFFFFFFFF + 1 = 0 with a carry, and Z, set beforehand, survives. The step below goes on
  // from this state, so no other row may follow this one in the array.
  run_all(cases);
  // Second part: 0 + 1 + X = 2, non-zero, so Z is cleared.
  runprog();
  // The high half of the sum lies at 0x2100, since A1 went from 0x2108 to 0x2104 and now to
  // 0x2100.
  EXPECT_EQ(peek(0x2100, 4), 2u);
  // X and C fall as well, because the high halves produce no carry of their own.
  EXPECT_EQ(SR & (X | Z | C), 0);
}

}  // namespace
