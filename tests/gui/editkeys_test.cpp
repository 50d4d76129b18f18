// The editor's keys as a user presses them: real key events under Xvfb reach
// a source page, which writes Tab and Enter as the editor options say.
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "SynHighlight.h"
#include "PageLayout.h"
#include "XServer.h"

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
    // The caret lies inside the page's text area.
    bool CaretShown()
    {
        const wxPoint at = page->PointFromPosition(page->GetCurrentPos());
        const int line = page->LineFromPosition(page->GetCurrentPos());
        int margins = 0;
        for (int m = 0; m < 5; ++m)
            margins += page->GetMarginWidth(m);
        return at.x >= margins && at.x < page->GetClientSize().x && line >= page->GetFirstVisibleLine() &&
               line < page->GetFirstVisibleLine() + page->LinesOnScreen();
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

namespace {

// The style of every character of the page, one string per line.
std::vector<std::vector<int>> StylesByLine(wxStyledTextCtrl* page)
{
    std::vector<std::vector<int>> lines;
    for (int line = 0; line < page->GetLineCount(); ++line) {
        std::vector<int> styles;
        for (int pos = page->PositionFromLine(line); pos < page->GetLineEndPosition(line); ++pos)
            styles.push_back(page->GetStyleAt(pos));
        lines.push_back(styles);
    }
    return lines;
}

}  // namespace

// A line split by Enter, and a line turned into a comment from its front, look
// as the same text does when the whole page is coloured afresh.
TEST_F(EditKeysTest, TypedLinesLookAsFreshlyColoured)
{
    const char* const source = "        ORG     $1000\nSTART   MOVE.B  #1,D0\n        END     START\n";
    for (bool autoIndent : {false, true}) {
        frame->CheckAutoIndent->SetValue(autoIndent);
        page->SetText(source);
        frame->Highlight(page);
        Key(WXK_HOME, wxMOD_CONTROL);
        Type("LBL  MOVE.L #1,D0 ; c");
        Key(WXK_RETURN);
        Key(WXK_DOWN);
        Key(WXK_HOME);
        Type("*");
        ASSERT_EQ(page->GetLine(0), "LBL  MOVE.L #1,D0 ; c\n");
        ASSERT_EQ(page->GetLine(1), "        ORG     $1000\n");
        ASSERT_EQ(page->GetLine(2), "*START   MOVE.B  #1,D0\n");
        const auto typed = StylesByLine(page);
        page->ClearDocumentStyle();
        frame->Highlight(page);
        const auto fresh = StylesByLine(page);
        for (size_t line = 0; line < fresh.size(); ++line)
            EXPECT_EQ(typed[line], fresh[line]) << "line " << line << " auto indent " << autoIndent;
    }
    // The comment mark taken away again, by Backspace and by Delete.
    for (int key : {WXK_BACK, WXK_DELETE}) {
        page->SetText("* START   MOVE.B  #1,D0\n");
        frame->Highlight(page);
        page->GotoPos(key == WXK_BACK ? 1 : 0);
        Key(key);
        ASSERT_EQ(page->GetLine(0), " START   MOVE.B  #1,D0\n");
        const auto typed = StylesByLine(page);
        page->ClearDocumentStyle();
        frame->Highlight(page);
        EXPECT_EQ(typed[0], StylesByLine(page)[0]) << "key " << key;
    }
}

// Typed text stays in view: past the right edge, and after the wheel has
// scrolled the caret's line away.
TEST_F(EditKeysTest, TypingKeepsTheCaretInView)
{
    wxString text = "        NOP     ; " + wxString('c', 300) + "\n";
    for (int i = 0; i < 80; ++i)
        text += "        NOP\n";
    page->SetText(text);
    // The caret at the right edge of the first line, still in view.
    const wxPoint edge(page->GetClientSize().x - 4, page->PointFromPosition(0).y + 2);
    page->GotoPos(page->PositionFromPoint(edge));
    PumpEvents(50);
    ASSERT_TRUE(CaretShown());
    Type("abcdefgh");
    EXPECT_TRUE(CaretShown()) << "typing past the right edge";
    const wxRect r = page->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    PumpEvents(50);
    ASSERT_TRUE(TurnWheel(15));
    PumpEvents(150);
    ASSERT_FALSE(CaretShown()) << "the wheel scrolled the caret's line away";
    Type("i");
    EXPECT_NE(page->GetLine(0).Find("cabcdefghic"), wxNOT_FOUND);
    EXPECT_TRUE(CaretShown()) << "typing after the wheel";
}

// A paint that reaches the page while a key is being handled is held back;
// it is drawn as soon as the key is done, without waiting for an idle time.
TEST_F(EditKeysTest, PaintHeldBackByAKeyIsDrawnAfterIt)
{
    wxString text;
    for (int i = 0; i < 30; ++i)
        text += "        MOVE.B  #1,D0\n";
    page->SetText(text);
    frame->Highlight(page);
    page->GotoPos(0);
    PumpEvents(100);
    const wxRect lineRect(page->ClientToScreen(page->PointFromPosition(page->PositionFromLine(10))),
                          wxSize(page->GetClientSize().x / 2, page->TextHeight(10)));
    auto inked = [&] {
        size_t dark = 0;
        for (uint32_t p : GrabScreen(lineRect.x, lineRect.y, lineRect.width, lineRect.height))
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 160)
                ++dark;
        return dark;
    };
    ASSERT_GT(inked(), 20u) << "line 11 is drawn before the key";
    // The whole page is asked to draw at once while the key changes the text.
    bool forced = false;
    auto drawNow = [&](wxStyledTextEvent& event) {
        event.Skip();
        if (forced || !(event.GetModificationType() & wxSTC_MOD_INSERTTEXT))
            return;
        forced = true;
        page->Refresh(false);
        page->Update();
    };
    page->Bind(wxEVT_STC_MODIFIED, drawNow);
    // Idle events go only to windows that ask for them: none of the page's.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    Key(WXK_TAB);
    PumpEvents(100);
    const size_t after = inked();
    wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
    page->Unbind(wxEVT_STC_MODIFIED, drawNow);
    ASSERT_TRUE(forced);
    EXPECT_TRUE(page->GetLine(0).StartsWith(wxString(' ', 12 + 8) + "MOVE.B"));
    EXPECT_GT(after, 20u) << "line 11 is left undrawn after the key";
}
