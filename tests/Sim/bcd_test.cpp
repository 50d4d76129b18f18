// Packed decimal add, subtract and negate with extend. Flags follow the 68000:
// C and X the decimal carry, N the result's top bit, V set when the decimal
// correction changed the sign, Z only ever cleared.
#include "isa_table.h"

namespace {

using namespace isa;

class Bcd : public Table {};

TEST_F(Bcd, Registers) {
  run_all({
      {"ABCD D0,D1: 45+38", {0xC300}, {{D0, 0x45}, {D1, 0xABCDEF38}}, Z, {},
       {{D1, 0xABCDEF83}}, N | V, {}, 6},
      {"ABCD D0,D1: 01+99 carries, Z stays set", {0xC300}, {{D0, 0x01}, {D1, 0x99}}, Z, {},
       {{D1, 0x00}}, X | Z | C, {}, 6},
      {"ABCD D0,D1: 01+99 with Z clear leaves it clear", {0xC300}, {{D0, 0x01}, {D1, 0x99}}, 0,
       {}, {{D1, 0x00}}, X | C, {}, 6},
      {"ABCD D0,D1: X adds in", {0xC300}, {{D0, 0x19}, {D1, 0x22}}, X, {}, {{D1, 0x42}}, 0, {},
       6},
      {"ABCD D0,D1: non-decimal digits 0F+0F", {0xC300}, {{D0, 0x0F}, {D1, 0x0F}}, 0, {},
       {{D1, 0x24}}, 0, {}, 6},
      {"ABCD D0,D1: non-decimal digits 4D+4D+X carry out", {0xC300}, {{D0, 0x4D}, {D1, 0x4D}},
       X, {}, {{D1, 0x01}}, X | C, {}, 6},
      {"SBCD D0,D1: 00-01 borrows", {0x8300}, {{D0, 0x01}, {D1, 0x00}}, 0, {}, {{D1, 0x99}},
       X | N | C, {}, 6},
      {"SBCD D2,D3: 50-25-X", {0x8702}, {{D2, 0x25}, {D3, 0x50}}, X | Z, {}, {{D3, 0x24}}, 0, {},
       6},
      {"NBCD D0: 00 without X stays 00", {0x4800}, {{D0, 0}}, Z | N | V, {}, {}, Z, {}, 6},
      {"NBCD D0: 00 with X gives 99", {0x4800}, {{D0, 0}}, X, {}, {{D0, 0x99}}, X | N | C, {}, 6},
      {"NBCD D0: 01 gives 99", {0x4800}, {{D0, 0x01}}, 0, {}, {{D0, 0x99}}, X | N | C, {}, 6},
      {"NBCD D0: 99 gives 01", {0x4800}, {{D0, 0x99}}, 0, {}, {{D0, 0x01}}, X | C, {}, 6},
  });
}

TEST_F(Bcd, Memory) {
  run_all({
      {"ABCD -(A0),-(A1)", {0xC308}, {{A0, 0x2001}, {A1, 0x2011}}, 0,
       {{0x2000, {0x19}}, {0x2010, {0x22}}}, {{A0, 0x2000}, {A1, 0x2010}}, 0,
       {{0x2010, {0x41}}}, 18},
      {"ABCD -(A0),-(A0) takes two successive bytes", {0xC108}, {{A0, 0x2002}}, 0,
       {{0x2000, {0x12, 0x34}}}, {{A0, 0x2000}}, 0, {{0x2000, {0x46, 0x34}}}, 18},
      {"ABCD -(A7),-(A7) keeps the stack word-aligned", {0xCF0F}, {{USP, 0x2004}}, 0,
       {{0x2000, {0x12, 0xEE, 0x34, 0xEE}}}, {{USP, 0x2000}}, 0,
       {{0x2000, {0x46, 0xEE, 0x34, 0xEE}}}, 18},
      {"SBCD -(A0),-(A1) beyond the memory halts", {0x8308}, {{A0, 0x1000001}, {A1, 0x2011}}, 0,
       {{0x2010, {0x22}}}, {{A0, 0x1000000}}, 0, {{0x2010, {0x22}}}, 0,
       "Bus Error: Instruction at 1000 accessing address 1000000Execution halted"},
      {"NBCD (A0)", {0x4810}, {{A0, 0x2000}}, 0, {{0x2000, {0x25}}}, {}, X | V | C,
       {{0x2000, {0x75}}}, 8 + 4},
      {"NBCD A0 is not a 68000 instruction", {0x4808}, {}, 0, {}, {}, 0, {}, 0,
       "Illegal instruction found at location 1000. Execution halted"},
  });
}

// A four-digit add through memory, low byte first: Z stays set only when every byte is 0.
TEST_F(Bcd, MultiPrecisionZ) {
  // Run both steps: 0150 + 0850 = 1000, carry between the bytes, Z cleared by the top byte.
  clear_state();
  std::fill(mem.begin(), mem.end(), 0xFF);
  poke16(CODE_AT, 0xC308);
  poke16(CODE_AT + 2, 0xC308);
  poke16(0x2000, 0x0150);
  poke16(0x2010, 0x0850);
  A[0] = 0x2002;
  A[1] = 0x2012;
  SR = Z;
  PC = OLD_PC = CODE_AT;
  runprog();
  EXPECT_EQ(SR, X | Z | C);  // low byte 50+50 = 00, carry
  runprog();
  EXPECT_EQ(mem[0x2010], 0x10);
  EXPECT_EQ(mem[0x2011], 0x00);
  EXPECT_EQ(SR, 0);
  EXPECT_EQ(cycles, 36u);
}

}  // namespace
