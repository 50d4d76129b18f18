// Multiply, divide, negate, clear, test, extend and compare.
#include "CODE.h"
#include "isa_table.h"

namespace {

using namespace isa;

// Checks arithmetic and compare instructions, together with the functions that compute how long a
// divide takes. The DivideTiming tests call those functions directly, without a machine. The
// MulDiv tests run rows through the simulator, and their divide rows expect the same counts again
// plus the cost of fetching the operand. A change in the divide timing therefore shows up in both
// places.
const char *const DIV0 = "Divide by zero occurred at location 1000. Execution halted";
const char *const ILLEGAL_AT = "Illegal instruction found at location 1000. Execution halted";

class MulDiv : public Table {};

TEST(DivideTiming, Unsigned) {
  EXPECT_EQ(getDivu68kCycles(0, 1), 136);       // every pass adds 2
  EXPECT_EQ(getDivu68kCycles(0xFFFF, 1), 106);  // every pass subtracts
  // The quotient 3 has one set bit above bit 0, which saves 2 cycles against the 136 of a zero
  // quotient. Bit 0 makes no difference, so 0xFFFF saves 15 times 2.
  EXPECT_EQ(getDivu68kCycles(10, 3), 134);
  EXPECT_EQ(getDivu68kCycles(0x10000, 1), 10);  // overflow
  // The quotient needs more than 16 bits whenever the upper word of the dividend is at least the
  // divisor, here 0xFFFF against 0xFFFF.
  EXPECT_EQ(getDivu68kCycles(0xFFFFFFFF, 0xFFFF), 10);
  EXPECT_EQ(getDivu68kCycles(1234, 0), 0);
}

// The time depends on the signs and on the set bits of the quotient's magnitude. 7/-2 and -7/2
// both have magnitude 3 yet differ by 4 cycles. 32767/1 has 14 set bits above bit 0 and takes 28
// cycles less than 1/1.
TEST(DivideTiming, Signed) {
  EXPECT_EQ(getDivs68kCycles(1, 1), 150);
  EXPECT_EQ(getDivs68kCycles(7, -2), 150);
  EXPECT_EQ(getDivs68kCycles(-7, 2), 154);
  EXPECT_EQ(getDivs68kCycles(-3, 5), 156);
  EXPECT_EQ(getDivs68kCycles(32767, 1), 122);
  EXPECT_EQ(getDivs68kCycles(0, -1), 152);
  // The lowest 32-bit value is written as a difference because 2147483648 does not fit in an int.
  EXPECT_EQ(getDivs68kCycles(-2147483647 - 1, -1), 18);  // overflow, negative dividend
  EXPECT_EQ(getDivs68kCycles(0x10000, 1), 16);           // overflow, positive dividend
  EXPECT_EQ(getDivs68kCycles(5, 0), 0);
}

// The remainder goes to the upper word and the quotient to the lower, so 10/3 gives 0x00010003.
// Overflow sets N and V and leaves D0 alone. Division by zero changes neither D0 nor the flags and
// counts just the operand fetch.
TEST_F(MulDiv, Divide) {
  // Signed quotients round toward zero: -7/2 is -3 with remainder -1, stored as 0xFFFFFFFD.
  // 0x8000/1 passes the early overflow check, since the upper word is 0, but 32768 is too large
  // for a signed word, hence 148 cycles and not 16. In the last row the divisor is zero because
  // its low word is, whatever the upper word holds.
  run_all({
      {"DIVU.W #3,D0: 10/3", {0x80FC, 3}, {{D0, 10}}, X | V | C, {},
       {{D0, 0x00010003}}, X, {}, 134 + 4},
      {"DIVU.W #1,D0 overflow: N and V set, Z and C cleared", {0x80FC, 1}, {{D0, 0x10000}},
       X | Z | C, {}, {}, X | N | V, {}, 10 + 4},
      {"DIVU.W D1,D0 0/1", {0x80C1}, {{D0, 0}, {D1, 1}}, N, {}, {}, Z, {}, 136},
      {"DIVU.W D1,D0 0xFFFF/1: N from quotient bit 15", {0x80C1}, {{D0, 0xFFFF}, {D1, 1}}, 0, {},
       {{D0, 0x0000FFFF}}, N, {}, 106},
      {"DIVU.W D1,D0 uses the low word of D1", {0x80C1}, {{D0, 10}, {D1, 0x00050003}}, 0, {},
       {{D0, 0x00010003}}, 0, {}, 134},
      {"DIVU.W (A0),D0", {0x80D0}, {{D0, 10}, {A0, 0x2000}}, 0, {{0x2000, {0x00, 0x03}}},
       {{D0, 0x00010003}}, 0, {}, 134 + 4},
      {"DIVU.W D1,D0 by zero", {0x80C1}, {{D0, 5}, {D1, 0}}, N | C, {}, {}, N | C, {}, 0, DIV0},
      {"DIVU.W #0,D0 by zero costs the immediate", {0x80FC, 0}, {{D0, 5}}, 0, {}, {}, 0, {}, 4,
       DIV0},

      {"DIVS.W #-2,D0: 7/-2", {0x81FC, 0xFFFE}, {{D0, 7}}, 0, {}, {{D0, 0x0001FFFD}}, N, {},
       150 + 4},
      {"DIVS.W #2,D0: -7/2, remainder takes the dividend's sign", {0x81FC, 2},
       {{D0, 0xFFFFFFF9}}, 0, {}, {{D0, 0xFFFFFFFD}}, N, {}, 154 + 4},
      {"DIVS.W #-1,D0: 0x80000000/-1 overflows", {0x81FC, 0xFFFF}, {{D0, 0x80000000}}, X | Z | C,
       {}, {}, X | N | V, {}, 18 + 4},
      {"DIVS.W #5,D0: -3/5 gives quotient 0, N clear", {0x81FC, 5}, {{D0, 0xFFFFFFFD}}, N, {},
       {{D0, 0xFFFD0000}}, Z, {}, 156 + 4},
      {"DIVS.W D1,D0: 0x8000/1 overflows after the loop", {0x81C1}, {{D0, 0x8000}, {D1, 1}}, 0,
       {}, {}, N | V, {}, 148},
      {"DIVS.W D1,D0: 32767/1", {0x81C1}, {{D0, 32767}, {D1, 1}}, 0, {}, {{D0, 0x7FFF}}, 0, {},
       122},
      {"DIVS.W D1,D0: 0/-1", {0x81C1}, {{D0, 0}, {D1, 0xFFFF}}, N | V | C, {}, {}, Z, {}, 152},
      {"DIVS.W D1,D0 by zero", {0x81C1}, {{D0, 0x80000000}, {D1, 0xFFFF0000}}, 0, {}, {}, 0, {},
       0, DIV0},
  });
}

TEST_F(MulDiv, Multiply) {
  // MULU takes 38 cycles plus 2 for each set bit of the source, so 3 costs 42. MULS counts changes
  // between neighbouring bits instead, with a 0 added below bit 0: $5555 has 16 changes and takes
  // 70, while $FFFF and $8000 have one and take 40. N follows bit 31 of the product, so 0x0000AAAA
  // leaves it clear.
  run_all({
      {"MULU.W #$FFFF,D0: 16 ones", {0xC0FC, 0xFFFF}, {{D0, 0xFFFF}}, V | C, {},
       {{D0, 0xFFFE0001}}, N, {}, 70 + 4},
      {"MULU.W D1,D0 by 0", {0xC0C1}, {{D0, 0x12345678}, {D1, 0}}, N, {}, {{D0, 0}}, Z, {}, 38},
      {"MULU.W D1,D0 takes low words", {0xC0C1}, {{D0, 0xABCD0002}, {D1, 0x99990003}}, X, {},
       {{D0, 6}}, X, {}, 38 + 2 * 2},
      {"MULS.W #$5555,D0: 16 bit changes", {0xC1FC, 0x5555}, {{D0, 2}}, 0, {}, {{D0, 0xAAAA}}, 0,
       {}, 70 + 4},
      {"MULS.W #-1,D0: one change, V cleared", {0xC1FC, 0xFFFF}, {{D0, 3}}, X | V | C, {},
       {{D0, 0xFFFFFFFD}}, X | N, {}, 40 + 4},
      {"MULS.W D1,D0: -32768 squared", {0xC1C1}, {{D0, 0x8000}, {D1, 0x8000}}, 0, {},
       {{D0, 0x40000000}}, 0, {}, 40},
      {"MULS.W (A0)+,D2", {0xC5D8}, {{D2, 0xFFFFFFFD}, {A0, 0x2000}}, 0, {{0x2000, {0, 2}}},
       {{D2, 0xFFFFFFFA}, {A0, 0x2002}}, N, {}, 42 + 4},
  });
}

// NEGX can clear Z but does not set it, so that Z covers a whole multi-word number; hence a zero
// result is tried with Z set and with Z clear.
TEST_F(MulDiv, NegateClearTestExtend) {
  // The odd CLR.W row lists no memory afterwards, yet a stray write would still be caught because
  // run() compares all of 0x2000 to 0x2FFF. EXT.W looks at the low word alone, so 0xFFFF0000 sets
  // Z.
  run_all({
      {"NEG.B D0 of $80", {0x4400}, {{D0, 0x12345680}}, 0, {}, {}, X | N | V | C, {}, 4},
      {"NEG.L D0 of 0", {0x4480}, {{D0, 0}}, X | N | C, {}, {}, Z, {}, 6},
      {"NEG.W (A0)", {0x4450}, {{A0, 0x2000}}, 0, {{0x2000, {0x00, 0x01}}}, {}, X | N | C,
       {{0x2000, {0xFF, 0xFF}}}, 8 + 4},
      {"NEGX.L D0 of 0 with X", {0x4080}, {{D0, 0}}, X | Z, {}, {{D0, 0xFFFFFFFF}}, X | N | C, {},
       6},
      {"NEGX.B D0 of 0 keeps Z set", {0x4000}, {{D0, 0}}, Z | C, {}, {}, Z, {}, 4},
      {"NEGX.B D0 of 0 keeps Z clear", {0x4000}, {{D0, 0}}, 0, {}, {}, 0, {}, 4},
      {"CLR.L D0", {0x4280}, {{D0, 0xFFFFFFFF}}, X | N | V | C, {}, {{D0, 0}}, X | Z, {}, 6},
      {"CLR.B (A0)", {0x4210}, {{A0, 0x2000}}, 0, {{0x2000, {0x55, 0x66}}}, {}, Z,
       {{0x2000, {0x00, 0x66}}}, 8 + 4},
      {"CLR.W (A0) at an odd address reads first and writes nothing", {0x4250}, {{A0, 0x2001}}, 0,
       {{0x2000, {0x55, 0x66, 0x77}}}, {}, 0, {},
       4, "Address Error: Instruction at 1000 accessing address 2001Execution halted"},
      {"CLR with size field 11", {0x42C0}, {{D0, 5}}, 0, {}, {}, 0, {}, 0, ILLEGAL_AT},
      {"TST.B D0", {0x4A00}, {{D0, 0x80}}, X | V | C, {}, {}, X | N, {}, 4},
      {"TST.L (A0)", {0x4A90}, {{A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 0}}}, {}, Z, {}, 4 + 8},
      {"TST.W A0 is not a 68000 instruction", {0x4A48}, {}, 0, {}, {}, 0, {}, 0, ILLEGAL_AT},
      {"EXT.W D0", {0x4880}, {{D0, 0x123456F0}}, V | C, {}, {{D0, 0x1234FFF0}}, N, {}, 4},
      {"EXT.L D0", {0x48C0}, {{D0, 0x0000FFF0}}, 0, {}, {{D0, 0xFFFFFFF0}}, N, {}, 4},
      {"EXT.W D0 to a zero word", {0x4880}, {{D0, 0xFFFF0000}}, 0, {}, {}, Z, {}, 4},
  });
}

// Compares subtract the source from the destination, set N, Z, V and C and leave X alone. CMPA
// works on 32 bits even for a word source, so $FFFF equals 0xFFFFFFFF.
TEST_F(MulDiv, Compare) {
  // CMPM reads the source first: with A0 twice it computes $34 - $12, which sets no flags, whereas
  // the reverse would set N and C. Bytes through A7 come from 0x2000 and 0x2002, skipping the $AA.
  // In the halting row A0 has already advanced to 0x2003, while A1 has not moved.
  run_all({
      {"CMP.B D1,D0 borrows", {0xB001}, {{D0, 0x10}, {D1, 0x20}}, X, {}, {}, X | N | C, {}, 4},
      {"CMP.W D1,D0 overflows", {0xB041}, {{D0, 0x8000}, {D1, 1}}, 0, {}, {}, V, {}, 4},
      {"CMP.L (A0),D0 equal", {0xB090}, {{D0, 1}, {A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 1}}}, {},
       Z, {}, 6 + 8},
      {"CMP.B A0,D0 is not a 68000 instruction", {0xB008}, {}, 0, {}, {}, 0, {}, 0, ILLEGAL_AT},
      {"CMPA.W #$FFFF,A0 sign-extends", {0xB0FC, 0xFFFF}, {{A0, 0xFFFFFFFF}}, 0, {}, {}, Z, {},
       6 + 4},
      {"CMPA.L D0,A1", {0xB3C0}, {{D0, 0x2000}, {A1, 0x1000}}, 0, {}, {}, N | C, {}, 6},
      {"CMPI.B #5,D0", {0x0C00, 5}, {{D0, 0x105}}, 0, {}, {}, Z, {}, 8},
      {"CMPI.L #$12345678,D0", {0x0C80, 0x1234, 0x5678}, {{D0, 0x12345678}}, 0, {}, {}, Z, {},
       14},
      {"CMPI.W #$1234,(A0)", {0x0C50, 0x1234}, {{A0, 0x2000}}, Z, {{0x2000, {0x12, 0x35}}}, {}, 0,
       {}, 8 + 4},
      {"CMPI.L #1,(A0)", {0x0C90, 0, 1}, {{A0, 0x2000}}, 0, {{0x2000, {0, 0, 0, 0}}}, {}, N | C,
       {}, 12 + 8},
      {"CMPI.W #1,A0 is not a 68000 instruction", {0x0C48, 1}, {}, 0, {}, {}, 0, {}, 0,
       ILLEGAL_AT, CODE_AT + 4},
      {"CMPM.B (A0)+,(A0)+ compares two successive bytes", {0xB108}, {{A0, 0x2000}}, Z,
       {{0x2000, {0x12, 0x34}}}, {{A0, 0x2002}}, 0, {}, 12},
      {"CMPM.B (A7)+,(A7)+ steps A7 by 2 each", {0xBF0F}, {{USP, 0x2000}}, 0,
       {{0x2000, {0x12, 0xAA, 0x12, 0xBB}}}, {{USP, 0x2004}}, Z, {}, 12},
      {"CMPM.B (A7)+,(A7)+ in supervisor mode uses SSP", {0xBF0F}, {{USP, 0x2100}, {SSP, 0x2000}},
       S, {{0x2000, {0x12, 0xAA, 0x13, 0xBB}}}, {{SSP, 0x2004}}, S, {}, 12},
      {"CMPM.L (A1)+,(A2)+", {0xB589}, {{A1, 0x2000}, {A2, 0x2010}}, N,
       {{0x2000, {0, 0, 0, 1}}, {0x2010, {0, 0, 0, 2}}}, {{A1, 0x2004}, {A2, 0x2014}}, 0, {}, 20},
      {"CMPM.W (A0)+,(A1)+ at an odd address halts", {0xB348}, {{A0, 0x2001}, {A1, 0x2010}}, 0,
       {}, {{A0, 0x2003}}, 0, {}, 0,
       "Address Error: Instruction at 1000 accessing address 2001Execution halted"},
  });
}

}  // namespace
