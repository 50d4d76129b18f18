// Run control as the user drives it: Step Over in recursion and through a
// jump table (saves build/gui-step-over-recursion.png, the page after it),
// branches right after the program counter was set from the listing or the
// PC box, and console reads that survive any tool pressed while they wait.
#include <cctype>

#include "Screenshot.h"
#include "SimulatorTest.h"
#include "XServer.h"

class RunControlTest : public SimulatorTest {
protected:
    void TraceUntil(uint32_t address)
    {
        for (int i = 0; i < 100 && PC != address && !halt; ++i)
            Tool(Frame::idToolbarTrace);
        ASSERT_EQ(PC, address);
    }
    uint32_t Stack() const { return A[a_reg(7)]; }
    static wxString Hex8(uint32_t value) { return wxString(Convert(value, 16, 8, '0')); }

    // The listing item whose source part starts with `source`.
    int ItemOf(const std::string& source) const
    {
        for (unsigned i = 1; i < frame->ListBox1->GetCount(); ++i) {
            const std::string line = ToCore(frame->ListBox1->GetString(i));
            if (line.size() > 40 && line.compare(40, source.size(), source) == 0)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << "no listing line " << source;
        return -1;
    }
    // A real double click on a listing item.
    void DoubleClickItem(int item)
    {
        wxListBox* list = frame->ListBox1;
        list->EnsureVisible(item);
        PumpEvents(150);
        for (int y = 0; y < list->GetClientSize().y; ++y)
            if (list->HitTest(wxPoint(20, y)) == item) {
                sim.MouseMove(list->ClientToScreen(wxPoint(20, y + 3)));
                PumpEvents(60);
                sim.MouseDblClick();
                PumpEvents(200);
                return;
            }
        ADD_FAILURE() << "item " << item << " is not shown";
    }
    // Real keys into the PC box, from its first digit.
    void TypePC(uint32_t address)
    {
        frame->TextCtrlPC->SetFocus();
        PumpEvents(30);
        frame->TextCtrlPC->SetSelection(0, 1);
        std::string digits = Convert(address, 16, 8, '0');
        for (char& c : digits)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        sim.Text(digits.c_str());
        PumpEvents(150);
    }
    void Keys(const char* text)
    {
        sim.Text(text);
        PumpEvents(100);
    }
    bool Waiting() const { return frame->OutWindowData->WaitingText || frame->OutWindowData->WaitingChar; }

    wxUIActionSimulator sim;
};

namespace {

// A factorial that calls itself, once with BSR and once through a jump table.
const char* const kFactBsr =
    "        ORG     $1000\n"
    "START   MOVEQ   #5,D0\n"
    "        BSR     FACT\n"
    "        MOVE.L  D1,D7\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "FACT    CMP.L   #1,D0\n"
    "        BLE.S   BASE\n"
    "        MOVE.L  D0,-(SP)\n"
    "        SUBQ.L  #1,D0\n"
    "INNER   BSR     FACT\n"
    "AFTER   MOVE.L  (SP)+,D0\n"
    "        MULU    D0,D1\n"
    "        RTS\n"
    "BASE    MOVEQ   #1,D1\n"
    "        RTS\n"
    "        END     START\n";

const char* const kFactTable =
    "        ORG     $1000\n"
    "START   LEA     JTAB,A0\n"
    "        MOVEQ   #4,D2\n"
    "        MOVEQ   #5,D0\n"
    "        JSR     0(A0,D2.W)\n"
    "        MOVE.L  D1,D7\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "JTAB    BRA.W   NONE\n"
    "        BRA.W   FACT\n"
    "NONE    RTS\n"
    "FACT    CMP.L   #1,D0\n"
    "        BLE.S   BASE\n"
    "        MOVE.L  D0,-(SP)\n"
    "        SUBQ.L  #1,D0\n"
    "INNER   JSR     0(A0,D2.W)\n"
    "AFTER   MOVE.L  (SP)+,D0\n"
    "        MULU    D0,D1\n"
    "        RTS\n"
    "BASE    MOVEQ   #1,D1\n"
    "        RTS\n"
    "        END     START\n";

struct StepOverCase {
    const char* name;
    const char* program;
    const char* call;
};

const StepOverCase kStepOverCases[] = {
    {"BSR", kFactBsr, "INNER   BSR     FACT"},
    {"JSR through a table", kFactTable, "INNER   JSR     0(A0,D2.W)"},
};

}  // namespace

TEST_F(RunControlTest, StepOverInARecursionStopsWhenThisCallReturns)
{
    for (const StepOverCase& c : kStepOverCases) {
        SCOPED_TRACE(c.name);
        Program(c.program);
        EnterSimulator();
        TraceUntil(AddressOf(c.call));  // the inner call, with D0 = 4
        ASSERT_EQ(D[0], 4u);
        const uint32_t stack = Stack();
        Tool(Frame::idToolbarStepOver);
        WaitForRunEnd(5000);
        EXPECT_FALSE(running);
        EXPECT_EQ(PC, AddressOf("AFTER   MOVE.L  (SP)+,D0"));
        EXPECT_EQ(D[1], 24u) << "4! from the call stepped over, not 1 from the deepest one";
        EXPECT_EQ(Stack(), stack) << "the stack as before the call";
        EXPECT_EQ(frame->TextCtrlD1->GetValue(), "00000018");
        EXPECT_EQ(frame->TextCtrlPC->GetValue(), Hex8(PC));
        EXPECT_EQ(sstep, 0);
        EXPECT_EQ(stepToAddr, 0u);
        if (c.program == kFactBsr) {
            PumpEvents(100);
            EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-step-over-recursion.png"));
        }
        // The run goes on as the program would.
        Tool(Frame::idToolbarRun);
        WaitForRunEnd(5000);
        EXPECT_EQ(D[7], 120u);
        frame->Notebook1->SetSelection(0);  // leaves the page: the next case loads anew
        PumpEvents(50);
    }
}

TEST_F(RunControlTest, PauseEndsAStepOverOfACallThatNeverReturns)
{
    Program("        ORG     $1000\n"
            "START   BSR     FOREVER\n"
            "BACK    NOP\n"
            "        MOVE.B  #9,D0\n"
            "        TRAP    #15\n"
            "FOREVER ADDQ.L  #1,D2\n"
            "        BRA     FOREVER\n"
            "        END     START\n");
    EnterSimulator();
    Tool(Frame::idToolbarStepOver);
    PumpEvents(100);
    ASSERT_TRUE(running) << "the call goes on";
    Tool(Frame::idToolbarPause);
    EXPECT_FALSE(running);
    EXPECT_GT(D[2], 100u);
    EXPECT_EQ(frame->TextCtrlD2->GetValue(), Hex8(D[2])) << "panes refreshed";
    EXPECT_EQ(sstep, 0);
    EXPECT_EQ(stepToAddr, 0u);
    // Nothing of the Step Over is left: moving the return address back into
    // reach does not stop a later run there.
    A[a_reg(7)] += 4;  // the call's return address popped
    frame->REFRESH_REGS();
    frame->TextCtrlPC->SetValue(Hex8(AddressOf("BACK    NOP")));
    Tool(Frame::idToolbarRun);
    WaitForRunEnd(5000);
    EXPECT_TRUE(halt) << "ran on to the halt";
}

namespace {

const char* const kBranches =
    "        ORG     $1000\n"
    "START   MOVEQ   #2,D3\n"
    "        NOP\n"
    "        NOP\n"
    "BRAS    BRA.S   T1\n"
    "BRAW    BRA.W   T2\n"
    "BSRW    BSR     T3\n"
    "BNET    BNE.S   T4\n"
    "BEQN    BEQ.S   T5\n"
    "DBT     DBRA    D3,T6\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "T1      NOP\n"
    "T2      NOP\n"
    "T3      NOP\n"
    "T4      NOP\n"
    "T5      NOP\n"
    "T6      NOP\n"
    "        END     START\n";

struct BranchCase {
    const char* name;
    const char* line;  // the branch's line, where PC is set
    const char* next;  // the line the branch must lead to
};

// The condition codes are those of MOVEQ #2,D3: Z clear.
const BranchCase kBranchCases[] = {
    {"BRA.S", "BRAS    BRA.S   T1", "T1      NOP"},
    {"BRA.W", "BRAW    BRA.W   T2", "T2      NOP"},
    {"BSR", "BSRW    BSR     T3", "T3      NOP"},
    {"Bcc taken", "BNET    BNE.S   T4", "T4      NOP"},
    {"Bcc not taken", "BEQN    BEQ.S   T5", "DBT     DBRA    D3,T6"},
    {"DBcc looping", "DBT     DBRA    D3,T6", "T6      NOP"},
};

}  // namespace

TEST_F(RunControlTest, ABranchRightAfterThePCIsSetGoesToItsTarget)
{
    Program(kBranches);
    EnterSimulator();
    for (bool fromListing : {true, false})
        for (const BranchCase& c : kBranchCases) {
            SCOPED_TRACE(std::string(c.name) + (fromListing ? ", PC from the listing" : ", PC typed"));
            Tool(Frame::idToolbarRewind);
            Tool(Frame::idToolbarTrace);  // MOVEQ: the last instruction run is far from the branch
            const uint32_t branch = AddressOf(c.line);
            if (fromListing)
                DoubleClickItem(ItemOf(c.line));
            else
                TypePC(branch);
            ASSERT_EQ(frame->TextCtrlPC->GetValue(), Hex8(branch));
            const uint32_t stack = Stack();
            Tool(Frame::idToolbarTrace);
            EXPECT_EQ(PC, AddressOf(c.next));
            if (std::string(c.name) == "BSR") {
                ASSERT_EQ(Stack(), stack - 4);
                const unsigned char* top = memory + Stack();
                EXPECT_EQ(uint32_t(top[0]) << 24 | top[1] << 16 | top[2] << 8 | top[3], AddressOf("BNET    BNE.S   T4"))
                    << "the return address";
            }
        }
}

namespace {

// Reads with `task` (a line into $2000 for task 2), then halts.
std::string ReadProgram(int task)
{
    return "        ORG     $1000\n"
           "START   LEA     $2000,A1\n"
           "        MOVE.B  #" + std::to_string(task) + ",D0\n"
           "        TRAP    #15\n"
           "        MOVE.B  #9,D0\n"
           "        TRAP    #15\n"
           "        END     START\n";
}

struct ReadCase {
    const char* name;
    int task;
    const long* tool;   // pressed while the read waits (its id is made at start-up)
    const char* before; // typed before the tool
    const char* after;  // typed after it
    bool enter;         // Enter ends the read
    uint32_t d1;        // D1 at the end
};

const ReadCase kReadCases[] = {
    {"line, Run", 2, &Frame::idToolbarRun, "abc", "de", true, 5},
    {"line, Run To Cursor", 2, &Frame::idToolbarToCursor, "abc", "de", true, 5},
    {"line, Step Over", 2, &Frame::idToolbarStepOver, "abc", "de", true, 5},
    {"line, Auto Trace", 2, &Frame::idToolbarAutoTrace, "abc", "de", true, 5},
    {"number, Run", 4, &Frame::idToolbarRun, "12", "3", true, 123},
    {"key, Run", 5, &Frame::idToolbarRun, "", "x", false, 'x'},
};

}  // namespace

TEST_F(RunControlTest, AToolPressedDuringAReadKeepsWhatWasTyped)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        Program(ReadProgram(c.task));
        EnterSimulator();
        for (int i = 0; i < 3; ++i)
            Tool(Frame::idToolbarTrace);  // onto the read
        ASSERT_TRUE(Waiting());
        ASSERT_EQ(wxWindow::FindFocus(), frame->Panel4);
        Keys(c.before);
        Tool(*c.tool);
        Keys(c.after);
        if (c.enter) {
            sim.Char(WXK_RETURN);
            PumpEvents(100);
        }
        EXPECT_FALSE(Waiting());
        WaitForRunEnd(5000);
        const bool runs = *c.tool == Frame::idToolbarRun || *c.tool == Frame::idToolbarToCursor;
        EXPECT_EQ(halt, runs) << "a run goes on to the halt; the stepping tools wait for the read";
        if (c.task == 5) {
            EXPECT_EQ(D[1] & 0xFF, c.d1);
        } else {
            EXPECT_EQ(D[1], c.d1);
            EXPECT_EQ(frame->TextCtrlD1->GetValue(), Hex8(D[1]));
        }
        if (c.task == 2) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory) + 0x2000, 6), std::string("abcde\0", 6));
        }
        frame->Notebook1->SetSelection(0);  // leaves the page: the next case loads anew
        PumpEvents(50);
    }
}
