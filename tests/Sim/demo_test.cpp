// Programs assembled by this project's assembler, loaded from their S-record
// file and run on the core.
#include <gtest/gtest.h>

#include "assembled_program.h"

namespace {

// Adds nothing to the fixture; its name becomes the suite name of the tests below.
class AssembledProgram : public AssembledProgramTest {};

}  // namespace

// The loop adds 10, 9, ... 1 into D1, giving 55, and ends when D0 reaches 0.
TEST_F(AssembledProgram, ReachesAKnownRegisterState) {
  // A failed ASSERT inside load() only returns from load(); this wrapper makes it end the test
  // too.
  ASSERT_NO_FATAL_FAILURE(load("        ORG     $2000\n"
       "START   MOVEQ   #10,D0\n"
       "        MOVEQ   #0,D1\n"
       "LOOP    ADD.L   D0,D1\n"
       "        SUBQ.L  #1,D0\n"
       "        BNE     LOOP\n"
       "        LEA     DATA,A0\n"
       "        MOVE.W  (A0)+,D2\n"
       "        MOVE.L  D1,(A0)\n"
       "        STOP    #$2700\n"
       "DATA    DC.W    $1234\n"
       "        DS.L    1\n"
       "        END     START\n"));
  EXPECT_EQ(PC, 0x2000u);
  run();
  // run() also returns when its step limit is used up, so the halt has to be checked.
  EXPECT_TRUE(halt);
  EXPECT_NE(err().find("STOP instruction executed at location"), std::string::npos) << err();
  EXPECT_EQ(D[0], 0u);
  EXPECT_EQ(D[1], 55u);
  EXPECT_EQ(D[2], 0x1234u);
  // STOP puts its operand into SR.
  EXPECT_EQ(SR, 0x2700);
  // The word read through (A0)+ moved A0 on by 2, so DATA lies 2 below it. The sum is stored
  // big-endian at A0, its low byte 55 at A0 + 3.
  const uint32_t data = A[0] - 2;
  EXPECT_EQ(mem[data], 0x12);
  EXPECT_EQ(mem[A[0] + 3], 55);
}

TEST_F(AssembledProgram, DemoRunsToItsFirstReadAndOn) {
  ASSERT_NO_FATAL_FAILURE(load(readWholeFile(VORLANE_SOURCE_DIR "/examples/demo.X68")));
  run();
  ASSERT_TRUE(frame.waitingText) << err();
  // Each row shows n, its square and n in binary: 5, 25, 101.
  EXPECT_EQ(OutStream.str(),
            "TRAP #15 demo: text, numbers, input and graphics\r\n"
            "   1     1   1\r\n"
            "   2     4   10\r\n"
            "   3     9   11\r\n"
            "   4    16   100\r\n"
            "   5    25   101\r\n"
            "Enter a number: ");
  const std::vector<std::string> drawing = {
      "setLineColor(0000FF)", "setFillColor(0000FF)", "rectangle(400,20,500,100)", "setLineColor(FF0000)",
      "setFillColor(FF0000)", "ellipse(520,20,620,100)", "drawText(Box and ellipse,400,110)", "RefreshOutput",
      "ReadText(number)"};
  EXPECT_EQ(frame.calls, drawing);

  // The user types 21 and Enter.
  OutStream.Clear();
  *frame.inNum = 21;
  // run() takes no step while this flag is set.
  frame.waitingText = false;
  run();
  ASSERT_TRUE(frame.waitingText);
  EXPECT_EQ(frame.inNum, nullptr);
  // The hexadecimal value is that of the typed number: 21 is $15, while 42 would be $2A.
  EXPECT_EQ(OutStream.str(), "Twice that is 42, it is $15\r\nYour name: ");

  OutStream.Clear();
  std::strcpy(frame.str, "Ada");
  *frame.size = 3;
  frame.waitingText = false;
  run();
  EXPECT_TRUE(halt);
  EXPECT_EQ(err(), "Simulation Halted via Trap #9");
  EXPECT_EQ(OutStream.str(), "Hello, Ada\r\n");
}
