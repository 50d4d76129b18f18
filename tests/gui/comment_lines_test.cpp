// Comment and Uncomment Selection on whole lines taken with the keyboard or
// the mouse: a selection that ends at the start of a line leaves that line
// alone. The file saved afterwards is what is checked.
#include "EditorTest.h"

namespace {

const char* const PROGRAM = "START\tMOVE.B\t#1,D0\n\tADD.B\t#2,D0\n\tMOVE.B\tD0,D1\n\tEND\tSTART\n";

}  // namespace

class CommentLines : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ShowFrame();
    }
    // The file on a page of its own, the page focused, the caret at the start.
    wxStyledTextCtrl* OpenProgram(const std::string& bytes)
    {
        file = folder / "prog.X68";
        editor::WriteBytes(file, bytes);
        Open(file);
        wxStyledTextCtrl* page = Current();
        FocusPage();
        Key(WXK_HOME, wxMOD_CONTROL);
        return page;
    }
    // Ctrl+S on the page, then the file's bytes.
    std::string Saved()
    {
        Key('S', wxMOD_CONTROL);
        return editor::ReadBytes(file);
    }
    std::filesystem::path file;
};

TEST_F(CommentLines, TwoLinesTakenWithShiftDownAreTheOnlyOnesMarked)
{
    OpenProgram(PROGRAM);
    Key(WXK_DOWN, wxMOD_SHIFT);
    Key(WXK_DOWN, wxMOD_SHIFT);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "*START\tMOVE.B\t#1,D0\n*\tADD.B\t#2,D0\n\tMOVE.B\tD0,D1\n\tEND\tSTART\n");
    // The same two lines are still selected: Uncomment gives the program back.
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), PROGRAM);
    EXPECT_TRUE(editor::boxes.empty());
}

TEST_F(CommentLines, ASelectionMadeUpwardsEndsWhereItStarted)
{
    wxStyledTextCtrl* page = OpenProgram(PROGRAM);
    Key(WXK_DOWN);
    Key(WXK_DOWN);  // the start of line 3
    Key(WXK_UP, wxMOD_SHIFT);
    Key(WXK_UP, wxMOD_SHIFT);
    ASSERT_EQ(page->GetCurrentPos(), 0);
    ASSERT_GT(page->GetAnchor(), page->GetCurrentPos());
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "*START\tMOVE.B\t#1,D0\n*\tADD.B\t#2,D0\n\tMOVE.B\tD0,D1\n\tEND\tSTART\n");
}

TEST_F(CommentLines, ASelectionToTheStartOfTheLastLine)
{
    // The last line has no line end: the selection ends where it begins.
    OpenProgram("A\nB\nC");
    Key(WXK_DOWN, wxMOD_SHIFT);
    Key(WXK_DOWN, wxMOD_SHIFT);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "*A\n*B\nC");
    Key('A', wxMOD_CONTROL);
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "A\nB\nC");
}

TEST_F(CommentLines, TheCaretAloneMarksItsOwnLine)
{
    OpenProgram(PROGRAM);
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "START\tMOVE.B\t#1,D0\n\tADD.B\t#2,D0\n*\tMOVE.B\tD0,D1\n\tEND\tSTART\n");
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), PROGRAM);
}

TEST_F(CommentLines, SelectAllMarksEveryLineAndAddsNone)
{
    OpenProgram(PROGRAM);
    Key('A', wxMOD_CONTROL);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "*START\tMOVE.B\t#1,D0\n*\tADD.B\t#2,D0\n*\tMOVE.B\tD0,D1\n*\tEND\tSTART\n");
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), PROGRAM);
}

TEST_F(CommentLines, LinesDraggedOverWithTheMouse)
{
    wxStyledTextCtrl* page = OpenProgram(PROGRAM);
    // From the left edge of line 2 down to the left edge of line 4.
    const int height = page->TextHeight(0);
    const wxPoint from = page->ClientToScreen(page->PointFromPosition(page->PositionFromLine(1)) +
                                              wxPoint(1, height / 2));
    const wxPoint to = from + wxPoint(0, 2 * height);
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    PumpEvents(50);
    sim.MouseDown();
    PumpEvents(50);
    sim.MouseMove(to);
    PumpEvents(50);
    sim.MouseUp();
    PumpEvents(100);
    ASSERT_EQ(page->GetSelectionStart(), page->PositionFromLine(1));
    ASSERT_EQ(page->GetSelectionEnd(), page->PositionFromLine(3));
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(Saved(), "START\tMOVE.B\t#1,D0\n*\tADD.B\t#2,D0\n*\tMOVE.B\tD0,D1\n\tEND\tSTART\n");
}
