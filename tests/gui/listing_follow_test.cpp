// The listing pane follows the program counter onto the instruction's line,
// over the warning and error lines the assembler writes before it.
#include "SimulatorTest.h"

TEST_F(SimulatorTest, TraceLandsOnTheInstructionNotOnItsLabelOrWarning)
{
    Program("        ORG     $1000\n"
            "START:  NOP\n"
            "THERE:\n"
            "        ADD.L   #'ABCDE',D6\n"
            "        NOP\n"
            "        MOVE.B  #9,D0\n"
            "        TRAP    #15\n"
            "        END     START\n");
    EnterSimulator();
    const int add = LineOf("00001002");
    ASSERT_GT(add, 1);
    ASSERT_EQ(listing[add - 1].compare(0, 5, "Line "), 0) << "the warning sits before the instruction";
    ASSERT_EQ(listing[add - 2].substr(40), "THERE:");
    Tool(Frame::idToolbarTrace);
    ASSERT_EQ(frame->TextCtrlPC->GetValue(), "00001002");
    EXPECT_EQ(frame->ListBox1->GetSelection(), add) << ToCore(frame->ListBox1->GetStringSelection());
    Tool(Frame::idToolbarTrace);
    EXPECT_EQ(frame->ListBox1->GetSelection(), LineOf("00001008"));
}
