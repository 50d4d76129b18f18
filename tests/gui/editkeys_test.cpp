// The editor's keys as a user presses them: real key events under Xvfb reach
// a source page, which writes Tab and Enter as the editor options say.
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "SynHighlight.h"
#include "PageLayout.h"

namespace {

class EditKeysTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(1024, 768);
        frame->Show();
        frame->Raise();
        PumpEvents(300);
        page = frame->CurrentSourcePage();
        ASSERT_NE(page, nullptr);
        page->SetText("");
        frame->CheckRealTabs->SetValue(false);
        frame->RadioAsmTab->SetValue(true);
        frame->CheckAutoIndent->SetValue(false);
        Focus();
    }
    // Puts the pointer over the page (the X focus follows it without a window
    // manager) and gives the page the keyboard.
    void Focus()
    {
        const wxRect r = page->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        PumpEvents(50);
        page->SetFocus();
        PumpEvents(100);
    }
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        sim.Char(code, modifiers);
        PumpEvents(60);
    }
    void Type(const char* text)
    {
        sim.Text(text);
        PumpEvents(60);
    }
    // Puts the caret at `column` of a line of that many letters.
    void LineOf(int column)
    {
        page->SetText(wxString('x', static_cast<size_t>(column)));
        page->GotoPos(page->GetLength());
        PumpEvents(30);
    }

    wxUIActionSimulator sim;
    wxStyledTextCtrl* page = nullptr;
};

}  // namespace

// Tab under assembly tabs goes to column 12, 20 or 44, and writes 3 blanks from 44 on.
TEST_F(EditKeysTest, AssemblyTabsFillToTheNextColumn)
{
    const struct {
        int column, blanks;
    } cases[] = {{0, 12}, {11, 1}, {12, 8}, {19, 1}, {20, 24}, {43, 1}, {44, 3}, {60, 3}};
    for (const auto& c : cases) {
        LineOf(c.column);
        Key(WXK_TAB);
        EXPECT_EQ(page->GetText(), wxString('x', static_cast<size_t>(c.column)) +
                                       wxString(' ', static_cast<size_t>(c.blanks)))
            << "Tab at column " << c.column;
        EXPECT_EQ(page->GetCurrentPos(), c.column + c.blanks);
    }
}

// Tab writes at the caret and never over a selection.
TEST_F(EditKeysTest, TabKeepsTheSelectedText)
{
    page->SetText("MOVE.B D0,D1\nRTS");
    page->SetSelection(0, 12);  // the caret at the selection's end, column 12
    Key(WXK_TAB);
    EXPECT_EQ(page->GetText(), "MOVE.B D0,D1        \nRTS");
    EXPECT_EQ(page->GetCurrentPos(), 20);
}

TEST_F(EditKeysTest, FixedTabsWriteTheTabSizeAnywhere)
{
    frame->RadioFixTab->SetValue(true);
    frame->SpinCtrl1->SetValue(8);
    LineOf(5);
    Key(WXK_TAB);
    EXPECT_EQ(page->GetText(), "xxxxx" + wxString(' ', 8));
}

TEST_F(EditKeysTest, RealTabsLeaveTabToThePage)
{
    frame->CheckRealTabs->SetValue(true);
    for (bool fixed : {false, true}) {
        (fixed ? frame->RadioFixTab : frame->RadioAsmTab)->SetValue(true);
        LineOf(3);
        Key(WXK_TAB);
        EXPECT_EQ(page->GetText(), "xxx\t");
    }
}

// Enter, Shift+Enter and the keypad's Enter with "Auto Indent" start the new
// line with the indentation of the line they ended.
TEST_F(EditKeysTest, AutoIndentCopiesTheEndedLinesIndentation)
{
    frame->CheckAutoIndent->SetValue(true);
    const struct {
        int key, modifiers;
    } enters[] = {{WXK_RETURN, wxMOD_NONE}, {WXK_RETURN, wxMOD_SHIFT}, {WXK_NUMPAD_ENTER, wxMOD_NONE}};
    for (const auto& e : enters) {
        page->SetText("  \tX");
        page->GotoPos(page->GetLength());
        Key(e.key, e.modifiers);
        EXPECT_EQ(page->GetText(), "  \tX\n  \t") << "key " << e.key << " modifiers " << e.modifiers;
        EXPECT_EQ(page->GetCurrentPos(), page->GetLength());
        EXPECT_EQ(page->GetLineCount(), 2);
        Type("Y");
        EXPECT_EQ(page->GetLine(1), "  \tY");
    }
    // Nothing to copy: only the line break. Enter inside the indentation copies what stays above.
    page->SetText("LABEL");
    page->GotoPos(page->GetLength());
    Key(WXK_RETURN);
    EXPECT_EQ(page->GetText(), "LABEL\n");
    page->SetText("  \tX");
    page->GotoPos(1);
    Key(WXK_RETURN);
    EXPECT_EQ(page->GetText(), " \n  \tX");
}

TEST_F(EditKeysTest, EnterWithoutAutoIndentOnlyBreaksTheLine)
{
    const struct {
        int key, modifiers;
    } enters[] = {{WXK_RETURN, wxMOD_NONE}, {WXK_RETURN, wxMOD_SHIFT}, {WXK_NUMPAD_ENTER, wxMOD_NONE}};
    for (const auto& e : enters) {
        page->SetText("  \tX");
        page->GotoPos(page->GetLength());
        Key(e.key, e.modifiers);
        EXPECT_EQ(page->GetText(), "  \tX\n") << "key " << e.key << " modifiers " << e.modifiers;
    }
}

// Letters and blanks are written by the handler; with Ctrl or Alt held they are commands.
TEST_F(EditKeysTest, TypedTextAndCommandKeys)
{
    Type("Move d0 ");
    EXPECT_EQ(page->GetText(), "Move d0 ");
    page->Undo();
    EXPECT_EQ(page->GetText(), "") << "typing is one step to undo";
    page->Redo();
    page->GotoPos(page->GetLength());
    probe::frameCalls.clear();
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetText(), "*Move d0 ") << "Ctrl+Alt+C comments the line and writes no text";
    EXPECT_EQ(CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_MENU, &Frame::OnMenuEditCS, frame)), 1u);
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetText(), "Move d0 ");
    Key(WXK_F9);
    EXPECT_EQ(CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_MENU, &Frame::OnMenuProjectAssemble, frame)),
              1u);
    EXPECT_EQ(page->GetText(), "Move d0 ");
}

// A click shows the caret's column and line, from 1.
TEST_F(EditKeysTest, ClickShowsColumnAndLine)
{
    wxString text;
    for (int i = 0; i < 14; ++i)
        text += "abcdefghij\n";
    page->SetText(text);
    page->GotoPos(page->GetLength());
    PumpEvents(50);
    const struct {
        int column, line;
        const char* shown;
    } cases[] = {{0, 0, "1:1"}, {4, 11, "5:12"}};
    for (const auto& c : cases) {
        const wxPoint at = page->PointFromPosition(page->PositionFromLine(c.line) + c.column);
        const wxPoint screen = page->ClientToScreen(at + wxPoint(1, page->TextHeight(c.line) / 2));
        sim.MouseMove(screen);
        PumpEvents(30);
        sim.MouseClick();
        PumpEvents(80);
        EXPECT_EQ(frame->StatusBar1->GetStatusText(0), c.shown);
    }
}

// A typed character recolours its line at once: an uncoloured comment line
// becomes a comment as soon as a letter is typed on it.
TEST_F(EditKeysTest, TypedLetterRecoloursItsLine)
{
    page->SetText("* a comment\nSTART MOVE.B #1,D0\n");
    page->ClearDocumentStyle();
    page->GotoPos(page->GetLineEndPosition(0));
    Type("s");
    EXPECT_EQ(page->GetLine(0), "* a comments\n");
    for (int pos = 0; pos < page->GetLineEndPosition(0); ++pos)
        EXPECT_EQ(page->GetStyleAt(pos), SynStyleNumber(0)) << pos;
    // Only the caret's line: the next one stays as it was.
    EXPECT_EQ(page->GetStyleAt(page->PositionFromLine(1)), 0);
}
