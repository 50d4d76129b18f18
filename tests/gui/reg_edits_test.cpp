// Register edits typed with real keys reach the core: Clear Cycles takes them
// in before it rewrites the boxes, and an A7 typed in the same pause as a
// change of the S bit goes to the stack pointer of the mode the user set.
#include "SimPaneTest.h"

#include "OutWindow.h"
#include "SimRun.h"

namespace {

const char* const PROGRAM =
    "        ORG     $1000\n"
    "START   NOP\n"
    "        NOP\n"
    "        NOP\n"
    "        NOP\n"
    "        NOP\n"
    "        NOP\n"
    "        END     START\n";

class RegEditsTest : public LoadedTest {
protected:
    void SetUp() override
    {
        LoadedTest::SetUp();
    }
    void Start(const char* program)
    {
        Load(program);
        frame->Notebook2->ChangeSelection(0);  // "Registers"
        PumpEvents(100);
        // A first click makes the window the one that takes the keys.
        Click(frame->TextCtrlD7);
    }

    void Click(wxWindow* w)
    {
        sim.MouseMove(w->GetScreenRect().GetPosition() + wxPoint(8, w->GetSize().y / 2));
        PumpEvents(60);
        sim.MouseClick();
        PumpEvents(500);  // no double click with the next one
    }
    // Real keys typed over the box from digit `sel` on.
    void TypeInto(wxTextCtrl* box, int sel, const char* keys)
    {
        box->SetFocus();
        PumpEvents(30);
        box->SetSelection(sel, sel + 1);
        sim.Text(keys);
        PumpEvents(150);
    }
    void Tool(long id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
        PumpEvents(50);
    }
    std::string Regs()
    {
        return "A7=" + Text(frame->TextCtrlA7) + " US=" + Text(frame->TextCtrlUS) + " SS=" + Text(frame->TextCtrlSS) +
               " SR=" + Text(frame->TextCtrlSR);
    }

    wxUIActionSimulator sim;
};

}  // namespace

TEST_F(RegEditsTest, ClearCyclesKeepsTheEditsTyped)
{
    Start(PROGRAM);
    Trace();
    ASSERT_NE(cycles, 0u);
    TypeInto(frame->TextCtrlD1, 0, "12345678");
    TypeInto(frame->TextCtrlA3, 4, "beef");
    TypeInto(frame->TextCtrlSR, 15, "1");  // the carry
    ASSERT_EQ(Text(frame->TextCtrlD1), "12345678");
    Click(frame->Button1);  // "Clear Cycles"
    EXPECT_EQ(cycles, 0u);
    EXPECT_EQ(ToCore(frame->StaticText21->GetLabel()), std::string(19, ' ') + "0");
    EXPECT_EQ(Text(frame->TextCtrlD1), "12345678");
    EXPECT_EQ(Text(frame->TextCtrlA3), "0000BEEF");
    EXPECT_EQ(Text(frame->TextCtrlSR), "0010000000000001");
    EXPECT_EQ(D[1], 0x12345678u) << "in the core, as a step would take it";
    // And the next step goes on with them.
    Trace();
    EXPECT_EQ(Text(frame->TextCtrlD1), "12345678");
    EXPECT_EQ(A[3], 0xBEEFu);
    EXPECT_EQ(Text(frame->TextCtrlPC), "00001004");
    // Without edits Clear Cycles changes no register.
    const uint32_t d0 = D[0], pc = PC;
    Click(frame->Button1);
    EXPECT_EQ(D[0], d0);
    EXPECT_EQ(PC, pc);
    EXPECT_EQ(Text(frame->TextCtrlPC), "00001004");
}

TEST_F(RegEditsTest, AnA7TypedWithTheSBitGoesToTheModeSet)
{
    Start(PROGRAM);
    // The reset leaves the supervisor mode: A7 = SS = 01000000, US = 00FF0000.
    struct Step {
        const char* name;
        bool rewind;     // from the reset state
        const char* s;   // the S bit typed, or null
        const char* a7;  // A7 typed, or null
        const char* after;
    };
    const Step steps[] = {
        {"S cleared, A7 typed", true, "0", "0A000000",
         "A7=0A000000 US=0A000000 SS=01000000 SR=0000000000000000"},
        {"then S set, A7 typed", false, "1", "00E00000",
         "A7=00E00000 US=0A000000 SS=00E00000 SR=0010000000000000"},
        {"S cleared alone: A7 is the user stack pointer", true, "0", nullptr,
         "A7=00FF0000 US=00FF0000 SS=01000000 SR=0000000000000000"},
        {"A7 typed alone", true, nullptr, "00F00000", "A7=00F00000 US=00FF0000 SS=00F00000 SR=0010000000000000"},
    };
    for (const Step& s : steps) {
        if (s.rewind)
            Tool(Frame::idToolbarRewind);
        ASSERT_TRUE(!s.rewind || Regs() == "A7=01000000 US=00FF0000 SS=01000000 SR=0010000000000000") << Regs();
        if (s.s)
            TypeInto(frame->TextCtrlSR, 2, s.s);  // bit 13
        if (s.a7)
            TypeInto(frame->TextCtrlA7, 0, s.a7);
        Trace();
        EXPECT_EQ(Regs(), s.after) << s.name;
    }
}

TEST_F(RegEditsTest, ClearCyclesDuringARunLeavesTheProgramsRegisters)
{
    Start("        ORG     $1000\n"
          "START   MOVE.L  #$55,D3\n"
          "        LEA     $2000,A1\n"
          "        MOVE.B  #2,D0\n"
          "        TRAP    #15\n"
          "        MOVE.B  #9,D0\n"
          "        TRAP    #15\n"
          "        END     START\n");
    Tool(Frame::idToolbarRun);
    for (int waited = 0; waited < 2000 && !frame->OutWindowData->WaitingText; waited += 10)
        PumpEvents(10);
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    // The boxes still show the registers from before the run.
    Click(frame->Button1);
    EXPECT_EQ(D[3], 0x55u);
    frame->Panel4->SetFocus();
    PumpEvents(50);
    sim.Char(WXK_RETURN);
    for (int waited = 0; waited < 2000 && running; waited += 10)
        PumpEvents(10);
    EXPECT_EQ(Text(frame->TextCtrlD3), "00000055");
}

TEST_F(RegEditsTest, AReadEndedByAKeyKeepsTheEditsTyped)
{
    // A read that Trace started: the key that ends it refreshes the pane, and
    // what was typed into the boxes meanwhile goes into the core first. The
    // register the read writes is the read's.
    struct Case {
        const char* name;
        int task;
        const char* keys;
        uint32_t d1;  // the count of a line read, the byte of a key read
    };
    const Case cases[] = {{"line read", 2, "ab\r", 2}, {"key read", 5, "x", 'x'}};
    for (const Case& c : cases) {
        frame->Notebook1->SetSelection(0);  // coming back loads afresh
        PumpEvents(50);
        Start((std::string("        ORG     $1000\n"
                           "START   MOVE.L  #$55,D3\n"
                           "        LEA     $2000,A1\n"
                           "        MOVE.B  #") +
               std::to_string(c.task) +
               ",D0\n"
               "        TRAP    #15\n"
               "        MOVE.B  #9,D0\n"
               "        TRAP    #15\n"
               "        END     START\n")
                  .c_str());
        for (int i = 0; i < 4; ++i)
            Trace();
        ASSERT_TRUE(frame->OutWindowData->WaitingText || frame->OutWindowData->WaitingChar) << c.name;
        TypeInto(frame->TextCtrlD5, 0, "12345678");
        TypeInto(frame->TextCtrlD1, 0, "77777777");
        Click(frame->Panel4);
        sim.Text(c.keys);
        PumpEvents(150);
        EXPECT_FALSE(frame->OutWindowData->WaitingText || frame->OutWindowData->WaitingChar) << c.name;
        EXPECT_EQ(Text(frame->TextCtrlD5), "12345678") << c.name;
        EXPECT_EQ(D[5], 0x12345678u) << c.name;
        EXPECT_EQ(D[3], 0x55u) << c.name;
        EXPECT_EQ(D[1] & 0xFF, c.d1) << c.name;
    }
}
