// A subroutine whose label stands alone after an odd-length string: the
// label takes the even address of its first instruction, so the branch to
// it runs instead of stopping on an address error.
#include <gtest/gtest.h>

#include "assembled_program.h"

namespace {

class LoneLabelRun : public AssembledProgramTest {
 protected:
  // Runs to the program's end by TRAP #15 task 9.
  void runToHalt() {
    run();
    EXPECT_TRUE(halt);
    EXPECT_EQ(err(), "Simulation Halted via Trap #9");
  }
};

TEST_F(LoneLabelRun, SubroutineAfterOddStringIsReached) {
  ASSERT_NO_FATAL_FAILURE(load("        ORG     $1000\n"
                               "START   BSR     SUB\n"
                               "        MOVE.B  D0,D1\n"
                               "        MOVE.B  #9,D0\n"
                               "        TRAP    #15\n"
                               "MSG     DC.B    'HI!',0,1\n"
                               "SUB\n"
                               "* prints nothing, returns a blank\n"
                               "        MOVE.B  #' ',D0\n"
                               "        RTS\n"
                               "        END     START\n"));
  runToHalt();
  EXPECT_EQ(D[1] & 0xFF, 0x20u);
  EXPECT_EQ(mem[0x100C], 'H');
  EXPECT_EQ(mem[0x1010], 1);
}

// The same with the subroutines' first instructions made by a macro call:
// one label stands alone before the call, one is on the call's line.
TEST_F(LoneLabelRun, SubroutinesThatBeginWithAMacroCallAreReached) {
  ASSERT_NO_FATAL_FAILURE(load("BLANK   MACRO\n"
                               "        MOVE.B  #' ',\\1\n"
                               "        ENDM\n"
                               "        ORG     $1000\n"
                               "START   BSR     SUB\n"
                               "        BSR     SUB2\n"
                               "        MOVE.B  #9,D0\n"
                               "        TRAP    #15\n"
                               "MSG     DC.B    'HI!',0,1\n"
                               "SUB\n"
                               "        BLANK   D1\n"
                               "        RTS\n"
                               "MSG2    DC.B    'X'\n"
                               "SUB2    BLANK   D2\n"
                               "        RTS\n"
                               "        END     START\n"));
  runToHalt();
  EXPECT_EQ(D[1] & 0xFF, 0x20u);
  EXPECT_EQ(D[2] & 0xFF, 0x20u);
}

}  // namespace
