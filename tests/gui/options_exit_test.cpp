// Options changed while the options pane is shown are kept when the program
// ends with the pane still open: the next start finds them.
#include <wx/uiaction.h>

#include "OwnFolder.h"

namespace {

// Kept outside the fixture because the hook is a plain function with no fixture to reach; SetUp
// zeroes it for each test.
int boxes = 0;
int AnswerNo(const wxString&, const wxString&, long, wxWindow*)
{
    ++boxes;
    return wxNO;
}

class OptionsExit : public OwnFolderTest {
protected:
    void SetUp() override
    {
        boxes = 0;
        // Installed before the base SetUp and removed after the base TearDown, so a box raised
        // while the frame is built or torn down is counted too.
        previousHook = SetMessageBoxHook(AnswerNo);
        OwnFolderTest::SetUp();
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        frame->Raise();
        PumpEvents(300);
    }
    void TearDown() override
    {
        OwnFolderTest::TearDown();
        SetMessageBoxHook(previousHook);
    }
    // Options > Assembler Options, as the menu sends it.
    void ToggleOptionsPane()
    {
        // A hand-made event does not tick the menu item as a real click would, so the tests check
        // the item before showing the pane.
        wxCommandEvent menu(wxEVT_MENU, Frame::idMenuOptionsAsmOp);
        frame->ProcessWindowEvent(menu);
        PumpEvents(300);
    }
    // File > Exit, then the frame is gone.
    void Exit()
    {
        wxCommandEvent exit(wxEVT_MENU, Frame::idMenuFileExit);
        frame->ProcessWindowEvent(exit);
        // Idle processing is where wxWidgets deletes windows whose destruction is pending.
        wxTheApp->ProcessIdle();
        PumpEvents(50);
        ASSERT_FALSE(alive) << "the frame outlived File > Exit";
    }
    void Start()
    {
        // Call only after Exit: both pointers move to the new frame, and nothing here closes an
        // earlier one.
        frame = new Frame(nullptr, -1);
        alive = frame;
    }
    MessageBoxHook previousHook = nullptr;
};

}  // namespace

TEST_F(OptionsExit, RealTabsUntickedWithThePaneShownIsKeptAtExit)
{
    frame->Menu5->Check(Frame::idMenuOptionsAsmOp, true);
    ToggleOptionsPane();
    frame->Notebook5->SetSelection(0);  // "General"
    PumpEvents(200);
    ASSERT_TRUE(frame->CheckRealTabs->IsShownOnScreen());
    ASSERT_TRUE(frame->CheckRealTabs->GetValue()) << "on by default";
    const wxRect box = frame->CheckRealTabs->GetScreenRect();
    wxUIActionSimulator sim;
    // A real click, since SetValue would change the box without sending its event.
    sim.MouseMove(box.x + 8, box.y + box.height / 2);
    PumpEvents(50);
    sim.MouseClick();
    PumpEvents(200);
    ASSERT_FALSE(frame->CheckRealTabs->GetValue()) << "the click reached the box";
    ASSERT_TRUE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());

    Exit();
    ASSERT_TRUE(Exists("settings.dat"));
    // The leading newline anchors the value: "10$real tabs" would not match.
    EXPECT_NE(Read("settings.dat").find("\n0$real tabs\n"), std::string::npos);
    Start();
    // The box starts ticked by default, so unticked here must come from the file.
    EXPECT_FALSE(frame->CheckRealTabs->GetValue());
    EXPECT_EQ(boxes, 0) << "nothing was asked";
}

TEST_F(OptionsExit, APaneNeverShownWritesNothingAtExit)
{
    frame->CheckAutoIndent->SetValue(false);  // changed by no user: not stored
    Exit();
    EXPECT_FALSE(Exists("settings.dat"));
    Start();
    EXPECT_TRUE(frame->CheckAutoIndent->GetValue());
}

TEST_F(OptionsExit, APaneHiddenBeforeExitKeepsWhatItStored)
{
    frame->Menu5->Check(Frame::idMenuOptionsAsmOp, true);
    ToggleOptionsPane();
    frame->AsmMacExp->SetValue(true);
    ToggleOptionsPane();  // hidden: stored
    ASSERT_FALSE(frame->AsmMgr.GetPane(frame->Panel12).IsShown());
    const std::string stored = Read("settings.dat");
    ASSERT_NE(stored.find("\n1$macros expanded\n"), std::string::npos);
    frame->AsmMacExp->SetValue(false);  // not through the pane: not stored
    Exit();
    // Had the exit stored again, the line would now read "0$macros expanded" and the texts would
    // differ.
    EXPECT_EQ(Read("settings.dat"), stored);
}
