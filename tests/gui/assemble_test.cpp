// The Assemble command: options into the assembler, the message list, the
// status box, "Execute Now?" and the page markers, and the double click that
// goes to a message's line.
#include <unistd.h>

#include "AssembleTest.h"
#include "GLOBALS.h"

namespace fs = std::filesystem;

namespace {

// Assembles without a message, so a test on it gets an empty list and, when an S-record is
// written, the "Execute Now?" question.
const std::string CLEAN = "* clean\n\tORG\t$1000\nSTART\tMOVE.B\t#9,D0\n\tTRAP\t#15\n\tEND\tSTART\n";
// Line 3 and line 5 are errors, line 4 a warning (an ASCII constant of five characters).
const std::string FAULTY =
    "\tORG\t$1000\nSTART\tMOVE.B\t#1,D0\n\tFOO\tD0\n\tMOVE.L\t#'ABCDE',D1\n\tMOVE.L\t#1,D9\n\tEND\tSTART\n";

}  // namespace

// What "Execute Now?" does to each kind of title.
struct ExecuteCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold letters
    // and digits, without blanks.
    const char* name;
    bool typeFirst;  // unsaved text on the page, auto save off
    // Queued as the reply to the status box: wxYES or wxNO.
    int answer;
    // The tab title expected right after the assembly, with its marker if it has one.
    const char* title;
};

class ExecuteNowTest : public AssembleTest, public ::testing::WithParamInterface<ExecuteCase> {};

// Runs one assembly per case and checks in turn the box, the title, the files on disk and the page
// in front. The unsaved case then goes on to type and save, to see how long the marker lasts.
TEST_P(ExecuteNowTest, MarksThePageAsTheAnswerSays)
{
    const ExecuteCase& c = GetParam();
    OpenSource("clean.X68", CLEAN);
    if (c.typeFirst) {
        frame->AsmAutoSave->SetValue(false);
        FocusPage();
        Type("; ");
        ASSERT_EQ(Title(1), "clean.X68*");
    }
    // The box is answered from this queue while the command runs, so the answer has to be there
    // before the command is sent.
    editor::answers.push_back(c.answer);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].text, "Assembly Process has completed\nWarnings: 0 - Errors: 0\n\nExecute Now?");
    EXPECT_EQ(editor::boxes[0].caption, "Assembler Status - clean.X68");
    EXPECT_EQ(editor::boxes[0].style & (wxYES_NO | wxICON_INFORMATION), wxYES_NO | wxICON_INFORMATION);
    EXPECT_EQ(Title(1), c.title);
    EXPECT_TRUE(Messages().empty());
    // An S-record file opens with its S0 header record, so two characters show that real output
    // was written and not an empty file.
    EXPECT_EQ(editor::ReadBytes(folder / "clean.S68").substr(0, 2), "S0");
    EXPECT_NE(editor::ReadBytes(folder / "clean.L68").find("MOVE.B"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "Vorlanetemp.tmp"));
    // Yes brings up the simulator page, No stays.
    EXPECT_EQ(frame->Notebook1->GetSelection(), c.answer == wxYES ? 1 : 0);
    if (c.typeFirst) {
        // The assembled file is the one on disk, without the typed text.
        EXPECT_EQ(editor::ReadBytes(folder / "clean.X68"), CLEAN);
        // Yes left the simulator page in front; the editor must be back before keys can reach the
        // source page.
        frame->Notebook1->SetSelection(0);
        FocusPage();
        // The caret still stands behind the "; " typed earlier, so the x lands at offset 2 and the
        // page starts with "; x* clean".
        Type("x");
        ASSERT_EQ(ToCore(Page(1)->GetText()), "; x" + CLEAN) << "typed on the page";
        EXPECT_EQ(Title(1), c.title) << "typing keeps *OLD_ASM";
        // Saving brings the file level with the page, yet its output is still from the older text:
        // "*OLD_ASM" gives way to "^".
        Command(Frame::idMenuFileSave);
        EXPECT_EQ(Title(1), "clean.X68^");
    }
}

// On a saved page Yes leaves the bare name and No adds "^". On an unsaved page Yes gives
// "*OLD_ASM", since the assembled file lacks the typed text.
INSTANTIATE_TEST_SUITE_P(Answers, ExecuteNowTest,
                         ::testing::Values(ExecuteCase{"SavedYes", false, wxYES, "clean.X68"},
                                           ExecuteCase{"SavedNo", false, wxNO, "clean.X68^"},
                                           ExecuteCase{"UnsavedYes", true, wxYES, "clean.X68*OLD_ASM"}),
                         [](const ::testing::TestParamInfo<ExecuteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AssembleTest, ErrorsAndAWarningAreListedCountedAndFail)
{
    OpenSource("faulty.X68", FAULTY);
    Command(Frame::idMenuProjectAssemble);
    const std::vector<wxString> items = Messages();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].StartsWith("Line 3: ERROR")) << items[0];
    EXPECT_TRUE(items[1].StartsWith("Line 4: WARNING: ASCII constant exceeds 4 characters")) << items[1];
    EXPECT_TRUE(items[2].StartsWith("Line 5: ERROR")) << items[2];
    for (const wxString& item : items)
        EXPECT_FALSE(item.EndsWith("\n")) << item;
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].text,
              "Assembly Process has completed\nWarnings: 1 - Errors: 2\n\nAssembly has failed!");
    // A failed assembly asks nothing, which is why no answer is queued in this test.
    EXPECT_EQ(editor::boxes[0].style & wxYES_NO, 0);
    EXPECT_EQ(Title(1), "faulty.X68^");

    // Without "Show Warnings" the warning is counted but not listed.
    frame->AsmShowWarn->SetValue(false);
    // Boxes pile up over the commands of a test; emptied here, the count of 1 below is the second
    // assembly's own.
    editor::boxes.clear();
    Command(Frame::idMenuProjectAssemble);
    // Two, not five: the second assembly's messages replace the first's instead of joining them.
    EXPECT_EQ(Messages().size(), 2u);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.Contains("Warnings: 1 - Errors: 2")) << editor::boxes[0].text;
}

TEST_F(AssembleTest, ASourceInAFolderWithoutRoomForTheScratchFileFails)
{
    OpenSource("locked.X68", CLEAN);
    if (geteuid() == 0) {
        // Folder permissions do not hold for root: every scratch name is taken instead.
        fs::create_directory(folder / "Vorlanetemp.tmp");
        // The plain name and the numbered ones from 1 to 100 are all blocked, because a directory
        // cannot be opened for writing as a file.
        for (int n = 1; n <= 100; ++n)
            fs::create_directory(folder / ("Vorlanetemp.tmp." + std::to_string(n)));
    } else {
        // Without the write bit the source can still be read, but no new file can be created
        // beside it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    Command(Frame::idMenuProjectAssemble);
    // Comes before the first ASSERT, which would leave the test on failure and keep the folder
    // locked, so that its files could not be deleted.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Assembly has failed!")) << editor::boxes[0].text;
    EXPECT_EQ(editor::boxes[0].style & wxYES_NO, 0) << "offered to execute";
    EXPECT_EQ(Messages(), std::vector<wxString>{"Line 0: ERROR: Unable to create temp file"});
    EXPECT_FALSE(fs::exists(folder / "locked.S68"));
    EXPECT_EQ(Title(1), "locked.X68^");
}

TEST_F(AssembleTest, ASourceGoneFromDiskFails)
{
    OpenSource("gone.X68", CLEAN);
    // The page still holds the text, but the assembler reads the file on disk, so the open page
    // does not help.
    fs::remove(folder / "gone.X68");
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_TRUE(editor::boxes[0].text.EndsWith("Assembly has failed!")) << editor::boxes[0].text;
    EXPECT_EQ(Messages(), std::vector<wxString>{"Line 0: ERROR: Unable to open source file"});
    EXPECT_EQ(Title(1), "gone.X68^");
}

TEST_F(AssembleTest, WithoutAnSRecordThereIsNothingToExecute)
{
    frame->AsmGenSRec->SetValue(false);
    OpenSource("nosrec.X68", CLEAN);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].style & wxYES_NO, 0);
    EXPECT_FALSE(editor::boxes[0].text.Contains("Execute Now?"));
    EXPECT_FALSE(fs::exists(folder / "nosrec.S68"));
    // The listing does not depend on the S-record option and is written all the same.
    EXPECT_TRUE(fs::exists(folder / "nosrec.L68"));
    EXPECT_EQ(Title(1), "nosrec.X68^");
}

TEST_F(AssembleTest, AutoSaveOfANewPageCancelledAssemblesNothing)
{
    OpenSource("faulty.X68", FAULTY);
    // Fills the list with three messages first; on an empty list, "left unchanged" and "cleared"
    // would look the same.
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(Messages().size(), 3u);
    editor::boxes.clear();
    editor::dialogPresets.clear();
    frame->FileNotebook->SetSelection(0);
    // No file name is queued for the dialog, so Save As counts as cancelled.
    Command(Frame::idMenuProjectAssemble);
    EXPECT_EQ(editor::dialogPresets.size(), 1u) << "Save As was not offered";
    EXPECT_EQ(Messages().size(), 3u) << "the list keeps the last assembly's messages";
    EXPECT_TRUE(editor::boxes.empty());

    // Saved through the dialog, the page is assembled at once.
    editor::chosen.push_back(wxString((folder / "fresh").string()));
    editor::answers.push_back(wxNO);
    Command(Frame::idMenuProjectAssemble);
    // The name was chosen as "fresh", without an extension; the save adds ".X68".
    EXPECT_TRUE(fs::exists(folder / "fresh.X68"));
    EXPECT_EQ(Title(0), "fresh.X68^");
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Assembler Status - fresh.X68");
}

TEST_F(AssembleTest, APageWithoutAFileSaysWhyNothingIsAssembled)
{
    OpenSource("faulty.X68", FAULTY);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(Messages().size(), 3u);
    editor::boxes.clear();
    editor::dialogPresets.clear();
    frame->AsmAutoSave->SetValue(false);
    frame->FileNotebook->SetSelection(0);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(editor::boxes.size(), 1u);
    EXPECT_EQ(editor::boxes[0].caption, "Assembler Status - " + Names()[0]);
    EXPECT_TRUE(editor::boxes[0].text.StartsWith("This page has not been saved yet")) << editor::boxes[0].text;
    // Unlike a cancelled Save As, this refusal does clear the messages of the last assembly.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Title(0), Names()[0] + "*");
    EXPECT_TRUE(editor::dialogPresets.empty()) << "no Save As without auto save";
}

TEST_F(AssembleTest, ADoubleClickedMessageTakesTheCaretToItsLine)
{
    OpenSource("faulty.X68", FAULTY);
    Command(Frame::idMenuProjectAssemble);
    ASSERT_EQ(Messages().size(), 3u);
    // Puts the caret at the far end, so that finding it on the message's line proves it moved.
    Current()->GotoPos(Current()->GetLength());
    frame->ListBox2->SetFocus();
    PumpEvents(50);
    // The first item, "Line 3: ...".
    DoubleClickFirstMessage();
    EXPECT_EQ(Current()->GetCurrentPos(), Current()->PositionFromLine(2));
    EXPECT_EQ(wxWindow::FindFocus(), Current());
}

// Where the caret goes for items that name no real line.
struct JumpCase {
    const char* item;
    int lineAfter;  // 0-based; -1: where it was
};

class MessageJumpTest : public AssembleTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(MessageJumpTest, TheCaretStaysOnARealLine)
{
    OpenSource("faulty.X68", FAULTY);
    Command(Frame::idMenuProjectAssemble);
    // Swaps the assembler's messages for one made-up item, so that the jump has just this text to
    // go by.
    frame->ListBox2->Clear();
    frame->ListBox2->Append(GetParam().item);
    wxStyledTextCtrl* page = Current();
    // A known start, index 1, which no case names as its target; a caret that stays is told apart
    // from one that jumps.
    page->GotoLine(1);
    wxCommandEvent click(wxEVT_LISTBOX_DCLICK, Frame::ID_LISTBOX2);
    click.SetEventObject(frame->ListBox2);
    // The index of the clicked item, which a real double click would also carry.
    click.SetInt(0);
    frame->ListBox2->GetEventHandler()->ProcessEvent(click);
    PumpEvents(30);
    const int want = GetParam().lineAfter < 0 ? 1 : GetParam().lineAfter;
    EXPECT_EQ(page->GetCurrentPos(), page->PositionFromLine(want)) << GetParam().item;
}

INSTANTIATE_TEST_SUITE_P(Items, MessageJumpTest,
                         ::testing::Values(JumpCase{"Line 1: ERROR: first", 0},
                                           JumpCase{"Line 5: ERROR: fifth", 4},
                                           JumpCase{"Line 0: ERROR: An exception occurred", -1},
                                           JumpCase{"Line 999: ERROR: far away", 6},
                                           JumpCase{"Line x: nonsense", -1},
                                           JumpCase{"", -1}));

// A closed "Assembly Messages" pane comes back when an assembly has messages
// to show; an assembly without any leaves it closed.
TEST_F(AssembleTest, ClosedMessagesPaneReturnsWithTheMessages)
{
    // ListBox2 sits in a wxAui pane, and its manager knows whether that pane is shown.
    wxAuiManager* manager = wxAuiManager::GetManager(frame->ListBox2);
    ASSERT_NE(manager, nullptr);
    // The close box at the right end of the caption above the list, clicked.
    const wxAuiPaneInfo& pane = manager->GetPane(frame->ListBox2);
    ASSERT_TRUE(pane.IsShown());
    wxAuiDockArt* art = manager->GetArtProvider();
    const int button = art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxRect list = frame->ListBox2->GetScreenRect();
    // Half a button in from the list's right edge and half a caption above its top, which is about
    // the middle of the close box.
    const wxPoint closeBox(list.GetRight() - button / 2 - 2, list.y - caption / 2 - 1);
    wxUIActionSimulator sim;
    sim.MouseMove(closeBox);
    // Lets the caption take in the pointer's move before the button is pressed.
    PumpEvents(60);
    sim.MouseClick();
    PumpEvents(200);
    ASSERT_FALSE(manager->GetPane(frame->ListBox2).IsShown()) << "the close box closed the pane";
    ASSERT_FALSE(frame->ListBox2->IsShownOnScreen());

    OpenSource("clean.X68", CLEAN);
    // The clean source ends in "Execute Now?", and No keeps the editor in front for the second
    // half.
    editor::answers.push_back(wxNO);
    FocusPage();
    Key(WXK_F9);
    EXPECT_FALSE(manager->GetPane(frame->ListBox2).IsShown()) << "nothing to show";


    editor::WriteBytes(folder / "faulty.X68", FAULTY);
    Open(folder / "faulty.X68");
    FocusPage();
    Key(WXK_F9);
    ASSERT_FALSE(editor::boxes.empty());
    // The clean assembly's box is still in the list, so the last one is looked at.
    EXPECT_NE(editor::boxes.back().text.Find("Errors: 2"), wxNOT_FOUND);
    EXPECT_TRUE(frame->ListBox2->IsShownOnScreen()) << "the errors are shown";
    EXPECT_EQ(Messages().size(), 3u);
}
