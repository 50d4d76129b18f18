// The Edit menu on a source page: comment marks, one undo step per command,
// the clipboard, and the menus' accelerators typed on a focused page.
#include "EditorTest.h"

namespace {

const char* const SIX_LINES = "one\ntwo\nthree\nfour\nfive\nsix\nseven\n";

}  // namespace

class EditMenuTest : public ShownPageTest {
protected:
    void SetText(const char* text)
    {
        page->SetText(text);
        // Undo history starts at this text, so an undo in a test can take back only what the test
        // did and not the loading of the text.
        page->EmptyUndoBuffer();
    }
    // A position as line and column, both counted from 0.
    int At(int line, int column) const { return page->PositionFromLine(line) + column; }
    // Builds the same kind of functor the event table holds for a menu handler and counts its
    // matches in probe::frameCalls. The count runs on until that record is cleared, so a second
    // call of one handler in a test gives 2.
    size_t Reached(void (Frame::*handler)(wxCommandEvent&)) const
    {
        return CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_MENU, handler, frame));
    }
};

// One comment or uncomment on a selection, and the text it leaves.
struct MarkCase {
    const char* name;
    const char* text;
    // Lines and columns count from 0. The first pair is the anchor and the second the caret; equal
    // pairs leave a caret with no selection.
    int fromLine, fromColumn, toLine, toColumn;
    // True sends the comment command, false the uncomment command.
    bool comment;
    const char* after;
};

class CommentTest : public EditMenuTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(CommentTest, MarksTheLinesTheSelectionTouches)
{
    const MarkCase& c = GetParam();
    SetText(c.text);
    page->SetSelection(At(c.fromLine, c.fromColumn), At(c.toLine, c.toColumn));
    Command(c.comment ? Frame::idMenuEditCS : Frame::idMenuEditUS);
    EXPECT_EQ(page->GetText(), c.after);
    EXPECT_TRUE(editor::boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, CommentTest,
    ::testing::Values(
        MarkCase{"CaretOnly", SIX_LINES, 1, 2, 1, 2, true, "one\n*two\nthree\nfour\nfive\nsix\nseven\n"},
        MarkCase{"MiddleOfThreeToMiddleOfFive", SIX_LINES, 2, 2, 4, 1, true,
                 "one\ntwo\n*three\n*four\n*five\nsix\nseven\n"},
        // A selection that ends just after a line break holds nothing of the next line.
        MarkCase{"EndingAfterALineBreak", SIX_LINES, 3, 0, 5, 0, true, "one\ntwo\nthree\n*four\n*five\nsix\nseven\n"},
        MarkCase{"UncommentEndingAfterALineBreak", "*a\n*b\n*c\n", 0, 0, 2, 0, false, "a\nb\n*c\n"},
        MarkCase{"CommentOnAComment", "*a\nb\n", 0, 0, 0, 0, true, "**a\nb\n"},
        MarkCase{"UncommentTakesOneMark", "**a\n*b\nc*\n", 0, 0, 2, 1, false, "*a\nb\nc*\n"},
        MarkCase{"UncommentLeavesBlankAndSemicolon", " *a\n;b\n*c\n", 0, 0, 2, 1, false, " *a\n;b\nc\n"},
        MarkCase{"UncommentCaretOnly", "*a\n*b\n", 1, 1, 1, 1, false, "*a\nb\n"},
        MarkCase{"EmptyLastLine", "a\n", 1, 0, 1, 0, true, "a\n*"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(EditMenuTest, SelectAllCommentUncommentWithTheKeysGivesTheTextBack)
{
    SetText(SIX_LINES);
    FocusPage();
    Key('A', wxMOD_CONTROL);
    Key('C', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetText(), "*one\n*two\n*three\n*four\n*five\n*six\n*seven\n");
    Key('U', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetText(), SIX_LINES);
    EXPECT_EQ(Reached(&Frame::OnMenuEditSelectAll), 1u);
    EXPECT_EQ(Reached(&Frame::OnMenuEditCS), 1u);
    EXPECT_EQ(Reached(&Frame::OnMenuEditUS), 1u);
}

TEST_F(EditMenuTest, OneUndoReversesOneCommandAndRedoRepeatsIt)
{
    SetText(SIX_LINES);
    page->SetSelection(At(0, 1), At(3, 1));
    Command(Frame::idMenuEditCS);
    const wxString commented = page->GetText();
    ASSERT_EQ(commented, "*one\n*two\n*three\n*four\nfive\nsix\nseven\n");
    FocusPage();
    Key('Z', wxMOD_CONTROL);
    // The four marks were four insertions, yet one Ctrl+Z removes them all.
    EXPECT_EQ(page->GetText(), SIX_LINES);
    Key('Z', wxMOD_CONTROL | wxMOD_ALT);
    EXPECT_EQ(page->GetText(), commented);
    EXPECT_EQ(Reached(&Frame::OnMenuEditUndo), 1u);
    EXPECT_EQ(Reached(&Frame::OnMenuEditRedo), 1u);
}

TEST_F(EditMenuTest, CopyCutAndPasteWithinTheEditor)
{
    SetText("MOVE.B D0,D1\n");
    FocusPage();
    page->SetSelection(0, 6);
    Key('C', wxMOD_CONTROL);
    // Moving the caret drops the selection; otherwise the paste would replace the copied word with
    // itself and the text would not change.
    page->GotoPos(page->GetLength());
    Key('V', wxMOD_CONTROL);
    EXPECT_EQ(page->GetText(), "MOVE.B D0,D1\nMOVE.B");
    EXPECT_EQ(Reached(&Frame::OnMenuEditCopy), 1u);
    EXPECT_EQ(Reached(&Frame::OnMenuEditPaste), 1u) << "Ctrl+V reaches the Paste command";

    // Positions 7 to 9 hold "D0", which replaces "MOVE.B" on the clipboard.
    page->SetSelection(7, 9);
    Command(Frame::idMenuEditCut);
    EXPECT_EQ(page->GetText(), "MOVE.B ,D1\nMOVE.B");
    page->GotoPos(0);
    Command(Frame::idToolbarPaste);
    EXPECT_EQ(page->GetText(), "D0MOVE.B ,D1\nMOVE.B");
    // The toolbar button ends in the same handler as Ctrl+V, so the count goes from 1 to 2.
    EXPECT_EQ(Reached(&Frame::OnMenuEditPaste), 2u);
}

TEST_F(EditMenuTest, PageKeysReachTheMenusAndTypeNothing)
{
    SetText("");
    FocusPage();
    Key(WXK_F9);
    EXPECT_EQ(Reached(&Frame::OnMenuProjectAssemble), 1u);
    // Full screen makes the output panel anew each way, so the calls recorded on the
    // old panel go with it: the frame's own state tells instead.
    Key(WXK_RETURN, wxMOD_ALT);
    EXPECT_TRUE(frame->IsFullScreen());
    probe::frameCalls.clear();
    probe::frameEvents.clear();
    Key(WXK_RETURN, wxMOD_ALT);
    EXPECT_FALSE(frame->IsFullScreen());
    probe::frameCalls.clear();
    probe::frameEvents.clear();
    FocusPage();
    // The item must start unchecked, or finding it checked after the key would prove nothing.
    ASSERT_FALSE(frame->MenuItem20->IsChecked());
    Key('S', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(Reached(&Frame::OnMenuOptionsSL), 1u);
    EXPECT_TRUE(frame->MenuItem20->IsChecked()) << "the check item follows its accelerator";
    EXPECT_EQ(page->GetText(), "") << "an accelerator typed into the page";
    // Keys of no accelerator still type.
    Type("ab");
    // This also shows that the page had the keyboard, so the empty text above was not due to keys
    // going elsewhere.
    EXPECT_EQ(page->GetText(), "ab");
}
