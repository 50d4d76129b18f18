// Source pages and their files: New, Open, typing, Save, Save As, dragged
// tabs, closing pages with and without unsaved text.
#include <sys/stat.h>
#include <unistd.h>

#include <wx/aui/auibook.h>

#include "EditorTest.h"
#include "SourceFiles.h"

namespace fs = std::filesystem;

namespace {

// CR LF line ends and a byte above 127 (é in Latin-1): both must come back as they were.
const std::string CRLF_SOURCE = "* caf\xe9\r\n\tORG\t$1000\r\nSTART\tMOVE.B\t#9,D0\r\n\tEND\tSTART\r\n";

}  // namespace

using FilesTest = EditorTest;

// A title ends in ^ once a page has been opened or saved, and in * when it has changed since or
// never had a file. The two lists, Names() and Paths(), run parallel to the tabs, so index i means
// the same page in all three.
TEST_F(FilesTest, NewTwiceGivesNumberedPagesWithTheTemplateAndLeavesOthersAlone)
{
    ShowFrame();
    const fs::path file = folder / "kept.X68";
    editor::WriteBytes(file, "\tEND\n");
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    ASSERT_EQ(Title(1), "kept.X68^");
    // Page 0 is the one the window starts with, and its untouched text serves as the measure for
    // what New must give.
    const wxString templ = Page(0)->GetText();

    Command(Frame::idMenuFileNew);
    Command(Frame::idMenuFileNew);
    ASSERT_EQ(Pages(), 4u);
    EXPECT_EQ(frame->FileNotebook->GetSelection(), 3);
    unsigned long first = 0, second = 0;
    // Mid(8) skips the eight letters of "untitled" and BeforeFirst cuts at the dot, leaving the
    // number. Only the step between the two numbers is checked, not where the count starts.
    ASSERT_TRUE(Names()[2].StartsWith("untitled") && Names()[2].Mid(8).BeforeFirst('.').ToULong(&first))
        << Names()[2];
    ASSERT_TRUE(Names()[3].Mid(8).BeforeFirst('.').ToULong(&second)) << Names()[3];
    EXPECT_EQ(second, first + 1);
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(Title(i), Names()[i] + "*");
        EXPECT_EQ(Paths()[i], "");
        EXPECT_EQ(Page(i)->GetText(), templ);
    }
    EXPECT_EQ(Title(1), "kept.X68^") << "New marked an unchanged page";
    EXPECT_EQ(Page(1)->GetText(), "\tEND\n");
    EXPECT_TRUE(editor::boxes.empty());
}

TEST_F(FilesTest, OpenTypeSaveKeepsEveryByte)
{
    ShowFrame();
    const fs::path file = folder / "cafe.X68";
    editor::WriteBytes(file, CRLF_SOURCE);
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    // The text goes back through ToCore before comparing, so a lost CR or a changed 0xE9 byte
    // shows here, before any save is involved.
    EXPECT_EQ(ToCore(Page(1)->GetText()), CRLF_SOURCE);
    EXPECT_EQ(Title(1), "cafe.X68^");
    EXPECT_EQ(Names()[1], "cafe.X68");
    EXPECT_EQ(Paths()[1], wxString(file.string()));
    EXPECT_EQ(frame->GetTitle(), "Vorlane Studio BETA");
    EXPECT_EQ(editor::dialogPresets.at(0), "") << "the current page was never saved";

    FocusPage();
    Type("ab");
    EXPECT_EQ(Title(1), "cafe.X68*");
    // Typing on page 1 must leave the mark of page 0 as it was.
    EXPECT_EQ(Title(0), Names()[0] + "*");
    // Saved with the accelerator typed on the page.
    Key('S', wxMOD_CONTROL);
    EXPECT_EQ(Title(1), "cafe.X68^");
    // The caret stands at the start of a page just opened, so the typed letters come before the
    // old bytes.
    EXPECT_EQ(editor::ReadBytes(file), "ab" + CRLF_SOURCE);
    EXPECT_TRUE(editor::boxes.empty());
    // No scratch file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Nothing is queued in editor::chosen, so the file dialog ends as cancelled. The single entry in
// dialogPresets proves that it was shown at all.
TEST_F(FilesTest, SaveOnANewPageIsSaveAsAndCancelChangesNothing)
{
    ShowFrame();
    Command(Frame::idMenuFileSave);
    EXPECT_EQ(editor::dialogPresets.size(), 1u) << "Save As was not offered";
    EXPECT_EQ(Title(0), Names()[0] + "*");
    EXPECT_EQ(Paths()[0], "");
    EXPECT_EQ(frame->GetTitle(), "Vorlane Port");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FilesTest, SaveAsAddsTheExtensionAndNamesThePage)
{
    ShowFrame();
    // The name is given without an extension; the page must write "prog.X68" and also take that
    // full name for its tab, its name and its path.
    editor::chosen.push_back(wxString((folder / "prog").string()));
    Command(Frame::idMenuFileSaveAs);
    const fs::path file = folder / "prog.X68";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(editor::ReadBytes(file), ToCore(Page(0)->GetText()));
    EXPECT_EQ(Title(0), "prog.X68^");
    EXPECT_EQ(Names()[0], "prog.X68");
    EXPECT_EQ(Paths()[0], wxString(file.string()));
    EXPECT_EQ(frame->GetTitle(), "Vorlane Studio BETA");
}

TEST_F(FilesTest, SaveAsOverAnExistingFileAsksFirst)
{
    ShowFrame();
    const fs::path file = folder / "old.X68";
    editor::WriteBytes(file, "old text\n");
    editor::chosen.push_back(wxString(file.string()));
    // Answers are queued before the command, because the box opens and is answered while the
    // command is still running.
    editor::answers.push_back(wxNO);
    Command(Frame::idMenuFileSaveAs);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.Contains("already exists")) << editor::boxes[0].text;
    // No must leave three things alone: the bytes on disk, the page's mark and its empty path. A
    // path set too early would send the next plain Save to the refused file.
    EXPECT_EQ(editor::ReadBytes(file), "old text\n");
    EXPECT_EQ(Title(0), Names()[0] + "*");
    EXPECT_EQ(Paths()[0], "");

    editor::chosen.push_back(wxString(file.string()));
    editor::answers.push_back(wxYES);
    Command(Frame::idMenuFileSaveAs);
    EXPECT_EQ(editor::ReadBytes(file), ToCore(Page(0)->GetText()));
    EXPECT_EQ(Title(0), "old.X68^");
}

// The mark may change to ^ only after the bytes are written. If it changed on a failed save, the
// page would look saved and could be closed without a question.
TEST_F(FilesTest, AFailedWriteIsReportedAndKeepsTheMark)
{
    ShowFrame();
    const fs::path file = folder / "page.X68";
    editor::WriteBytes(file, "one\n");
    Open(file);
    FocusPage();
    Type("x");
    ASSERT_EQ(Title(1), "page.X68*");
    // The folder goes away: the new text has nowhere to go.
    fs::remove_all(folder);
    Command(Frame::idMenuFileSave);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Error");
    EXPECT_TRUE(editor::boxes[0].text.Contains("could not be saved")) << editor::boxes[0].text;
    EXPECT_EQ(Title(1), "page.X68*");
    // Puts the folder back, empty, before the fixture's teardown runs.
    fs::create_directories(folder);
}

TEST_F(FilesTest, CharactersASourceCannotHoldAreNotDroppedWithoutAsking)
{
    ShowFrame();
    const fs::path file = folder / "euro.X68";
    editor::WriteBytes(file, "old\n");
    Open(file);
    // The euro sign has no place in Latin-1 while é does, so exactly one character is counted.
    // After Yes the euro becomes ? and é becomes the single byte 0xE9.
    Current()->SetText(wxString::FromUTF8("* 5 \u20ac, caf\u00e9\n"));
    editor::answers.push_back(wxNO);
    Command(Frame::idMenuFileSave);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.StartsWith("This text holds 1 character(s)")) << editor::boxes[0].text;
    EXPECT_EQ(editor::ReadBytes(file), "old\n");
    EXPECT_EQ(Title(1), "euro.X68*");
    editor::answers.push_back(wxYES);
    Command(Frame::idMenuFileSave);
    EXPECT_EQ(editor::ReadBytes(file), "* 5 ?, caf\xe9\n");
    EXPECT_EQ(Title(1), "euro.X68^");
}

TEST_F(FilesTest, AFileThatCannotBeReadGetsNoPage)
{
    ShowFrame();
    // A folder and a pipe: neither is a source file, and a pipe would never end.
    const fs::path pipe = folder / "pipe.X68";
    // Opening a pipe for reading normally waits for a writer, and here there is none, so a plain
    // read would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(folder / "dir.X68");
    for (const fs::path& p : {pipe, folder / "dir.X68"}) {
        // Cleared on each turn so that the count of one box belongs to this path alone.
        editor::boxes.clear();
        Open(p);
        EXPECT_EQ(Pages(), 1u) << p;
        EXPECT_EQ(Paths().size(), 1u);
        ASSERT_EQ(editor::boxes.size(), 1u) << p;
        EXPECT_EQ(editor::boxes[0].caption, "Error");
        EXPECT_TRUE(editor::boxes[0].text.Contains("could not be read"));
    }
}

TEST_F(FilesTest, OpeningANameThatDoesNotExistGivesAnEmptyPageThatSaveCreates)
{
    ShowFrame();
    const fs::path file = folder / "fresh.X68";
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    EXPECT_EQ(Page(1)->GetText(), "");
    // A page for a missing file counts as unchanged, yet Save must still write it: the file has to
    // exist afterwards even though nothing was typed.
    EXPECT_EQ(Title(1), "fresh.X68^");
    Command(Frame::idMenuFileSave);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(editor::boxes.empty());
}

TEST_F(FilesTest, AfterDraggingATabEachSaveWritesItsOwnFile)
{
    ShowFrame();
    // Closing the starting page first makes tab indices 0, 1 and 2 stand for a, b and c.
    Command(Frame::idMenuFileClose);
    ASSERT_EQ(Pages(), 0u);
    const char* names[] = {"a.X68", "b.X68", "c.X68"};
    for (const char* n : names) {
        editor::WriteBytes(folder / n, std::string(n) + "\n");
        Open(folder / n);
    }
    ASSERT_EQ(Pages(), 3u);
    // Drag the first tab past the last one with the real mouse.
    wxAuiNotebook* book = frame->FileNotebook;
    // Both points are taken before the button goes down, since the tabs move during the drag.
    const wxPoint from = editor::TabCentre(book, 0), to = editor::TabCentre(book, 2);
    ASSERT_NE(from, wxDefaultPosition);
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    PumpEvents(50);
    sim.MouseDown();
    PumpEvents(50);
    // The pointer moves in ten steps with events handled between them, so the notebook sees a drag
    // and not one jump. Step 5 is about half way; step 10 ends 30 pixels to the right of the last
    // tab's centre.
    for (int step = 1; step <= 10; ++step) {
        sim.MouseMove(from + (to + wxPoint(30, 0) - from) * step / 10);
        PumpEvents(30);
    }
    sim.MouseUp();
    PumpEvents(200);
    ASSERT_EQ(Pages(), 3u);
    // The order is now b, c, a. Without this check a drag that did nothing would let the rest of
    // the test pass without testing anything.
    ASSERT_EQ(Title(2), "a.X68^") << "the tab was not dragged";
    // The lists follow at once, before any command looks at them.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Names()[i] + "^", Title(i)) << i;
    // Each page's own text goes into its own file, whatever its index now.
    for (size_t i = 0; i < 3; ++i) {
        book->SetSelection(i);
        wxStyledTextCtrl* page = Page(i);
        const wxString name = Names()[i];
        // Checked before the save: with the old order in the path list, page 0, now holding b,
        // would be written over a.X68.
        ASSERT_EQ(Paths()[i], wxString((folder / name.ToStdString()).string()));
        page->AppendText("; " + name + "\n");
        Command(Frame::idMenuFileSave);
        EXPECT_EQ(Title(i), name + "^");
    }
    // For a.X68 the file must read "a.X68", then "; a.X68", each on its own line. Text from
    // another page would show up as a foreign name.
    for (const char* n : names)
        EXPECT_EQ(editor::ReadBytes(folder / n), std::string(n) + "\n; " + n + "\n") << n;
}

TEST_F(FilesTest, ClosingTheMiddleOfThreePagesKeepsTheOthersInOrder)
{
    ShowFrame();
    editor::WriteBytes(folder / "b.X68", "b\n");
    Open(folder / "b.X68");
    Command(Frame::idMenuFileNew);
    const wxString first = Names()[0], third = Names()[2];
    // The middle page is selected explicitly because New has just moved the selection to the
    // third.
    frame->FileNotebook->SetSelection(1);
    Command(Frame::idMenuFileClose);
    ASSERT_EQ(Pages(), 2u);
    EXPECT_EQ(Names(), (std::vector<wxString>{first, third}));
    EXPECT_EQ(Paths(), (std::vector<wxString>{"", ""}));
    EXPECT_EQ(Title(0), first + "*");
    EXPECT_EQ(Title(1), third + "*");
    EXPECT_TRUE(editor::boxes.empty()) << "an unchanged page closes without a question";
}

TEST_F(FilesTest, CommandsWithNoPageOpenDoNoHarm)
{
    ShowFrame();
    Command(Frame::idMenuFileClose);
    ASSERT_EQ(Pages(), 0u);
    Command(Frame::idMenuFileClose);
    Command(Frame::idMenuProjectAssemble);
    // The starting page carries a * and still closed without a box: the question depends on
    // unsaved typing, not on the mark alone. Close and Assemble with no page stay silent too.
    EXPECT_TRUE(editor::boxes.empty());
    // These six commands need a page and must each report its absence exactly once, with the same
    // text.
    for (long id : {Frame::idMenuFileSave, Frame::idMenuFileSaveAs, Frame::idMenuEditUndo,
                    Frame::idMenuEditCS, Frame::idMenuEditUS, Frame::idMenuEditPause}) {
        editor::boxes.clear();
        Command(id);
        ASSERT_EQ(editor::boxes.size(), 1u) << id;
        EXPECT_EQ(editor::boxes[0].text, "Dynamic Cast Failure in OnSave()");
        EXPECT_EQ(editor::boxes[0].caption, "Error");
    }
    // Save and Save As must notice the missing page before they offer a file dialog.
    EXPECT_TRUE(editor::dialogPresets.empty());
}

// How a page with unsaved text is closed, and what each answer does.
struct CloseCase {
    const char* name;
    int how;  // 0 Close File, 1 middle click on the tab, 2 Exit
    // The button the box returns: wxYES saves and closes, wxNO closes without saving, wxCANCEL
    // keeps the page open.
    int answer;
    // For Exit this stands for the whole window, not for one page.
    bool pageGone;
    bool saved;
};

class UnsavedCloseTest : public EditorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedCloseTest, AsksAndDoesWhatTheAnswerSays)
{
    const CloseCase& c = GetParam();
    ShowFrame();
    const fs::path file = folder / "work.X68";
    editor::WriteBytes(file, "old\n");
    Open(file);
    FocusPage();
    Type("new ");
    ASSERT_EQ(Title(1), "work.X68*");
    editor::answers.push_back(c.answer);
    if (c.how == 0) {
        Command(Frame::idMenuFileClose);
    } else if (c.how == 1) {
        wxUIActionSimulator sim;
        sim.MouseMove(editor::TabCentre(frame->FileNotebook, 1));
        PumpEvents(50);
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        PumpEvents(200);
    } else {
        Command(Frame::idMenuFileExit);
        // A closed top-level window is deleted only in idle time, so one idle pass is needed
        // before alive can tell whether it has gone.
        wxTheApp->ProcessIdle();
    }
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.Contains("work.X68 has unsaved changes")) << editor::boxes[0].text;
    // The mask ignores other style bits, such as an icon, and demands all three buttons.
    EXPECT_EQ(editor::boxes[0].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    EXPECT_EQ(editor::ReadBytes(file), c.saved ? "new old\n" : "old\n");
    // After Exit the frame may no longer exist, so the test returns before Pages() or Title()
    // would touch it.
    if (c.how == 2) {
        EXPECT_EQ(!alive, c.pageGone) << "the window";
        return;
    }
    // One page left means the starting page; the path list must shrink together with the tabs.
    EXPECT_EQ(Pages(), c.pageGone ? 1u : 2u);
    EXPECT_EQ(Paths().size(), Pages());
    if (!c.pageGone) {
        EXPECT_EQ(Title(1), "work.X68*");
    }
}

// Three ways to close times three answers. The name in each case becomes the end of the test's
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedCloseTest,
    ::testing::Values(CloseCase{"FileCancel", 0, wxCANCEL, false, false},
                      CloseCase{"FileDiscard", 0, wxNO, true, false},
                      CloseCase{"FileSave", 0, wxYES, true, true},
                      CloseCase{"TabCancel", 1, wxCANCEL, false, false},
                      CloseCase{"TabDiscard", 1, wxNO, true, false},
                      CloseCase{"TabSave", 1, wxYES, true, true},
                      CloseCase{"ExitCancel", 2, wxCANCEL, false, false},
                      CloseCase{"ExitDiscard", 2, wxNO, true, false},
                      CloseCase{"ExitSave", 2, wxYES, true, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });
