// Start-up: the program's directory, the first editor page (with and without a
// command-line file), the docking panes, the hardware boxes and the pop-up menu.
#include <algorithm>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/stc/stc.h>

#include "GuiTest.h"
#include "LayoutHelp.h"
#include "HEADER.h"
#include "OutWindow.h"
#include "PROTO.h"

namespace {

// Builds real main frames under chosen command lines and checks what start-up leaves behind:
// pages, titles, panes, boxes and menus. Tests on StartTest set up the arguments or the program
// path first and then call Start, because the frame reads them while it is being built. Message
// boxes are diverted to a hook that counts them and keeps the last text, so nothing waits for a
// user. Tests on StartedFrame look at a frame that already exists when their body begins.
int boxes = 0;
wxString boxText, boxCaption;
// Stands in for the message box and answers wxOK at once. The text and caption are those of the
// latest box and are not cleared between tests, so they mean something only after boxes has been
// checked.
int CountBox(const wxString& text, const wxString& caption, long, wxWindow*)
{
    ++boxes;
    boxText = text;
    boxCaption = caption;
    return wxOK;
}

// Gives the application a command line for the frames built meanwhile.
class CommandLine {
public:
    // Copies the present arguments as strings so that the destructor can put them back, then sets
    // the new ones behind the old program name. Callers therefore pass only what follows the name:
    // {} gives an argc of 1. The object must live until the frame is built.
    explicit CommandLine(std::vector<std::string> args) : keptArgc(wxTheApp->argc)
    {
        for (int i = 0; i < wxTheApp->argc; ++i)
            kept.push_back(std::string(wxTheApp->argv[i].mb_str()));
        args.insert(args.begin(), kept.empty() ? std::string("gui_tests") : kept[0]);
        Set(args);
    }
    ~CommandLine() { Set(kept); }

private:
    // The strings are copied into store before any pointer is taken, because the pointers refer to
    // the buffers in store and a later change to it would leave them dangling. A null pointer ends
    // the list, as in a normal argv, and is not counted in argc.
    void Set(const std::vector<std::string>& args)
    {
        store = args;
        pointers.clear();
        for (std::string& a : store)
            pointers.push_back(&a[0]);
        pointers.push_back(nullptr);
        wxTheApp->argc = static_cast<int>(store.size());
        wxTheApp->argv.Init(wxTheApp->argc, pointers.data());
    }
    int keptArgc;
    std::vector<std::string> kept, store;
    std::vector<char*> pointers;
};

const std::string fixture = VORLANE_SOURCE_DIR "/tests/gui/fixtures/hello.X68";

// Reads the raw bytes without any conversion, so that a comparison also covers line ends and
// characters above 127. The file must exist, as its length sizes the buffer.
std::string FileBytes(const std::string& path)
{
    wxFile f(path);
    std::string bytes(static_cast<size_t>(f.Length()), '\0');
    f.Read(&bytes[0], bytes.size());
    return bytes;
}

// Gives nullptr when the page is not a styled text control, which is why tests check the result
// before using it.
wxStyledTextCtrl* Page(Frame* frame, size_t i)
{
    return dynamic_cast<wxStyledTextCtrl*>(frame->FileNotebook->GetPage(i));
}

}  // namespace

// Leaves the building of the frame to the test body, which calls Start when its arguments are in
// place. SetUp installs the box hook beforehand, so boxes raised during construction are counted
// too. The assert and logged-error counters are compared at the end, so a test also fails on a
// complaint it did not look for.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes = 0;
        previousHook = SetMessageBoxHook(CountBox);
        assertsBefore = probe::asserts;
        errorsBefore = probe::loggedErrors;
    }
    // The weak reference turns null when the frame is destroyed, while the plain pointer would go
    // on pointing at freed memory. TearDown relies on it to tell whether there is still a frame to
    // close.
    void Start() { frame = new Frame(nullptr, -1); alive = frame; }
    void TearDown() override
    {
        if (alive)
            alive->Close(true);
        // Closing a top-level window only queues it for deletion; the idle pass carries that out.
        // The hook is put back afterwards, so a box raised while closing is still caught.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(alive);
        SetMessageBoxHook(previousHook);
        EXPECT_EQ(probe::asserts, assertsBefore);
        EXPECT_EQ(probe::loggedErrors, errorsBefore);
    }
    Frame* frame = nullptr;
    wxWeakRef<Frame> alive;
    MessageBoxHook previousHook = nullptr;
    int assertsBefore = 0, errorsBefore = 0;
};

TEST(ProgramDirectory, EndsWithTheLastSeparator)
{
    EXPECT_EQ(ProgramDirectory("/usr/local/bin/vorlane"), "/usr/local/bin/");
    EXPECT_EQ(ProgramDirectory("/vorlane"), "/");
    EXPECT_EQ(ProgramDirectory("build/gui/vorlane"), "build/gui/");
    // Without a separator the result is empty, and that is the value with which start-up gives up,
    // as NoProgramDirectoryShowsTheFatalMessageAndCloses shows.
    EXPECT_EQ(ProgramDirectory("vorlane"), "");
    EXPECT_EQ(ProgramDirectory(""), "");
}

TEST_F(StartTest, WithoutArgumentsOneNewUntitledPage)
{
    CommandLine none({});
    Start();
    EXPECT_TRUE(frame->StartedUp());
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->FileNotebook->GetSelection(), 0);
    // Names and paths are kept in lists with one entry for the page.
    ASSERT_EQ(FramePeer::OpenFilename(*frame).size(), 1u);
    ASSERT_EQ(FramePeer::OpenFilepath(*frame).size(), 1u);
    const wxString name = FramePeer::OpenFilename(*frame)[0];
    wxString number;
    // StartsWith leaves the rest of the name in number, and EndsWith then cuts the extension from
    // it: "untitled3.X68" becomes "3.X68" and then "3". Plain "untitled.X68" leaves an empty
    // string, which is accepted as well.
    ASSERT_TRUE(name.StartsWith("untitled", &number) && number.EndsWith(".X68", &number)) << name;
    EXPECT_TRUE(number.empty() || number.IsNumber()) << name;
    EXPECT_EQ(FramePeer::OpenFilepath(*frame)[0], "");
    // A new page's tab ends in "*", while a page opened from a file ends in "^".
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), name + "*");
    wxStyledTextCtrl* page = Page(frame, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetId(), Frame::ID_TEXTCTRL1);
    EXPECT_EQ(page->GetName(), "ID_TEXTCTRL1");
    EXPECT_EQ(page->GetFont().GetPointSize(), 10);
    // No template beside the test program: the fallback text.
    EXPECT_TRUE(page->GetValue().StartsWith("* A default template file could not be loaded"));
    EXPECT_EQ(frame->GetTitle(), "Vorlane Port");
}

TEST_F(StartTest, NewPagesAreNumberedOnFromTheFirst)
{
    CommandLine none({});
    Start();
    const wxString first = FramePeer::OpenFilename(*frame)[0];
    wxCommandEvent made(wxEVT_MENU, Frame::idMenuFileNew);
    frame->OnMenuFileNew(made);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 2u);
    EXPECT_EQ(frame->FileNotebook->GetSelection(), 1);
    const wxString second = FramePeer::OpenFilename(*frame)[1];
    unsigned long n1 = 1, n2 = 0;
    first.Mid(8).BeforeFirst('.').ToULong(&n1);
    ASSERT_TRUE(second.Mid(8).BeforeFirst('.').ToULong(&n2)) << second;
    // Mid(8) skips the word "untitled". A first page without a number counts as 1, so the second
    // must be 2; after "untitled4.X68" it must be 5.
    EXPECT_EQ(n2, first == "untitled.X68" ? 2u : n1 + 1);
}

TEST_F(StartTest, FileArgumentOpensItsBytesUnderItsName)
{
    CommandLine args({fixture});
    Start();
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->FileNotebook->GetSelection(), 0);
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), "hello.X68^") << "not yet assembled";
    EXPECT_EQ(FramePeer::OpenFilename(*frame), std::vector<wxString>{"hello.X68"});
    EXPECT_EQ(FramePeer::OpenFilepath(*frame), std::vector<wxString>{wxString(fixture)});
    wxStyledTextCtrl* page = Page(frame, 0);
    ASSERT_NE(page, nullptr);
    const std::string bytes = FileBytes(fixture);
    // Guards the comparison below: with plain ASCII in the fixture, a wrong character conversion
    // could go unnoticed.
    ASSERT_NE(bytes.find('\xe9'), std::string::npos) << "the fixture holds bytes above 127";
    EXPECT_EQ(ToCore(page->GetValue()), bytes);
    EXPECT_EQ(frame->GetTitle(), "Vorlane Port");
}

TEST_F(StartTest, OnlyTheFirstOfSeveralArgumentsIsOpened)
{
    CommandLine args({fixture, "/tmp/second.X68", "third"});
    Start();
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), "hello.X68^");
    EXPECT_EQ(FramePeer::OpenFilepath(*frame).size(), 1u);
}

TEST_F(StartTest, MissingFileGivesAnEmptyPageAndNoMessage)
{
    CommandLine args({"/nonexistent/folder/missing.X68"});
    Start();
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 1u);
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), "missing.X68^");
    // The name and path are kept although there is nothing to read, so the page still belongs to
    // the file that was asked for.
    EXPECT_EQ(FramePeer::OpenFilepath(*frame)[0], "/nonexistent/folder/missing.X68");
    EXPECT_TRUE(Page(frame, 0)->GetValue().empty());
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_FALSE(w->IsShown() && w != frame) << "a window was left open: " << w->GetName();
}

TEST_F(StartTest, AFileThatCannotBeReadIsReportedAndANewPageOpens)
{
    // A folder named on the command line exists but is no source.
    CommandLine args({VORLANE_SOURCE_DIR "/tests/gui/fixtures"});
    Start();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxCaption, "Error");
    EXPECT_TRUE(boxText.StartsWith("The file could not be read:")) << boxText;
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 1u);
    // The empty path and the "*" below show an untitled page, not one bound to the folder.
    EXPECT_EQ(FramePeer::OpenFilepath(*frame), std::vector<wxString>{""});
    EXPECT_TRUE(frame->FileNotebook->GetPageText(0).EndsWith(".X68*"));
}

// Started as `vorlane prog.X68` from the file's folder: the path is made whole
// at once, so Assemble and the simulator page work wherever the folder is later.
TEST_F(StartTest, ABareFileNameIsFoundFromTheStartingFolder)
{
    const std::string folder = VORLANE_BUILD_DIR "/startup_bare";
    // Clears what an earlier run left, since Mkdir fails on a folder that already exists.
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    ASSERT_TRUE(wxCopyFile(fixture, folder + "/prog.X68"));
    const wxString here = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    {
        CommandLine args({"./prog.X68"});
        Start();
    }
    // The old folder is restored before the path is checked and the page saved, so a path kept as
    // "./prog.X68" would no longer lead to the file.
    wxSetWorkingDirectory(here);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(frame->FileNotebook->GetPageText(0), "prog.X68^");
    EXPECT_EQ(FramePeer::OpenFilepath(*frame)[0], wxString(folder + "/prog.X68"));
    EXPECT_EQ(ToCore(Page(frame, 0)->GetValue()), FileBytes(fixture));
    // The page knows its file as read: saving it asks nothing.
    wxCommandEvent save(wxEVT_MENU, Frame::idMenuFileSave);
    frame->OnMenuSave(save);
    EXPECT_EQ(boxes, 0) << boxText;
    // Loading and saving again must leave the bytes as they were, including those above 127.
    EXPECT_EQ(FileBytes(folder + "/prog.X68"), FileBytes(fixture));

    // Into the simulator page: assembled beside the source, "Execute Now?" answered Yes, loaded.
    SetMessageBoxHook([](const wxString& text, const wxString& caption, long style, wxWindow* parent) {
        CountBox(text, caption, style, parent);
        return static_cast<int>(wxYES);
    });
    // SetSelection sends the page-change events, as a click on the tab would, and those start the
    // assembly. The count was 0 until here, so 1 means that the question was the only box.
    frame->Notebook1->SetSelection(1);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(boxText.EndsWith("Execute Now?")) << boxText;
    EXPECT_TRUE(wxFileExists(folder + "/prog.S68"));
    EXPECT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_TRUE(FramePeer::SimInit(*frame));
    frame->Notebook1->SetSelection(0);
}

TEST_F(StartTest, ProgramDirectoryComesFromTheStandardPaths)
{
    Start();
    const std::string dir = FramePeer::AppPath(*frame);
    // Has to stop the test on an empty string, for which back() and front() are undefined.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(dir.front(), '/');
    // The directory ends in its separator, so the name of the running test program can be appended
    // directly.
    EXPECT_TRUE(wxFileExists(wxString(dir) + "gui_tests")) << dir;
}

TEST_F(StartTest, NoProgramDirectoryShowsTheFatalMessageAndCloses)
{
    const ProgramPathSource kept = ProgramPath;
    // A path with no separator makes ProgramDirectory return an empty string. The source is
    // global, so it is put back right after Start, before other code can use it.
    ProgramPath = [] { return wxString("vorlane"); };
    Start();
    ProgramPath = kept;
    EXPECT_FALSE(frame->StartedUp());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxText, "FATAL ERROR: COULD NOT EXTRACT APP PATH - ABORT IS IMMINENT");
    EXPECT_EQ(boxCaption, "FATAL ERROR");
    // These pointers are still null because start-up ended before the output window and the
    // notebook were made.
    EXPECT_EQ(frame->OutWindowData, nullptr);
    EXPECT_EQ(MainApp, nullptr);
    EXPECT_EQ(frame->FileNotebook, nullptr);
    wxTheApp->ProcessIdle();
    // The frame has closed itself, so one idle pass destroys it without a call to Close. From here
    // on frame must not be used, and TearDown skips its own Close because alive is null.
    EXPECT_FALSE(alive);
}

using StartedFrame = FrameTest;

TEST_F(StartedFrame, StateAfterStartUp)
{
    EXPECT_EQ(FramePeer::CurrentTab(*frame), 0);
    EXPECT_TRUE(FramePeer::CanPaintEditor(*frame));
    EXPECT_FALSE(FramePeer::SimInit(*frame));
    EXPECT_FALSE(FramePeer::MemHighSet(*frame));
    // Entry i of the pointer table must point at style i itself, not at a copy or at another
    // element.
    for (int i = 0; i < Frame::NUM_ES; ++i)
        EXPECT_EQ(FramePeer::EStyles(*frame)[i], &FramePeer::Style(*frame, i)) << i;
    EXPECT_FALSE(frame->IsShown());
    EXPECT_FALSE(frame->OutWindowData->CursorBlink.IsRunning());
    EXPECT_FALSE(FramePeer::RunTimer(*frame).IsRunning());
    EXPECT_NE(frame->GetSize(), wxSize(1024, 768)) << "the pass at the working size is undone";
}

TEST_F(StartedFrame, HardwareBoxesAndMemoryScrollBar)
{
    EXPECT_EQ(frame->TextCtrlLED->GetValue(), "00E00000");
    EXPECT_EQ(frame->TextCtrlLIGHT->GetValue(), "00E00010");
    EXPECT_EQ(frame->TextCtrlSWITCH->GetValue(), "00E00012");
    EXPECT_EQ(frame->ScrollBar1->GetRange(), 32767);
    EXPECT_EQ(frame->ScrollBar1->GetThumbPosition(), 50);
    EXPECT_EQ(frame->ScrollBar1->GetThumbSize(), 1);
    EXPECT_EQ(frame->ScrollBar1->GetPageSize(), 1);
    EXPECT_EQ(frame->HardwareAddressText(1), "00E00000");
    // Numbers 1 and 3 give the same addresses as the LED and switch boxes; 4 lies beyond the boxes
    // and gives an empty text.
    EXPECT_EQ(frame->HardwareAddressText(3), "00E00012");
    EXPECT_EQ(frame->HardwareAddressText(4), "");
}

TEST_F(StartedFrame, FontListHoldsTheSystemFacesSorted)
{
    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    std::vector<wxString> want(faces.begin(), faces.end());
    // compare is case-sensitive and goes by character code, so a face starting with "Z" comes
    // before one starting with "a". The list is read back in its own order, and so a different
    // sorting rule fails the test.
    std::sort(want.begin(), want.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    std::vector<wxString> got;
    for (unsigned i = 0; i < frame->Choice1->GetCount(); ++i)
        got.push_back(frame->Choice1->GetString(i));
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::find(got.begin(), got.end(), "choice1"), got.end());
}

TEST_F(StartedFrame, SevenPanesDockedAsDesigned)
{
    // wxDefaultSize in best or min means that the size is not checked in this table. The
    // notebooks' sizes are covered by the second table, where they may exceed the design.
    const struct {
        wxAuiManager* mgr;
        wxWindow* window;
        int dock;  // wxAUI_DOCK_*, or -1 for floating
        const char* caption;  // nullptr: no caption bar
        wxSize best, min;
        bool shown;
    } panes[] = {
        // The three pane notebooks' sizes grow where GTK's controls need it (below).
        {&frame->WinMgr, frame->Notebook2, wxAUI_DOCK_TOP, "Pane 1", wxDefaultSize, wxDefaultSize, true},
        {&frame->WinMgr, frame->Notebook3, wxAUI_DOCK_RIGHT, "Pane 2", wxDefaultSize, wxSize(100, 100), true},
        {&frame->WinMgr, frame->Notebook4, wxAUI_DOCK_BOTTOM, "Pane 3", wxDefaultSize, wxDefaultSize, true},
        {&frame->WinMgr, frame->ListBox1, wxAUI_DOCK_CENTRE, nullptr, wxSize(20, 20), wxDefaultSize, true},
        {&frame->AsmMgr, frame->FileNotebook, wxAUI_DOCK_CENTRE, nullptr, wxSize(20, 20), wxDefaultSize, true},
        {&frame->AsmMgr, frame->ListBox2, wxAUI_DOCK_BOTTOM, "Assembly Messages", wxSize(100, 70), wxDefaultSize,
         true},
        {&frame->AsmMgr, frame->Panel12, -1, "Assember/Editor Options", wxDefaultSize, wxDefaultSize, false},
    };
    EXPECT_EQ(frame->WinMgr.GetManagedWindow(), frame->Panel1);
    EXPECT_EQ(frame->AsmMgr.GetManagedWindow(), frame->Panel3);
    EXPECT_EQ(frame->WinMgr.GetAllPanes().size(), 4u);
    EXPECT_EQ(frame->AsmMgr.GetAllPanes().size(), 3u);
    for (const auto& want : panes) {
        const wxAuiPaneInfo& p = want.mgr->GetPane(want.window);
        SCOPED_TRACE(want.window->GetName());
        // GetPane returns an invalid pane for a window that the manager does not know, and nothing
        // below would be meaningful for it.
        ASSERT_TRUE(p.IsOk());
        if (want.dock < 0) {
            EXPECT_TRUE(p.IsFloating());
        } else {
            EXPECT_TRUE(p.IsDocked());
            EXPECT_EQ(p.dock_direction, want.dock);
        }
        if (want.caption) {
            EXPECT_TRUE(p.HasCaption());
            EXPECT_EQ(p.caption, want.caption);
        } else {
            EXPECT_FALSE(p.HasCaption());
        }
        if (want.best != wxDefaultSize) {
            EXPECT_EQ(p.best_size, want.best);
        }
        if (want.min != wxDefaultSize) {
            EXPECT_EQ(p.min_size, want.min);
        }
        EXPECT_EQ(p.IsShown(), want.shown);
        // A hidden floating pane's window waits in its own hidden frame.
        EXPECT_EQ(want.window->IsShown() && want.window->GetParent()->IsShown(), want.shown);
    }
    const wxAuiPaneInfo& options = frame->AsmMgr.GetPane(frame->Panel12);
    // The panel's size when the pane was made, 27 pixels taller for the caption.
    EXPECT_GE(options.floating_size.x, 408);
    // A lower limit and not an exact size, since the panel may come out larger than designed.
    EXPECT_GE(options.floating_size.y, 240 + 27);
    EXPECT_FALSE(options.HasCloseButton());
    EXPECT_FALSE(options.IsResizable());
    EXPECT_FALSE(options.IsTopDockable() || options.IsBottomDockable() || options.IsLeftDockable() ||
                 options.IsRightDockable());
    // Each pane keeps the size it was designed with, or more where its notebook
    // needs more to show its pages' controls at their best sizes: the register
    // rows, the hardware page, the watches page with room for one row.
    const struct {
        wxNotebook* book;
        wxSize best, min;  // as designed
        wxSize need;       // of the notebook, for its pages' controls
        bool fixed;        // the pane is designed not to shrink below its best size
    } grown[] = {
        {frame->Notebook2, wxSize(500, 130), wxSize(500, 130),
         wxSize(0, frame->Notebook2->CalcSizeFromPage(ChildrenExtent(frame->Panel2)).y), true},
        {frame->Notebook3, wxSize(250, 500), wxSize(100, 100),
         wxSize(frame->Notebook3->CalcSizeFromPage(ChildrenExtent(frame->Panel9)).x, 0), false},
        {frame->Notebook4, wxSize(220, 70), wxSize(220, 70),
         frame->Notebook4->CalcSizeFromPage(frame->PanCPUWatch->GetBestSize()), true},
    };
    for (const auto& want : grown) {
        const wxAuiPaneInfo& p = frame->WinMgr.GetPane(want.book);
        SCOPED_TRACE(p.caption);
        EXPECT_GE(p.best_size.x, std::max(want.best.x, want.need.x));
        EXPECT_GE(p.best_size.y, std::max(want.best.y, want.need.y));
        // Where the pane is fixed, its minimum must follow the grown best size; the designed
        // minimum would let it be squeezed until controls are cut off.
        if (want.fixed) {
            EXPECT_EQ(p.min_size, p.best_size);
        } else {
            EXPECT_EQ(p.min_size, want.min);
        }
    }
    // Grown only along the side that the dock gives it.
    EXPECT_EQ(frame->WinMgr.GetPane(frame->Notebook2).best_size.x, 500);
    EXPECT_EQ(frame->WinMgr.GetPane(frame->Notebook3).best_size.y, 500);
    // Taken with the lower limit above, this also requires the watch page to need no more than 220
    // pixels of width.
    EXPECT_EQ(frame->WinMgr.GetPane(frame->Notebook4).best_size.x, 220);
    // Room for one watch row in the rows area, but no row at start.
    EXPECT_EQ(frame->WatchFlexGrid->GetItemCount(), 0u);
    EXPECT_GT(frame->Panel26->GetMinSize().y, 33);
    const wxAuiPaneInfo& top = frame->WinMgr.GetPane(frame->Notebook2);
    EXPECT_TRUE(top.HasCloseButton());
    EXPECT_TRUE(top.IsFloatable());
    EXPECT_TRUE(top.IsMovable());
}

TEST_F(StartedFrame, ListingPopUpMenuHasItsThreeCommands)
{
    wxMenu* menu = FramePeer::SimMenu(*frame);
    ASSERT_NE(menu, nullptr);
    // The count is settled first, so that the positions 0 to 2 used below exist.
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    const std::pair<long, const char*> items[] = {{Frame::idSimListMenMem, "Veiw in Memory"},
                                                  {Frame::idSimListMenWatch, "Add as Watch"},
                                                  {Frame::idSimListMenBoth, "Both"}};
    for (size_t i = 0; i < 3; ++i) {
        wxMenuItem* item = menu->FindItemByPosition(i);
        EXPECT_EQ(item->GetId(), items[i].first);
        // Compared letter for letter after removing mnemonics and accelerators, so a changed menu
        // text has to be changed here too.
        EXPECT_EQ(item->GetItemLabelText(), items[i].second);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(item->GetHelp().empty());
    }
    EXPECT_EQ(menu->GetTitle(), "");
}

TEST_F(StartedFrame, AssemblerMessagesGoToTheMessageList)
{
    printError(nullptr, 0x401, 12);
    ASSERT_EQ(frame->ListBox2->GetCount(), 1u);
    std::string message = errorMessage(0x401);
    message.pop_back();  // its line end
    EXPECT_EQ(frame->ListBox2->GetString(0), FromCore("Line 12: " + message));
}
