// Data movement: MOVE, MOVEA, MOVEP, the SR/CCR/USP moves, MOVEM, MOVEQ, EXG,
// LEA, PEA, LINK and UNLK. Encodings from GNU as (m68k-linux-gnu-as -m68000);
// those it would rewrite or refuses are marked "by hand".
#include "isa_case.h"

namespace {

using namespace isa;

// Checks the data movement instructions, from plain MOVE to MOVEM, one step of machine code at a
// time. A row is a chained Case that names the opcode words and starting state, then the expected
// results in the calls beginning with to_, and ends in a cycle count, a halt text or illegal().
// The tests collect their rows in a local array for run_all, except for one MOVEM row that is
// built in loops and run alone. Rows that expect a halt give no cycle count, unless the
// instruction completes before the halt.
class Move : public IsaTest {};

// MOVE sets N and Z from the value moved, clears V and C and leaves X alone, which is why the
// first row starts with X, V and C set and ends with X and N. Byte and word moves into a data
// register keep its upper bits. In the odd address row the value is 0 while N is set beforehand,
// so flags updated too early would show as Z.
TEST_F(Move, Move) {
  // Source extension words come before those of the destination. A PC-relative address counts from
  // the extension word itself, so 6(PC) is 0x1002 + 6 = 0x1008, and with D2 = 2 as index it is
  // 0x100A. A .W index uses the low word alone: D2 = 0xFFFF0001 adds 1, giving 0x2000 + 2 + 1 =
  // 0x2003. A byte pushed through A7 moves the pointer by 2, from 0x3000 to 0x2FFE, while A6 moves
  // by 1.
  const Case cases[] = {
      Case("MOVE.B D0,D1 keeps X, clears V and C").code({0x1200}).r(D0, 0x80).r(D1, 0x12345678)
          .sr(X | V | C).to_r(D1, 0x12345680).to_sr(X | N).cyc(4),
      Case("MOVE.W A1,D0").code({0x3009}).r(A1, 0x00010000).r(D0, 0xFFFFFFFF).to_r(D0, 0xFFFF0000)
          .to_sr(Z).cyc(4),
      Case("MOVE.L (A0),D1").code({0x2210}).r(A0, 0x2000).ml(0x2000, 0x89ABCDEF).to_r(D1, 0x89ABCDEF)
          .to_sr(N).cyc(12),
      Case("MOVE.B (A0)+,(A1)+").code({0x12D8}).r(A0, 0x2000).r(A1, 0x2100).mb(0x2000, 0x42).mb(0x2100, 0)
          .to_mb(0x2100, 0x42).to_r(A0, 0x2001).to_r(A1, 0x2101).cyc(12),
      Case("MOVE.W -(A0),(A1)").code({0x32A0}).r(A0, 0x2002).r(A1, 0x2100).mw(0x2000, 0x1234)
          .to_mw(0x2100, 0x1234).to_r(A0, 0x2000).cyc(14),
      Case("MOVE.L 4(A0),(A1)+").code({0x22E8, 0x0004}).r(A0, 0x2000).r(A1, 0x2100).ml(0x2004, 7)
          .to_ml(0x2100, 7).to_r(A1, 0x2104).cyc(24),
      Case("MOVE.B 2(A0,D2.W),-(A1)").code({0x1330, 0x2002}).r(A0, 0x2000).r(D2, 0xFFFF0001)
          .r(A1, 0x2101).mb(0x2003, 0x99).to_mb(0x2100, 0x99).to_r(A1, 0x2100).to_sr(N).cyc(18),
      Case("MOVE.W $2000.W,2(A1)").code({0x3378, 0x2000, 0x0002}).r(A1, 0x2100).mw(0x2000, 0x5555)
          .to_mw(0x2102, 0x5555).cyc(20),
      Case("MOVE.L $2000.L,1(A1,D2.L)").code({0x23B9, 0x0000, 0x2000, 0x2801}).r(A1, 0x2100).r(D2, 1)
          .ml(0x2000, 0x01020304).to_ml(0x2102, 0x01020304).cyc(34),
      Case("MOVE.W 6(PC),$2100.W").code({0x31FA, 0x0006, 0x2100}).mw(0x1008, 0x0BAD)
          .to_mw(0x2100, 0x0BAD).cyc(20),
      Case("MOVE.B 6(PC,D2.W),$2100.L").code({0x13FB, 0x2006, 0x0000, 0x2100}).r(D2, 2).mb(0x100A, 0)
          .mb(0x2100, 0x77).to_mb(0x2100, 0).to_sr(Z).cyc(26),
      Case("MOVE.L #0,D0 (by hand)").code({0x203C, 0x0000, 0x0000}).r(D0, 5).sr(X | N)
          .to_r(D0, 0).to_sr(X | Z).cyc(12),
      Case("MOVE.B #$80,$2100.L").code({0x13FC, 0x0080, 0x0000, 0x2100}).mb(0x2100, 0)
          .to_mb(0x2100, 0x80).to_sr(N).cyc(20),
      Case("MOVE.L 6(PC,D2.W),$2100.L").code({0x23FB, 0x2006, 0x0000, 0x2100}).r(D2, 4)
          .ml(0x100C, 0x00C0FFEE).to_ml(0x2100, 0x00C0FFEE).cyc(34),
      Case("MOVE.B D0,-(A7) keeps the stack even").code({0x1F00}).sr(S).r(SSP, 0x3000).r(D0, 0xAB)
          .to_mb(0x2FFE, 0xAB).to_r(SSP, 0x2FFE).to_sr(S | N).cyc(8),
      Case("MOVE.B D0,-(A6) steps by 1").code({0x1D00}).r(A6, 0x2001).r(D0, 1).to_mb(0x2000, 1)
          .to_r(A6, 0x2000).cyc(8),
      Case("MOVE.B A1,D0 is illegal (by hand)").code({0x1009}).illegal(),
      Case("MOVE.B D0,A0 is illegal (by hand)").code({0x1040}).illegal(),
      Case("MOVE.W D0,2(PC) is illegal (by hand)").code({0x35C0, 0x0002}).illegal(),
      Case("MOVE.W D0,#imm is illegal (by hand)").code({0x39C0, 0x0002}).illegal(),
      Case("MOVE.W D0,(A0) at an odd address halts, nothing changes").code({0x3080}).r(A0, 0x2001)
          .r(D0, 0).sr(N).mw(0x2000, 0x1234).mb(0x2002, 0x56)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
  };
  run_all(cases);
}

TEST_F(Move, Movea) {
  const uint16_t flags = X | N | Z | V | C;  // MOVEA leaves them alone
  // A word source is widened from its bit 15 and replaces the whole address register. D0 =
  // 0xFFFF1234 therefore gives 0x00001234, because the upper half of the source plays no part,
  // while 0xFFFE from memory gives 0xFFFFFFFE. In the A7 row USP holds a different value, so
  // writing the wrong stack pointer would be noticed.
  const Case cases[] = {
      Case("MOVEA.W #$8000,A0 sign-extends").code({0x307C, 0x8000}).sr(flags).to_r(A0, 0xFFFF8000).cyc(8),
      Case("MOVEA.W D0,A0").code({0x3040}).r(D0, 0xFFFF1234).to_r(A0, 0x1234).cyc(4),
      Case("MOVEA.L (A0),A1").code({0x2250}).r(A0, 0x2000).ml(0x2000, 0x80000000).to_r(A1, 0x80000000).cyc(12),
      Case("MOVEA.L A1,A7 in supervisor mode sets the SSP").code({0x2E49}).sr(S).r(A1, 0x5000)
          .r(USP, 0x4000).to_r(SSP, 0x5000).cyc(4),
      Case("MOVEA.W 2(A0),A1").code({0x3268, 0x0002}).r(A0, 0x2000).mw(0x2002, 0xFFFE)
          .to_r(A1, 0xFFFFFFFE).cyc(12),
  };
  run_all(cases);
}

// MOVEP moves a register's bytes to or from alternate addresses, highest byte first. With D0 =
// 0x11223344 and A0 = 0x2000 the bytes go to 0x2000, 0x2002, 0x2004 and 0x2006, and the zeroes
// placed beforehand must remain in between. Loading from 12 34 56 78 9A BC DE F0 picks 12, 56, 9A
// and DE.
TEST_F(Move, Movep) {
  // Odd addresses are allowed here because the transfer is done in bytes, so 5(A0) reaches 0x2005
  // and 0x2007. In the halting row the first byte lands on 0xFFFFFF, the last byte of memory, and
  // stays there when the second, at 0x1000001, fails.
  const Case cases[] = {
      Case("MOVEP.L D0,0(A0) writes every other byte").code({0x01C8, 0x0000}).r(A0, 0x2000)
          .r(D0, 0x11223344).ml(0x2000, 0).ml(0x2004, 0).to_ml(0x2000, 0x11002200).to_ml(0x2004, 0x33004400)
          .cyc(24),
      Case("MOVEP.W D0,5(A0) at odd addresses").code({0x0188, 0x0005}).r(A0, 0x2000).r(D0, 0xFFFFAABB)
          .ml(0x2004, 0).to_ml(0x2004, 0x00AA00BB).cyc(16),
      Case("MOVEP.L -2(A0),D1").code({0x0348, 0xFFFE}).r(A0, 0x2002).ml(0x2000, 0x12345678)
          .ml(0x2004, 0x9ABCDEF0).to_r(D1, 0x12569ADE).cyc(24),
      Case("MOVEP.W 0(A0),D1 keeps the upper word").code({0x0308, 0x0000}).r(A0, 0x2000).r(D1, 0xCAFE0000)
          .ml(0x2000, 0x12345678).to_r(D1, 0xCAFE1256).cyc(16),
      Case("MOVEP.W D0,0(A0) beyond the memory halts").code({0x0188, 0x0000}).r(A0, 0xFFFFFF).r(D0, 0xAABB)
          .to_mb(0xFFFFFF, 0xAA).halts("Bus Error: Instruction at 1000 accessing address 1000001Execution halted"),
  };
  run_all(cases);
}

// Reading SR works in user mode on a 68000, whereas writing it and both directions of MOVE USP
// need S set. MOVE to CCR takes a word operand, uses its low five bits and keeps the upper byte of
// SR: 0x12FF over 0x2700 gives 0x271F.
TEST_F(Move, StatusRegisterMoves) {
  const char *priv = "supervisor privilege violation at location 1000. Execution halted";
  // SR writes are masked with 0xA71F, so 0x78E0 leaves just 0x2000. With T set the new SR and the
  // 12 cycles still count before the trace halt, unlike the privilege rows, which expect no
  // change. In supervisor mode register number 7 in MOVE USP means the SSP, so USP and SSP start
  // out different to show which one was read and which one written.
  const Case cases[] = {
      Case("MOVE SR,D0").code({0x40C0}).sr(0x2715).r(D0, 0xFFFFFFFF).to_r(D0, 0xFFFF2715).cyc(6),
      Case("MOVE SR,(A0) in user mode").code({0x40D0}).sr(N).r(A0, 0x2000).mw(0x2000, 0xFFFF)
          .to_mw(0x2000, 0x0008).cyc(12),
      Case("MOVE SR,2(A0)").code({0x40E8, 0x0002}).sr(0x2000).r(A0, 0x2000).mw(0x2002, 0)
          .to_mw(0x2002, 0x2000).cyc(16),
      Case("MOVE D0,CCR keeps only X N Z V C").code({0x44C0}).sr(0x2700).r(D0, 0x12FF).to_sr(0x271F).cyc(12),
      Case("MOVE #$FF,CCR").code({0x44FC, 0x00FF}).to_sr(0x001F).cyc(16),
      Case("MOVE (A0),CCR").code({0x44D0}).sr(0x001F).r(A0, 0x2000).mw(0x2000, 0x0004).to_sr(Z).cyc(16),
      Case("MOVE D0,SR keeps only the implemented bits; T set ends the run").code({0x46C0}).sr(S)
          .r(D0, 0xFFFF).to_sr(0xA71F).cyc(12).halts("TRACE exception occurred at location 1000. Execution halted"),
      Case("MOVE D0,SR drops the bits a 68000 lacks").code({0x46C0}).sr(S).r(D0, 0x78E0).to_sr(0x2000).cyc(12),
      Case("MOVE #$2700,SR").code({0x46FC, 0x2700}).sr(S | X).to_sr(0x2700).cyc(16),
      Case("MOVE (A0)+,SR back to user mode").code({0x46D8}).sr(S).r(A0, 0x2000).mw(0x2000, 0x0000)
          .to_r(A0, 0x2002).to_sr(0).cyc(16),
      Case("MOVE D0,SR in user mode is privileged").code({0x46C0}).sr(X).r(D0, 0x2700).halts(priv),
      Case("MOVE A0,SR is illegal (by hand)").code({0x46C8}).sr(S).illegal(),
      Case("MOVE SR,2(PC) is illegal (by hand)").code({0x40FA, 0x0002}).illegal(),
      Case("MOVE USP,A0").code({0x4E68}).sr(S).r(USP, 0x4000).to_r(A0, 0x4000).cyc(4),
      Case("MOVE A0,USP").code({0x4E60}).sr(S).r(A0, 0x5000).to_r(USP, 0x5000).cyc(4),
      Case("MOVE USP,A7 sets the SSP").code({0x4E6F}).sr(S).r(USP, 0x4000).r(SSP, 0x3000)
          .to_r(SSP, 0x4000).cyc(4),
      Case("MOVE A7,USP copies the SSP").code({0x4E67}).sr(S).r(USP, 0x4000).r(SSP, 0x3000)
          .to_r(USP, 0x3000).cyc(4),
      Case("MOVE USP,A0 in user mode is privileged").code({0x4E68}).r(USP, 0x4000).halts(priv),
  };
  run_all(cases);
}

TEST_F(Move, MoveqExg) {
  // MOVEQ widens its data byte to 32 bits, so $7F over 0xFFFFFFFF leaves 0x0000007F and $FF gives
  // 0xFFFFFFFF. It sets flags as MOVE does, while EXG swaps full registers and leaves the flags
  // alone. The two A7 rows use the same opcode and differ in S alone, which decides whether D1
  // receives 0x3000 from SSP or 0x4000 from USP.
  const Case cases[] = {
      Case("MOVEQ #-1,D3").code({0x76FF}).r(D3, 5).sr(X | V | C).to_r(D3, 0xFFFFFFFF).to_sr(X | N).cyc(4),
      Case("MOVEQ #$7F,D0").code({0x707F}).r(D0, 0xFFFFFFFF).to_r(D0, 0x7F).cyc(4),
      Case("MOVEQ #0,D0").code({0x7000}).r(D0, 1).sr(N).to_r(D0, 0).to_sr(Z).cyc(4),
      Case("line 7 with bit 8 set is no instruction").code({0x7100}).illegal(),
      Case("EXG D1,D2").code({0xC342}).r(D1, 1).r(D2, 2).to_r(D1, 2).to_r(D2, 1).cyc(6),
      Case("EXG A1,A2").code({0xC34A}).r(A1, 1).r(A2, 2).to_r(A1, 2).to_r(A2, 1).cyc(6),
      Case("EXG D1,A7 in supervisor mode swaps with the SSP").code({0xC38F}).sr(S).r(D1, 1).r(SSP, 0x3000)
          .r(USP, 0x4000).to_r(D1, 0x3000).to_r(SSP, 1).cyc(6),
      Case("EXG D1,A7 in user mode swaps with the USP").code({0xC38F}).r(D1, 1).r(SSP, 0x3000)
          .r(USP, 0x4000).to_r(D1, 0x4000).to_r(USP, 1).cyc(6),
  };
  run_all(cases);
}

// LEA and PEA compute an address without reading from it, so 0x12345678 is accepted although it
// lies past the end of memory. Neither changes the flags. The sum wraps at 32 bits: 0xFFFFFFFE + 4
// gives 2.
TEST_F(Move, LeaPea) {
  // A word index is signed: D1 = 0x0001FFFF counts as -1, so 4(A0,D1.W) is 0x2000 + 4 - 1 =
  // 0x2003. With .L the full D1 = 0x10000 is added to 0x1002 + 4, giving 0x11006. The last two
  // rows tell the errors apart: 0x4001 - 4 is the odd 0x3FFD, an address error, whereas 0 - 4
  // wraps to 0xFFFFFFFC, which is even but outside memory, a bus error.
  const Case cases[] = {
      Case("LEA (A0),A1").code({0x43D0}).r(A0, 0x12345678).to_r(A1, 0x12345678).cyc(4),
      Case("LEA $8000.W,A0 sign-extends").code({0x41F8, 0x8000}).to_r(A0, 0xFFFF8000).cyc(8),
      Case("LEA $123456.L,A0").code({0x41F9, 0x0012, 0x3456}).to_r(A0, 0x00123456).cyc(12),
      Case("LEA 4(A0),A1").code({0x43E8, 0x0004}).r(A0, 0xFFFFFFFE).to_r(A1, 2).cyc(8),
      Case("LEA 4(A0,D1.W),A1").code({0x43F0, 0x1004}).r(A0, 0x2000).r(D1, 0x0001FFFF).to_r(A1, 0x2003)
          .cyc(12),
      Case("LEA 4(PC),A1").code({0x43FA, 0x0004}).to_r(A1, 0x1006).cyc(8),
      Case("LEA 4(PC,D1.L),A1").code({0x43FB, 0x1804}).r(D1, 0x10000).to_r(A1, 0x11006).cyc(12),
      Case("LEA (A0)+,A1 is illegal (by hand)").code({0x43D8}).illegal(),
      Case("LEA D0,A1 is illegal (by hand)").code({0x43C0}).illegal(),
      Case("LEA #imm,A1 is illegal (by hand)").code({0x43FC, 0x0000}).illegal(),
      Case("PEA (A7) pushes the stack pointer before the push").code({0x4857}).sr(S).r(SSP, 0x3000)
          .r(USP, 0x4000).to_ml(0x2FFC, 0x3000).to_r(SSP, 0x2FFC).cyc(12),
      Case("PEA (A0) on the user stack").code({0x4850}).r(A0, 0x2222).r(USP, 0x4000)
          .to_ml(0x3FFC, 0x2222).to_r(USP, 0x3FFC).cyc(12),
      Case("PEA $8000.W pushes it sign-extended").code({0x4878, 0x8000}).r(USP, 0x4000)
          .to_ml(0x3FFC, 0xFFFF8000).to_r(USP, 0x3FFC).cyc(16),
      Case("PEA 4(A0)").code({0x4868, 0x0004}).r(A0, 0x2000).r(USP, 0x4000).to_ml(0x3FFC, 0x2004)
          .to_r(USP, 0x3FFC).cyc(16),
      Case("PEA 4(A0,D1.W)").code({0x4870, 0x1004}).r(A0, 0x2000).r(D1, 0xFFFC).r(USP, 0x4000)
          .to_ml(0x3FFC, 0x2000).to_r(USP, 0x3FFC).cyc(20),
      Case("PEA $123456.L").code({0x4879, 0x0012, 0x3456}).r(USP, 0x4000).to_ml(0x3FFC, 0x123456)
          .to_r(USP, 0x3FFC).cyc(20),
      Case("PEA 4(PC)").code({0x487A, 0x0004}).r(USP, 0x4000).to_ml(0x3FFC, 0x1006).to_r(USP, 0x3FFC).cyc(16),
      Case("PEA 4(PC,D1.W)").code({0x487B, 0x1004}).r(D1, 2).r(USP, 0x4000).to_ml(0x3FFC, 0x1008)
          .to_r(USP, 0x3FFC).cyc(20),
      Case("PEA -(A0) is illegal (by hand)").code({0x4860}).illegal(),
      Case("PEA through an odd stack pointer halts").code({0x4850}).r(A0, 0x2222).r(USP, 0x4001)
          .halts("Address Error: Instruction at 1000 accessing address 3ffdExecution halted"),
      Case("PEA through stack pointer 0 halts with the bus error").code({0x4850}).r(A0, 0x2222)
          .halts("Bus Error: Instruction at 1000 accessing address fffffffcExecution halted"),
  };
  run_all(cases);
}

// LINK pushes the register, copies the lowered stack pointer into it and then adds the signed
// displacement. From 0x4000 the old A6 goes to 0x3FFC, A6 becomes 0x3FFC and the stack pointer
// ends at 0x3FFC - 8 = 0x3FF4. UNLK runs this backwards, taking the stack pointer from A6 before
// it pops.
TEST_F(Move, LinkUnlk) {
  // With A7 as the frame register, the pushed value is the 0x3000 from before the push, not
  // 0x2FFC. The halting rows list no register changes, so a failed push or pop must leave both the
  // frame register and the stack pointer alone.
  const Case cases[] = {
      Case("LINK A6,#-8").code({0x4E56, 0xFFF8}).r(A6, 0x12345678).r(USP, 0x4000)
          .to_ml(0x3FFC, 0x12345678).to_r(A6, 0x3FFC).to_r(USP, 0x3FF4).cyc(16),
      Case("UNLK A6").code({0x4E5E}).r(A6, 0x3FFC).r(USP, 0x3FF4).ml(0x3FFC, 0x12345678)
          .to_r(A6, 0x12345678).to_r(USP, 0x4000).cyc(12),
      Case("LINK A7,#-8 stores the stack pointer before the push").code({0x4E57, 0xFFF8}).sr(S)
          .r(SSP, 0x3000).r(USP, 0x4000).to_ml(0x2FFC, 0x3000).to_r(SSP, 0x2FF4).cyc(16),
      Case("UNLK A7 loads the stack pointer from the frame").code({0x4E5F}).sr(S).r(SSP, 0x2FFC)
          .ml(0x2FFC, 0x3000).to_r(SSP, 0x3000).cyc(12),
      Case("LINK through an odd stack pointer halts").code({0x4E56, 0xFFF8}).r(A6, 1).r(USP, 0x4001)
          .halts("Address Error: Instruction at 1000 accessing address 3ffdExecution halted"),
      Case("UNLK of an odd frame pointer halts").code({0x4E5E}).r(A6, 0x3FFD).r(USP, 0x3000)
          .halts("Address Error: Instruction at 1000 accessing address 3ffdExecution halted"),
  };
  run_all(cases);
}

TEST_F(Move, Movem) {
  Case all("MOVEM.L D0-D7/A0-A6,-(A7) in supervisor mode");
  // The mask for -(An) is reversed: bit 15 stands for D0 and bit 0 for A7, so 0xFFFE selects
  // everything except A7.
  all.code({0x48E7, 0xFFFE}).sr(S).r(SSP, 0x3000).r(USP, 0x4000);
  // The values 0x100 to 0x10E are all different, so a register stored in the wrong slot is
  // noticed.
  for (int i = 0; i < 15; i++) all.r(i, 0x100 + static_cast<uint32_t>(i));
  // Fifteen longs take 60 bytes, and 0x3000 - 60 = 0x2FC4. D0 ends up at this lowest address and
  // A6 at 0x2FFC.
  for (int i = 0; i < 15; i++) all.to_ml(0x2FC4 + 4 * static_cast<uint32_t>(i), 0x100 + static_cast<uint32_t>(i));
  all.to_r(SSP, 0x2FC4).cyc(8 + 15 * 8);
  run(all);

  // Outside -(An) the mask starts with D0 at bit 0, so 0x0203 is D0, D1 and A1. The mask comes
  // before the address extension words, which moves the PC-relative base to 0x1004: 6(PC) is
  // 0x100A here. Word loads are sign-extended in data registers too. When A0 is both pointer and
  // listed register in (A0)+, the final address 0x2004 replaces the loaded 0xFFFE. Loads cost 4
  // cycles more than stores, 28 against 24 for one long at $2000.L, for the extra operand read
  // that an empty list also makes.
  const Case cases[] = {
      Case("MOVEM.L A0/A1,-(A0) stores A0 as it was").code({0x48E0, 0x00C0}).r(A0, 0x2008).r(A1, 0x1111)
          .to_ml(0x2000, 0x2008).to_ml(0x2004, 0x1111).to_r(A0, 0x2000).cyc(24),
      Case("MOVEM.W D0/D1,-(A0) stores low words").code({0x48A0, 0xC000}).r(A0, 0x2004).r(D0, 0xAAAA0001)
          .r(D1, 0xBBBB0002).to_mw(0x2000, 1).to_mw(0x2002, 2).to_r(A0, 0x2000).cyc(16),
      Case("MOVEM.W (A0)+,D0/A0 sign-extends, A0 ends past the words").code({0x4C98, 0x0101}).r(A0, 0x2000)
          .mw(0x2000, 0x8001).mw(0x2002, 0xFFFE).to_r(D0, 0xFFFF8001).to_r(A0, 0x2004).cyc(20),
      Case("MOVEM.L (A0)+,D0-D1/A1").code({0x4CD8, 0x0203}).r(A0, 0x2000).ml(0x2000, 1).ml(0x2004, 2)
          .ml(0x2008, 3).to_r(D0, 1).to_r(D1, 2).to_r(A1, 3).to_r(A0, 0x200C).cyc(36),
      Case("MOVEM.W D1/A2,(A0)").code({0x4890, 0x0402}).r(A0, 0x2000).r(D1, 0x11112222).r(A2, 0x33334444)
          .to_mw(0x2000, 0x2222).to_mw(0x2002, 0x4444).cyc(16),
      Case("MOVEM.L (A0),D0/D1").code({0x4CD0, 0x0003}).r(A0, 0x2000).ml(0x2000, 5).ml(0x2004, 6)
          .to_r(D0, 5).to_r(D1, 6).cyc(28),
      Case("MOVEM.W 2(A0),D2").code({0x4CA8, 0x0004, 0x0002}).r(A0, 0x2000).mw(0x2002, 0x7FFF)
          .r(D2, 0xFFFFFFFF).to_r(D2, 0x7FFF).cyc(20),
      Case("MOVEM.L D0/D1,2(A0)").code({0x48E8, 0x0003, 0x0002}).r(A0, 0x2000).r(D0, 7).r(D1, 8)
          .to_ml(0x2002, 7).to_ml(0x2006, 8).cyc(28),
      Case("MOVEM.W D0,2(A0,D1.W)").code({0x48B0, 0x0001, 0x1002}).r(A0, 0x2000).r(D1, 2).r(D0, 0x9999)
          .to_mw(0x2004, 0x9999).cyc(18),
      Case("MOVEM.L 2(A0,D3.W),D0/D1").code({0x4CF0, 0x0003, 0x3002}).r(A0, 0x2000).r(D3, 2)
          .ml(0x2004, 9).ml(0x2008, 10).to_r(D0, 9).to_r(D1, 10).cyc(34),
      Case("MOVEM.W D0,$2000.W").code({0x48B8, 0x0001, 0x2000}).r(D0, 3).to_mw(0x2000, 3).cyc(16),
      Case("MOVEM.L $2000.L,D0").code({0x4CF9, 0x0001, 0x0000, 0x2000}).ml(0x2000, 4).to_r(D0, 4).cyc(28),
      Case("MOVEM.L D0,$2000.L").code({0x48F9, 0x0001, 0x0000, 0x2000}).r(D0, 4).to_ml(0x2000, 4).cyc(24),
      Case("MOVEM.W $2000.W,D0").code({0x4CB8, 0x0001, 0x2000}).mw(0x2000, 0x8000).to_r(D0, 0xFFFF8000)
          .cyc(20),
      Case("MOVEM.W 6(PC),D0: relative to the word after the mask").code({0x4CBA, 0x0001, 0x0006})
          .mw(0x100A, 0x0123).to_r(D0, 0x0123).cyc(20),
      Case("MOVEM.L 6(PC,D3.W),D0").code({0x4CFB, 0x0001, 0x3006}).r(D3, 2).ml(0x100C, 0x4567)
          .to_r(D0, 0x4567).cyc(26),
      Case("MOVEM.L (A7)+,D0/D1 pops the user stack").code({0x4CDF, 0x0003}).r(USP, 0x4000)
          .ml(0x4000, 1).ml(0x4004, 2).to_r(D0, 1).to_r(D1, 2).to_r(USP, 0x4008).cyc(28),
      Case("MOVEM with an empty list moves nothing").code({0x4CD8, 0x0000}).r(A0, 0x2000).ml(0x2000, 1)
          .cyc(12),
      Case("MOVEM with an empty list still reads its operand").code({0x4CD8, 0x0000}).r(A0, 0x2001)
          .to_r(A0, 0x2005)
          .halts("Address Error: Instruction at 1000 accessing address 2001Execution halted"),
      Case("MOVEM.W D0,(A0)+ is illegal (by hand)").code({0x4898, 0x0001}).illegal(),
      Case("MOVEM.W -(A0),D0 is illegal (by hand)").code({0x4CA0, 0x0001}).illegal(),
      Case("MOVEM.W D0,2(PC) is illegal (by hand)").code({0x48BA, 0x0001, 0x0002}).illegal(),
      Case("MOVEM.L D0/D1 running off the memory halts").code({0x48F9, 0x0003, 0x00FF, 0xFFFC})
          .r(D0, 0x01020304).r(D1, 5).to_ml(0xFFFFFC, 0x01020304)
          .halts("Bus Error: Instruction at 1000 accessing address 1000000Execution halted"),
  };
  // In the last row the first long fits at 0xFFFFFC and stays written when the second fails at
  // 0x1000000, so stores made before a halt are not undone.
  run_all(cases);
}

}  // namespace
