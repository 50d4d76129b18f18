// Alt+Enter, the full-screen command, with the keyboard focus on each control
// of the simulator page: every one shows the output full screen and back, and
// none of them changes the program counter on the way (a list box would take
// the key as a row activation, which on the listing sets the PC box).
#include "SimPaneTest.h"

#include "OutWindow.h"

namespace {

const char* const PROGRAM =
    "        ORG     $1000\n"
    "START   MOVEQ   #1,D1\n"
    "        NOP\n"
    "        NOP\n"
    "        NOP\n"
    "        LEA     $2000,A1\n"
    "        MOVE.B  #2,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

class AltEnterTest : public LoadedTest {
protected:
    void SetUp() override
    {
        LoadedTest::SetUp();
        Load(PROGRAM);
        // Pane 3 tall enough to show a watch row.
        frame->WinMgr.GetPane(frame->Notebook4).MinSize(300, 200);
        frame->WinMgr.Update();
        PumpEvents(100);
    }
    void TearDown() override
    {
        if (frame->OutWindowData && frame->OutWindowData->FullScreen)
            frame->ToggleFullscreen();
        LoadedTest::TearDown();
    }

    // The listing line whose source begins with `label`.
    int LineOf(const std::string& label)
    {
        for (unsigned i = 0; i < frame->ListBox1->GetCount(); ++i)
            if (ToCore(frame->ListBox1->GetString(i)).compare(40, label.size(), label) == 0)
                return static_cast<int>(i);
        ADD_FAILURE() << "no line " << label;
        return 0;
    }

    // The screen point in the middle of the listing line's shown part.
    wxPoint LineOnScreen(int line)
    {
        wxListBox* list = frame->ListBox1;
        list->EnsureVisible(line);
        PumpEvents(200);
        int first = -1, last = -1;
        for (int y = 0; y < list->GetClientSize().y; ++y)
            if (list->HitTest(wxPoint(20, y)) == line) {
                if (first < 0)
                    first = y;
                last = y;
            }
        EXPECT_GE(first, 0) << "line " << line << " is not shown";
        return list->ClientToScreen(wxPoint(20, (first + last) / 2));
    }

    // Gives the control the keys: a real click where a click is how a user
    // gets there, else as Tab would.
    void Focus(wxWindow* control, bool click)
    {
        if (click) {
            sim.MouseMove(control->GetScreenRect().GetPosition() + wxPoint(12, control->GetSize().y / 2));
            PumpEvents(60);
            sim.MouseClick();
            PumpEvents(300);
        }
        if (wxWindow::FindFocus() != control) {
            control->SetFocus();
            PumpEvents(100);
        }
    }

    // Runs the event loop until the frame is full screen or not, up to a second.
    bool WaitFullScreen(bool on)
    {
        for (int waited = 0; waited < 1000 && frame->IsFullScreen() != on; waited += 20)
            PumpEvents(20);
        PumpEvents(100);
        return frame->IsFullScreen() == on && frame->OutWindowData->FullScreen == on;
    }

    // Alt+Enter, then Alt+Enter again from the full-screen panel.
    void FullScreenAndBack(const std::string& name)
    {
        sim.Char(WXK_RETURN, wxMOD_ALT);
        const bool entered = WaitFullScreen(true);
        EXPECT_TRUE(entered) << name;
        if (entered) {
            sim.Char(WXK_RETURN, wxMOD_ALT);
            EXPECT_TRUE(WaitFullScreen(false)) << name << ": Alt+Enter leaves again";
        }
        if (frame->OutWindowData->FullScreen)
            frame->ToggleFullscreen();  // the next case starts windowed
        PumpEvents(100);
    }

    void Tool(long id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
    }

    wxUIActionSimulator sim;
};

}  // namespace

TEST_F(AltEnterTest, EveryControlOfThePageGoesFullScreenAndLeavesThePC)
{
    Trace();
    Trace();
    ASSERT_EQ(Text(frame->TextCtrlPC), "00001004");
    ShowPanePage(frame->PanCPUWatch);
    wxUIActionSimulator mouse;
    mouse.MouseMove(frame->NewWatchBut->GetScreenRect().GetPosition() + wxPoint(10, 8));
    PumpEvents(60);
    mouse.MouseClick();
    PumpEvents(300);
    ASSERT_EQ(frame->WatchFlexGrid->GetItemCount(), 1u);
    wxWindow* row = frame->WatchFlexGrid->GetItem(static_cast<size_t>(0))->GetWindow();
    const int lineStart = LineOf("START");  // not the line the PC is on
    ASSERT_EQ(ToCore(frame->ListBox1->GetString(lineStart)).substr(0, 8), "00001000");

    struct Case {
        std::string name;
        wxWindow* page;     // brought forward first (null: always shown)
        wxWindow* control;  // takes the keys (null: the output panel, new after every switch)
        bool click;         // by a real click, else as Tab would
    };
    const std::vector<Case> cases = {
        {"listing line", frame->Panel2, frame->ListBox1, false},
        {"register box D0", frame->Panel2, frame->TextCtrlD0, true},
        {"status register box", frame->Panel2, frame->TextCtrlSR, true},
        {"Clear Cycles button", frame->Panel2, frame->Button1, false},
        {"memory address box", frame->Panel6, frame->TextCtrlMem, true},
        {"memory dump", frame->Panel6, frame->TextCtrl23, true},
        {"stack pane", frame->Panel7, frame->TextCtrl2, false},
        {"output panel", nullptr, nullptr, true},
        {"hardware address box", frame->Panel9, frame->TextCtrlLED, true},
        {"hardware switch", frame->Panel9, frame->BitmapButton1, false},
        {"Sim Action list", frame->ListBox3, frame->ListBox3, true},
        {"watch name", frame->PanCPUWatch, row->FindWindow("ID_TEXTCTRL26"), true},
        {"watch address", frame->PanCPUWatch, row->FindWindow("ID_TEXTCTRL25"), true},
        {"watch format", frame->PanCPUWatch, row->FindWindow("ID_CHOICE4"), false},
        {"New Watch button", frame->PanCPUWatch, frame->NewWatchBut, false},
        {"pane notebook's tabs", frame->Panel9, frame->Notebook3, false},
        {"memory scroll bar", frame->Panel6, frame->ScrollBar1, false},
        {"quick button", frame->Panel2, frame->QuickButMem, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.control || c.name == "output panel") << c.name;
        wxWindow* const control = c.control ? c.control : frame->Panel4;
        ShowPanePage(c.page ? c.page : frame->Panel4);
        if (control == frame->ListBox1) {
            // The user's way: a click on a line, which selects it.
            sim.MouseMove(LineOnScreen(lineStart));
            PumpEvents(60);
            sim.MouseClick();
            PumpEvents(600);
            ASSERT_EQ(frame->ListBox1->GetSelection(), lineStart);
        } else {
            Focus(control, c.click);
        }
        ASSERT_EQ(wxWindow::FindFocus(), control) << c.name;
        FullScreenAndBack(c.name);
        EXPECT_EQ(Text(frame->TextCtrlPC), "00001004") << c.name << ": the PC box is left alone";
        frame->TextCtrlPC->ChangeValue("00001004");  // one case's fault stays its own
    }
    // The next step goes on from where the program stood.
    Trace();
    EXPECT_EQ(PC, 0x1006u);
}

TEST_F(AltEnterTest, OutputPanelDuringAReadKeepsTheRead)
{
    ShowPanePage(frame->Panel4);
    Tool(Frame::idToolbarRun);
    for (int waited = 0; waited < 2000 && !frame->OutWindowData->WaitingText; waited += 10)
        PumpEvents(10);
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    ASSERT_EQ(wxWindow::FindFocus(), frame->Panel4);
    FullScreenAndBack("output panel during a read");
    EXPECT_TRUE(frame->OutWindowData->WaitingText) << "the read is still pending";
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the keys go back to the read";
    sim.Text("ab");
    sim.Char(WXK_RETURN);
    PumpEvents(300);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory) + 0x2000, 3), std::string("ab\0", 3));
}

TEST_F(AltEnterTest, PlainEnterOnAListingLineStillSetsThePCBox)
{
    const int line = LineOf("START");
    Trace();
    ASSERT_EQ(Text(frame->TextCtrlPC), "00001002");
    sim.MouseMove(LineOnScreen(line));
    PumpEvents(60);
    sim.MouseClick();
    PumpEvents(600);
    sim.Char(WXK_RETURN);
    PumpEvents(200);
    EXPECT_EQ(Text(frame->TextCtrlPC), "00001000");
    EXPECT_FALSE(frame->IsFullScreen());
}
