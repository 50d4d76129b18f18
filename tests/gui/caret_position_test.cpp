// The caret's column and line in the status bar follow the caret however it
// moves: clicks, arrow keys, typing, Undo, and a move the program makes (as
// the double click on an assembler message does).
#include "EditorTest.h"

class CaretPosition : public ShownPageTest {
protected:
    void SetUp() override
    {
        ShownPageTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        wxString text;
        for (int i = 1; i <= 9; ++i)
            text += wxString::Format("\tMOVE.B\t#%d,D0\n", i);
        page->SetText(text);
        page->EmptyUndoBuffer();
        FocusPage();
    }
    std::string Shown() const { return ToCore(frame->StatusBar1->GetStatusText(0)); }
    // A real click on the left edge of a line (from 0).
    void ClickLine(int line)
    {
        const wxPoint at = page->PointFromPosition(page->PositionFromLine(line));
        wxUIActionSimulator sim;
        sim.MouseMove(page->ClientToScreen(at + wxPoint(1, page->TextHeight(line) / 2)));
        PumpEvents(30);
        sim.MouseClick();
        PumpEvents(100);
    }
};

TEST_F(CaretPosition, FollowsTheKeysAfterAClick)
{
    ClickLine(2);
    ASSERT_EQ(Shown(), "1:3");
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    EXPECT_EQ(Shown(), "1:6");
    Key(WXK_END);
    EXPECT_EQ(Shown(), "14:6");
    Key(WXK_UP);
    EXPECT_EQ(Shown(), "14:5");
    Key(WXK_HOME, wxMOD_CONTROL);
    EXPECT_EQ(Shown(), "1:1");
    Key(WXK_END, wxMOD_CONTROL);
    EXPECT_EQ(Shown(), "1:10");
}

TEST_F(CaretPosition, FollowsTypingAndUndo)
{
    ClickLine(4);
    ASSERT_EQ(Shown(), "1:5");
    Type("LAB");
    EXPECT_EQ(Shown(), "4:5");
    Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Shown(), "1:5") << "the typed label taken back";
    EXPECT_EQ(page->GetLineText(4), "\tMOVE.B\t#5,D0");
    Key(WXK_RETURN);
    EXPECT_EQ(Shown(), "1:6");
    Key(WXK_BACK);
    EXPECT_EQ(Shown(), "1:5");
}

TEST_F(CaretPosition, FollowsAMoveTheProgramMakes)
{
    ClickLine(0);
    ASSERT_EQ(Shown(), "1:1");
    // What the double click on a message line does to the page.
    page->GotoLine(7);
    PumpEvents(100);
    EXPECT_EQ(Shown(), "1:8");
    page->GotoPos(page->PositionFromLine(3) + 2);
    PumpEvents(100);
    EXPECT_EQ(Shown(), "3:4");
}

TEST_F(CaretPosition, ShowsTheCaretOfThePageClickedToTheFront)
{
    ClickLine(6);
    ASSERT_EQ(Shown(), "1:7");
    Command(Frame::idMenuFileNew);
    ASSERT_EQ(Pages(), 2u);
    EXPECT_EQ(Shown(), "1:1") << "the new page's caret";
    wxUIActionSimulator sim;
    sim.MouseMove(editor::TabCentre(frame->FileNotebook, 0));
    PumpEvents(30);
    sim.MouseClick();
    PumpEvents(150);
    ASSERT_EQ(frame->FileNotebook->GetSelection(), 0);
    EXPECT_EQ(Shown(), "1:7");
}
