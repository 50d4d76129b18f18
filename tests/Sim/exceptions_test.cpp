// The exception instructions through the real step: results, messages, flags
// and cycles.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

// Runs single machine instructions through runprog() and compares the halt flag, SR, PC, cycle
// count and error text they leave. step() writes the code words, sets PC, SR, cycles and the error
// stream, then runs; registers must be loaded before the call. It does not reset halt, so a case
// that must not halt after one that did relies on the run itself to clear the flag.
class ExceptionTest : public SimCoreTest {
 protected:
  // Runs the words at 0x1000 as one instruction.
  void step(std::initializer_list<uint16_t> words, uint16_t sr = 0x2000) {
    uint32_t a = 0x1000;
    for (uint16_t w : words) {
      poke16(a, w);
      a += 2;
    }
    PC = OLD_PC = 0x1000;
    SR = sr;
    cycles = 0;
    ErrorStream.Clear();
    runprog();
  }
};

// The 1000 is the load address of step() in hex, so the two must change together.
const char *const AT = " at location 1000. Execution halted";

}  // namespace

TEST_F(ExceptionTest, ChkRaisesOutsideZeroToTheBound) {
  struct Case {
    uint16_t value, bound;
    bool raises;
  } cases[] = {{0xFFFF, 10, true}, {11, 10, true},     {10, 10, false},    {0, 10, false},
               {5, 0x8000, true},  {0, 0x8000, true},  {0x7FFF, 0x7FFF, false}};
  for (const Case &c : cases) {
    // Value and bound count as signed words: 0xFFFF is -1, below zero, and bound 0x8000 is -32768,
    // so even 0 exceeds it. The 0xABCD upper half must not matter: 0xABCD000A against 10 does not
    // raise.
    D[0] = 0xABCD0000u | c.value;
    D[1] = c.bound;
    step({0x4181});  // CHK.W D1,D0
    EXPECT_EQ(halt, c.raises) << c.value << " " << c.bound;
    EXPECT_EQ(PC, 0x1002u);
    if (c.raises) {
      EXPECT_EQ(err(), std::string("CHK exception occurred") + AT);
      EXPECT_EQ(cycles, 0u);
    } else {
      EXPECT_EQ(err(), "");
      EXPECT_EQ(cycles, 10u);
    }
  }
}

TEST_F(ExceptionTest, ChkFlagsFollowTheProcessor) {
  // X kept; N from Dn.W's sign; Z from Dn.W; V and C cleared.
  D[0] = 0xFFFF;
  D[1] = 10;
  // 0x2017 has X, Z, V and C set; -1 leaves 0x2018, which is X and N. The flags change even though
  // this value raises the exception.
  step({0x4181}, 0x2017);
  EXPECT_EQ(SR, 0x2018);
  D[0] = 0;
  step({0x4181}, 0x200B);
  EXPECT_EQ(SR, 0x2004);
  D[0] = 3;
  step({0x41BC, 0x0005}, 0x2007);  // CHK.W #5,D0: 10 + the immediate's 4
  EXPECT_EQ(SR, 0x2000);
  EXPECT_EQ(cycles, 14u);
  EXPECT_EQ(PC, 0x1004u);
}

TEST_F(ExceptionTest, ChkRejectsAnAddressRegisterOperand) {
  step({0x4189});  // CHK.W A1,D0
  EXPECT_TRUE(halt);
  EXPECT_EQ(err(), std::string("Illegal instruction found") + AT);
}

TEST_F(ExceptionTest, IllegalAndTheEmulatorLines) {
  step({0x4AFC});
  EXPECT_EQ(err(), std::string("Illegal instruction found") + AT);
  step({0xA123});
  EXPECT_EQ(err(), std::string("Line 1010 Emulator exception occurred") + AT);
  step({0xF800});
  EXPECT_EQ(err(), std::string("Line 1111 Emulator exception occurred") + AT);
  // Covers the last step alone, since step() zeroes the counter before each run.
  EXPECT_EQ(cycles, 0u);
  EXPECT_TRUE(halt);
}

TEST_F(ExceptionTest, ResetIsPrivileged) {
  step({0x4E70}, 0x0000);
  EXPECT_EQ(err(), std::string("supervisor privilege violation") + AT);
  EXPECT_EQ(cycles, 0u);
  step({0x4E70}, 0x2000);
  EXPECT_FALSE(halt);
  EXPECT_EQ(cycles, 132u);
  EXPECT_EQ(SR, 0x2000);
}

TEST_F(ExceptionTest, StopLoadsSrAndHalts) {
  step({0x4E72, 0x2700});
  EXPECT_EQ(SR, 0x2700);
  EXPECT_EQ(err(), std::string("STOP instruction executed") + AT);
  EXPECT_EQ(cycles, 4u);
  EXPECT_EQ(PC, 0x1004u);

  step({0x4E72, 0x0700});  // leaves supervisor mode
  EXPECT_EQ(SR, 0x0700);
  EXPECT_EQ(err(), std::string("supervisor privilege violation") + AT);

  step({0x4E72, 0x2700}, 0x0015);  // user mode: SR unchanged
  EXPECT_EQ(SR, 0x0015);
  EXPECT_EQ(PC, 0x1004u);
  EXPECT_EQ(cycles, 4u);
  EXPECT_EQ(err(), std::string("supervisor privilege violation") + AT);
}

TEST_F(ExceptionTest, StopWithTraceSetKeepsT) {
  // 0xA000 is T plus S, while the operand 0x2000 has T clear. Both messages are expected back to
  // back, with no separator.
  step({0x4E72, 0x2000}, 0xA000);
  EXPECT_EQ(SR, 0xA000);
  EXPECT_EQ(err(), std::string("Trace exception occurred") + AT + "TRACE exception occurred" + AT);
}

TEST_F(ExceptionTest, TrapvOnlyWithV) {
  step({0x4E76}, 0x2002);
  EXPECT_EQ(err(), std::string("TRAPV exception occurred") + AT);
  EXPECT_EQ(cycles, 0u);
  // 0x201D sets X, N, Z and C but not V.
  step({0x4E76}, 0x201D);
  EXPECT_FALSE(halt);
  EXPECT_EQ(cycles, 4u);
}

TEST_F(ExceptionTest, TrapOtherThanFifteen) {
  for (uint16_t v = 0; v < 15; v++) {
    // The OR yields an int, and the braces reject a narrowing conversion without the cast.
    step({static_cast<uint16_t>(0x4E40 | v)});
    EXPECT_EQ(err(), std::string("TRAP exception occurred") + AT) << v;
  }
  D[0] = 21;  // TRAP #15 task 21 does nothing
  step({0x4E4F});
  EXPECT_FALSE(halt);
  EXPECT_EQ(err(), "");
  EXPECT_EQ(cycles, 0u);
}
