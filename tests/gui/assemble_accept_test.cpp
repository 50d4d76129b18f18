// F9 as a user meets it: "Execute Now?" answered Yes brings up the simulator
// page with the program loaded, Auto Save saves every page with unsaved text
// before it is assembled, and a double click on a message goes to the line of
// the page that was assembled, wherever that page is now. Saves
// build/gui-f9-yes.png, the simulator page that Yes brings up.
#include "AssembleTest.h"
#include "GLOBALS.h"
#include "OutWindow.h"
#include "Screenshot.h"
#include "SimRun.h"
#include "main.h"

namespace {

// Sets D5 and stops: a run that reached the end leaves 1234ABCD in D5.
const std::string PROGRAM =
    "* accepted\n\tORG\t$1000\nSTART\tMOVE.L\t#$1234ABCD,D5\n\tMOVE.B\t#9,D0\n\tTRAP\t#15\n\tEND\tSTART\n";
// Line 3 and line 5 are errors, line 4 a warning.
const std::string FAULTY =
    "\tORG\t$1000\nSTART\tMOVE.B\t#1,D0\n\tFOO\tD0\n\tMOVE.L\t#'ABCDE',D1\n\tMOVE.L\t#1,D9\n\tEND\tSTART\n";

}  // namespace

class AcceptTest : public AssembleTest {
protected:
    void WaitForRunEnd()
    {
        for (int waited = 0; waited < 3000 && running; waited += 10)
            PumpEvents(10);
    }
};

// What F9 and Yes do to each kind of page.
struct AcceptCase {
    const char* name;
    bool autoSave;
    bool typeFirst;     // unsaved text on the page
    const char* title;  // after the answer
};

class AcceptNowTest : public AcceptTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptNowTest, YesShowsTheLoadedProgramAndRunRunsIt)
{
    const AcceptCase& c = GetParam();
    frame->AsmAutoSave->SetValue(c.autoSave);
    OpenSource("run.X68", PROGRAM);
    wxStyledTextCtrl* page = Current();
    const int index = frame->FileNotebook->GetSelection();
    FocusPage();
    if (c.typeFirst) {
        Type("; ");
        ASSERT_EQ(Title(index), "run.X68*");
    }
    editor::answers.push_back(wxYES);
    Key(WXK_F9);
    ASSERT_EQ(editor::boxes.size(), 1u) << "assembled once, asked once";
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Execute Now?")) << editor::boxes[0].text;
    EXPECT_EQ(Title(index), c.title);
    EXPECT_EQ(frame->FileNotebook->GetPage(index), page);
    EXPECT_EQ(editor::ReadBytes(folder / "run.X68"), c.typeFirst && c.autoSave ? "; " + PROGRAM : PROGRAM);

    // The simulator page, as its tab shows it: the simulator's tools, the
    // program loaded at its start, the memory from 00000FD0.
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 1);
    EXPECT_EQ(frame->ToolBar1->GetToolByPos(5)->GetId(), Frame::idToolbarRun);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlMem->GetValue(), "00000FD0");
    EXPECT_GT(frame->ListBox1->GetCount(), 3u) << "the listing is shown";
    EXPECT_FALSE(running) << "Yes does not start the run";
    if (!c.typeFirst) {
        PumpEvents(200);
        EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-f9-yes.png"));
    }

    Command(Frame::idToolbarRun);
    WaitForRunEnd();
    EXPECT_FALSE(running);
    EXPECT_EQ(frame->TextCtrlD5->GetValue(), "1234ABCD");
    EXPECT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(Title(index), c.title);

    // F9 on the simulator page: Yes loads the program again from its start.
    editor::answers.push_back(wxYES);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(editor::boxes.size(), 2u);
    EXPECT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    EXPECT_EQ(frame->TextCtrlD5->GetValue(), "00000000");
}

INSTANTIATE_TEST_SUITE_P(Pages, AcceptNowTest,
                         ::testing::Values(AcceptCase{"Saved", true, false, "run.X68"},
                                           AcceptCase{"UnsavedAutoSave", true, true, "run.X68"},
                                           AcceptCase{"UnsavedNoAutoSave", false, true, "run.X68*OLD_ASM"}),
                         [](const ::testing::TestParamInfo<AcceptCase>& info) {
                             return std::string(info.param.name);
                         });

// An assembly that writes no listing, beside the listing of an older program:
// the simulator page Yes brings up shows none, as its tab would.
TEST_F(AcceptTest, YesShowsNoListingOfAnOlderProgram)
{
    OpenSource("run.X68", PROGRAM);
    editor::WriteBytes(folder / "run.L68", "00001000  4E71   1  old program\n");
    frame->AsmGenListFile->SetValue(false);
    FocusPage();
    editor::answers.push_back(wxYES);
    Key(WXK_F9);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(frame->ListBox1->GetCount(), 0u);
    EXPECT_EQ(frame->TextCtrlPC->GetValue(), "00001000");
    Command(Frame::idToolbarRun);
    WaitForRunEnd();
    EXPECT_EQ(frame->TextCtrlD5->GetValue(), "1234ABCD");
}

TEST_F(AcceptTest, NoStaysOnTheEditorPage)
{
    OpenSource("run.X68", PROGRAM);
    const int index = frame->FileNotebook->GetSelection();
    FocusPage();
    editor::answers.push_back(wxNO);
    Key(WXK_F9);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(frame->Notebook1->GetSelection(), 0);
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 0);
    EXPECT_EQ(Title(index), "run.X68^");
    EXPECT_EQ(wxWindow::FindFocus(), Current());
}

// An accepted assembly of unsaved text ("*OLD_ASM"), then more typing: with
// Auto Save the new text is saved and assembled, and its error reported.
TEST_F(AcceptTest, AutoSaveSavesAPageThatRunsAnOlderText)
{
    frame->AsmAutoSave->SetValue(false);
    OpenSource("old.X68", PROGRAM);
    wxStyledTextCtrl* page = Current();
    const int index = frame->FileNotebook->GetSelection();
    FocusPage();
    Type("; ");
    editor::answers.push_back(wxYES);
    Key(WXK_F9);
    ASSERT_EQ(Title(index), "old.X68*OLD_ASM");
    frame->Notebook1->SetSelection(0);
    PumpEvents(50);

    frame->AsmAutoSave->SetValue(true);
    editor::boxes.clear();
    FocusPage();
    page->GotoLine(4);
    Type(" MOVE.B #300,D1");
    Key(WXK_RETURN);
    ASSERT_EQ(Title(index), "old.X68*OLD_ASM");
    Key(WXK_F9);
    EXPECT_NE(editor::ReadBytes(folder / "old.X68").find(" MOVE.B #300,D1\n"), std::string::npos)
        << "the page was not saved";
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Assembly has failed!")) << editor::boxes[0].text;
    const std::vector<wxString> items = Messages();
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(items[0].StartsWith("Line 5: ERROR")) << items[0];
    EXPECT_EQ(Title(index), "old.X68^");
    EXPECT_EQ(frame->Notebook1->GetSelection(), 0);
}

// The messages of E.X68, double-clicked while another page is in front and
// after the tabs were reordered: E.X68 comes to the front at its line.
TEST_F(AcceptTest, AMessageGoesToTheLineOfThePageThatWasAssembled)
{
    OpenSource("E.X68", FAULTY);
    wxStyledTextCtrl* assembled = Current();
    FocusPage();
    Key(WXK_F9);
    ASSERT_FALSE(Messages().empty());
    ASSERT_TRUE(Messages()[0].StartsWith("Line 3: ERROR")) << Messages()[0];
    assembled->GotoPos(assembled->GetLength());
    std::string lines;
    for (int i = 1; i <= 20; ++i)
        lines += "* line " + std::to_string(i) + "\n";
    editor::WriteBytes(folder / "other.X68", lines);
    Open(folder / "other.X68");
    wxStyledTextCtrl* other = Current();

    // E.X68's tab dragged to the far end with the real mouse.
    wxAuiNotebook* book = frame->FileNotebook;
    DragTab(book->GetPageIndex(assembled), book->GetPageCount() - 1);
    ASSERT_EQ(book->GetPageIndex(assembled), static_cast<int>(book->GetPageCount()) - 1) << "the tab was not dragged";
    book->SetSelection(book->GetPageIndex(other));
    PumpEvents(50);
    other->GotoLine(10);

    DoubleClickFirstMessage();
    EXPECT_EQ(book->GetPage(book->GetSelection()), assembled);
    EXPECT_EQ(assembled->GetCurrentPos(), assembled->PositionFromLine(2));
    EXPECT_EQ(wxWindow::FindFocus(), assembled);
    EXPECT_EQ(other->GetCurrentPos(), other->PositionFromLine(10)) << "the other page's caret moved";
    EXPECT_TRUE(editor::boxes.size() == 1u) << "a box was shown";

    // E.X68 closed: the messages have no page to go to, and say so.
    Command(Frame::idMenuFileClose);
    ASSERT_EQ(book->GetPageIndex(assembled), wxNOT_FOUND);
    book->SetSelection(book->GetPageIndex(other));
    PumpEvents(50);
    other->GotoLine(10);
    DoubleClickFirstMessage();
    EXPECT_EQ(book->GetPage(book->GetSelection()), other);
    EXPECT_EQ(other->GetCurrentPos(), other->PositionFromLine(10)) << "the caret went to another page's line";
    ASSERT_EQ(editor::boxes.size(), 2u);
    EXPECT_TRUE(editor::boxes[1].text.Contains("E.X68")) << editor::boxes[1].text;
}

TEST_F(AcceptTest, AltEnterOnAMessageIsNoDoubleClick)
{
    // GTK takes Enter on a list row as its activation, before the menu's
    // accelerator: Alt+Enter is the full-screen command there too, and does
    // not go to the message's line.
    OpenSource("E.X68", FAULTY);
    wxStyledTextCtrl* page = Current();
    FocusPage();
    Key(WXK_F9);
    ASSERT_FALSE(Messages().empty());
    page->GotoPos(page->GetLength());
    const int caret = page->GetCurrentPos();
    wxUIActionSimulator sim;
    const auto clickMessage = [&] {
        sim.MouseMove(frame->ListBox2->ClientToScreen(wxPoint(40, 8)));
        PumpEvents(50);
        sim.MouseClick();
        PumpEvents(300);
        ASSERT_EQ(frame->ListBox2->GetSelection(), 0);
        ASSERT_EQ(wxWindow::FindFocus(), frame->ListBox2);
    };
    clickMessage();
    sim.Char(WXK_RETURN, wxMOD_ALT);
    for (int waited = 0; waited < 1000 && !frame->IsFullScreen(); waited += 20)
        PumpEvents(20);
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_EQ(page->GetCurrentPos(), caret) << "Alt+Enter went to the message's line";
    if (frame->OutWindowData->FullScreen)
        frame->ToggleFullscreen();
    for (int waited = 0; waited < 1000 && frame->IsFullScreen(); waited += 20)
        PumpEvents(20);
    PumpEvents(300);
    // Plain Enter stays the keyboard form of the double click.
    clickMessage();
    sim.Char(WXK_RETURN);
    PumpEvents(200);
    EXPECT_EQ(page->GetCurrentPos(), page->PositionFromLine(2));
}
