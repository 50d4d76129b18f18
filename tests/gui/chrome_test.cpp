// Menus, toolbar, status bar and dialogs of the main frame.
#include <memory>

#include <wx/accel.h>
#include <wx/filename.h>

#include "GuiTest.h"

namespace {

// One expected row of a menu. The id is held by address, so its value is read when a test
// dereferences it, not when this table is initialised.
struct Entry {
    const long* id;  // nullptr for a separator
    const char* text;
    // Zero can't mean "none" here, because a plain function key has no modifiers: Assemble Source
    // is 0 with WXK_F9.
    int accelFlags;  // wxACCEL_* of the accelerator; -1 for none
    int accelKey;
    wxItemKind kind;
    bool enabled;
    const char* help;
};

// Only the null id counts. The menu test moves on to the next row as soon as it sees it, so the
// other values are just filler.
const Entry SEP = {nullptr, nullptr, -1, 0, wxITEM_SEPARATOR, true, ""};
// Shorthand for an enabled, normal item without help text. ITEM(idMenuFileOpen, "Open File...",
// CTRL, 'O') gives {&Frame::idMenuFileOpen, "Open File...", CTRL, 'O', wxITEM_NORMAL, true, ""}.
// Rows that are checkable, disabled or have help must be written out in full.
#define ITEM(id, text, ...) {&Frame::id, text, __VA_ARGS__, wxITEM_NORMAL, true, ""}
// Fills two fields, accelFlags and accelKey. ITEM takes the pair through its variadic part because
// NOKEY counts as a single macro argument until it is expanded.
#define NOKEY -1, 0
const int CTRL = wxACCEL_CTRL, ALT = wxACCEL_ALT, SHIFT = wxACCEL_SHIFT;

// The length of entries is also the expected item count, separators included.
struct Menu {
    const char* title;
    std::vector<Entry> entries;
};

// Order matters twice: a menu's place here is its index in the menu bar, and an entry's place is
// its position in the menu. Separators take a position too, so File has 13 entries and Edit has
// 12, the last of them a separator that closes the menu.
const Menu menus[] = {
    {"File",
     {ITEM(idMenuFileNew, "New X68 Source File", NOKEY), ITEM(idMenuFileOpen, "Open File...", CTRL, 'O'),
      SEP, ITEM(idMenuFileSave, "Save", CTRL, 'S'), ITEM(idMenuFileSaveAs, "Save As...", NOKEY),
      ITEM(idMenuFileSaveAsTemplate, "Save As Template", NOKEY), SEP,
      ITEM(idMenuFilePrint, "Print", CTRL, 'P'),
      {&Frame::idMenuFilePrinterSetup, "Printer Setup...", NOKEY, wxITEM_NORMAL, false, ""}, SEP,
      ITEM(idMenuFileClose, "Close File", NOKEY), SEP, ITEM(idMenuFileExit, "Exit", NOKEY)}},
    {"Edit",
     {ITEM(idMenuEditUndo, "Undo", CTRL, 'Z'), ITEM(idMenuEditRedo, "Redo", CTRL | ALT, 'Z'), SEP,
      ITEM(idMenuEditCut, "Cut", CTRL, 'X'), ITEM(idMenuEditCopy, "Copy", CTRL, 'C'),
      ITEM(idMenuEditPause, "Paste", CTRL, 'V'), SEP,
      ITEM(idMenuEditCS, "Comment Selection", CTRL | ALT, 'C'),
      ITEM(idMenuEditUS, "Uncomment Selection", CTRL | ALT, 'U'), SEP,
      ITEM(idMenuEditSelectAll, "Select All", CTRL, 'A'), SEP}},
    {"Project", {ITEM(idMenuProjectAssemble, "Assemble Source...", 0, WXK_F9)}},
    {"Options",
     {{&Frame::idMenuOptionsSL, "Small Listing", CTRL | SHIFT, 'S', wxITEM_CHECK, true, ""},
      ITEM(idMenuOptionsEcho, "Output Echo", NOKEY),
      ITEM(idMenuOptionsFullscreen, "Fullscreen Mode", ALT, WXK_RETURN),
      ITEM(idMenuOptionsColor, "Colors", NOKEY), ITEM(idMenuOptionsSavePerspective, "Save Perspective", NOKEY),
      ITEM(idMenuOptionsLoadPerspective, "Load Perspective", NOKEY), ITEM(idMenuOptionsPrint, "Print", NOKEY),
      {&Frame::idMenuOptionsAsmOp, "Assembler Options", NOKEY, wxITEM_CHECK, true, ""},
      ITEM(idMenuOptionsSimOp, "Simulator Options", NOKEY)}},
    {"Window",
     {ITEM(idMenuWindowHeader, "Show Header", CTRL, '1'), ITEM(idMenuWindowSidebar, "Show Sidebar", CTRL, '2'),
      ITEM(idMenuWindowFooter, "Show Footer", CTRL, '3')}},
    {"Help", {{&Frame::idMenuAbout, "About", 0, WXK_F1, wxITEM_NORMAL, true, "Show info about this application"}}},
};

}  // namespace

using ChromeTest = FrameTest;

// Walks the menu bar and the table in step, by position, so a missing, extra or moved item fails
// even when the item itself is right.
TEST_F(ChromeTest, MenusHoldTheirItemsInOrder)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // Fatal on a mismatch, since the loop below indexes six menus without looking at the count
    // again.
    ASSERT_EQ(bar->GetMenuCount(), 6u);
    // The frame has members for the four middle menus, so Menu3 to Menu6 sit at positions 1 to 4.
    // File and Help are checked through the table alone.
    EXPECT_EQ(bar->GetMenu(1), frame->Menu3);
    EXPECT_EQ(bar->GetMenu(2), frame->Menu4);
    EXPECT_EQ(bar->GetMenu(3), frame->Menu5);
    EXPECT_EQ(bar->GetMenu(4), frame->Menu6);
    for (size_t m = 0; m < 6; ++m) {
        const Menu& want = menus[m];
        SCOPED_TRACE(want.title);
        // The label text comes without mnemonics, so the table can hold the plain title.
        EXPECT_EQ(bar->GetMenuLabelText(m), want.title);
        wxMenu* menu = bar->GetMenu(m);
        // Stops the test before FindItemByPosition is asked for a position the menu doesn't have.
        ASSERT_EQ(menu->GetMenuItemCount(), want.entries.size());
        for (size_t i = 0; i < want.entries.size(); ++i) {
            const Entry& e = want.entries[i];
            wxMenuItem* item = menu->FindItemByPosition(i);
            SCOPED_TRACE(i);
            if (!e.id) {
                EXPECT_TRUE(item->IsSeparator());
                // Must come before the checks below, which dereference e.id.
                continue;
            }
            EXPECT_EQ(item->GetId(), *e.id);
            // GetItemLabelText drops the mnemonic and the accelerator, which is why the table
            // keeps the key apart from the text.
            EXPECT_EQ(item->GetItemLabelText(), e.text);
            EXPECT_EQ(item->GetKind(), e.kind);
            EXPECT_EQ(item->IsEnabled(), e.enabled);
            // A checked state exists only for checkable items, so the others are not asked. Small
            // Listing and Assembler Options must start unchecked.
            if (item->IsCheckable()) {
                EXPECT_FALSE(item->IsChecked());
            }
            EXPECT_EQ(item->GetHelp(), e.help);
            // GetAccel hands over a new object, or null when the item has no shortcut; the
            // unique_ptr deletes it at the end of each round.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (e.accelFlags < 0) {
                EXPECT_EQ(accel, nullptr);
            } else {
                // Fatal, because the next two lines dereference it.
                ASSERT_NE(accel, nullptr);
                // Flags are compared whole, so a modifier too many fails as well as one too few:
                // Redo must be exactly CTRL | ALT with 'Z'.
                EXPECT_EQ(accel->GetFlags(), e.accelFlags);
                EXPECT_EQ(accel->GetKeyCode(), e.accelKey);
            }
        }
    }
}

// Ties each numbered member to its command by looking the id up in the menu bar and comparing
// pointers. The numbers don't follow the menu order: MenuItem1 is Exit, the last item of File, and
// MenuItem2 is About.
TEST_F(ChromeTest, MenuItemMembersAreTheItemsOfTheirCommands)
{
    wxMenuBar* bar = frame->GetMenuBar();
    const std::pair<wxMenuItem*, long> rows[] = {
        {frame->MenuItem1, Frame::idMenuFileExit},       {frame->MenuItem2, Frame::idMenuAbout},
        {frame->MenuItem3, Frame::idMenuFileNew},        {frame->MenuItem4, Frame::idMenuFileOpen},
        {frame->MenuItem5, Frame::idMenuFileSave},       {frame->MenuItem6, Frame::idMenuFileSaveAs},
        {frame->MenuItem7, Frame::idMenuFilePrint},      {frame->MenuItem8, Frame::idMenuFilePrinterSetup},
        {frame->MenuItem9, Frame::idMenuFileClose},      {frame->MenuItem10, Frame::idMenuEditUndo},
        {frame->MenuItem11, Frame::idMenuEditRedo},      {frame->MenuItem12, Frame::idMenuEditCut},
        {frame->MenuItem13, Frame::idMenuEditCopy},      {frame->MenuItem14, Frame::idMenuEditPause},
        {frame->MenuItem15, Frame::idMenuEditCS},        {frame->MenuItem16, Frame::idMenuEditUS},
        {frame->MenuItem17, Frame::idMenuEditSelectAll}, {frame->MenuItem18, Frame::idMenuProjectAssemble},
        {frame->MenuItem19, Frame::idMenuOptionsEcho},   {frame->MenuItem20, Frame::idMenuOptionsSL},
        {frame->MenuItem21, Frame::idMenuOptionsColor},  {frame->MenuItem22, Frame::idMenuOptionsFullscreen},
        {frame->MenuItem23, Frame::idMenuOptionsSavePerspective},
        {frame->MenuItem24, Frame::idMenuOptionsLoadPerspective},
        {frame->MenuItem25, Frame::idMenuWindowHeader},  {frame->MenuItem26, Frame::idMenuWindowSidebar},
        {frame->MenuItem27, Frame::idMenuWindowFooter},  {frame->MenuItem28, Frame::idMenuOptionsPrint},
        {frame->MenuItem29, Frame::idMenuOptionsAsmOp},  {frame->MenuItem30, Frame::idMenuOptionsSimOp},
        {frame->MenuItem31, Frame::idMenuFileSaveAsTemplate},
    };
    // FindItem searches the menus by id and gives null for an unknown one, so an item that was
    // never added fails here. The id is printed to tell the rows apart.
    for (const auto& row : rows)
        EXPECT_EQ(bar->FindItem(row.second), row.first) << row.second;
}

// Checks the 14 positions on the bar and then, through the frame's own pointers, the eight tools
// that are no longer on it.
TEST_F(ChromeTest, ToolbarShowsTheEditorToolsAndKeepsTheSimulatorTools)
{
    wxToolBar* bar = frame->GetToolBar();
    // Fatal, so that the rest of the test reads the bar the frame has on record.
    ASSERT_EQ(bar, frame->ToolBar1);
    EXPECT_EQ(bar->GetName(), "ID_TOOLBAR1");
    EXPECT_EQ(bar->GetId(), Frame::ID_TOOLBAR1);
    const long style = wxTB_HORIZONTAL | wxTB_DOCKABLE | wxBORDER_NONE;
    // Masked, so these bits must be set while other style bits may be present.
    EXPECT_EQ(bar->GetWindowStyleFlag() & style, style);
    // The row index is the expected position on the bar. A null member marks the separator, which
    // has no pointer in the frame to compare.
    const struct {
        wxToolBarToolBase* member;
        long id;
        const char* label;
        const char* disabled;  // the disabled picture's file, if any
    } tools[] = {
        {frame->ToolBarItem1, Frame::idToolbarNew, "New", nullptr},
        {frame->ToolBarItem2, Frame::idToolbarOpen, "Open", nullptr},
        {frame->ToolBarItem3, Frame::idToolbarSave, "Save", nullptr},
        {frame->ToolBarItem4, Frame::idToolbarPrint, "Print", nullptr},
        {nullptr, 0, nullptr, nullptr},
        {frame->ToolBarItem5, Frame::idToolbarFind, "Find", nullptr},
        {frame->ToolBarItem6, Frame::idToolbarCut, "Cut", "cutDis.bmp"},
        {frame->ToolBarItem7, Frame::idToolbarCopy, "Copy", "copyDis.bmp"},
        {frame->ToolBarItem8, Frame::idToolbarPaste, "Paste", "pasteDis.bmp"},
        {frame->ToolBarItem9, Frame::idToolbarUndo, "Undo", nullptr},
        {frame->ToolBarItem10, Frame::idToolbarRedo, "Redo", nullptr},
        {frame->ToolBarItem11, Frame::idToolbarCS, "Comment Section", nullptr},
        {frame->ToolBarItem12, Frame::idToolbarUS, "Uncomment Section", nullptr},
        {frame->ToolBarItem13, Frame::idToolbarAssemble, "Assemble Source", nullptr},
        {frame->ToolBarItem14, Frame::idToolbarRun, "Run", nullptr},
        {frame->ToolBarItem15, Frame::idToolbarToCursor, "Run To Cursor", nullptr},
        {frame->ToolBarItem16, Frame::idToolbarAutoTrace, "Auto Trace", nullptr},
        {frame->ToolBarItem17, Frame::idToolbarStepOver, "Step Over", nullptr},
        {frame->ToolBarItem18, Frame::idToolbarTrace, "Trace Into", nullptr},
        {frame->ToolBarItem19, Frame::idToolbarPause, "Pause", nullptr},
        {frame->ToolBarItem20, Frame::idToolbarReload, "Reload", nullptr},
        {frame->ToolBarItem21, Frame::idToolbarRewind, "Rewind", nullptr},
    };
    // Start-up took the eight simulator tools off; the frame keeps them for the
    // simulator page.
    ASSERT_EQ(bar->GetToolsCount(), 14u);
    // Rows 0 to 13 are on the bar, with the separator at 4; rows 14 to 21 are the tools taken off.
    // A new editor tool shifts the 14 used here and in the count above.
    for (size_t i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        if (!tools[i].member) {
            EXPECT_TRUE(bar->GetToolByPos(i)->IsSeparator());
            continue;
        }
        const wxToolBarToolBase* tool = tools[i].member;
        // GetToolPos gives wxNOT_FOUND for an id that is not on the bar: Assemble Source in row 13
        // must be at 13, Run in row 14 must not be found.
        EXPECT_EQ(bar->GetToolPos(tools[i].id), i < 14 ? static_cast<int>(i) : wxNOT_FOUND);
        EXPECT_EQ(tool, tools[i].member);
        EXPECT_EQ(tool->GetId(), tools[i].id);
        EXPECT_EQ(tool->GetLabel(), tools[i].label);
        EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
        EXPECT_TRUE(tool->GetShortHelp().empty());
        // The path is relative to the working directory. The disabled picture is required only if
        // its file is there, so a run without bmp/toolbar/cutDis.bmp skips the check for Cut.
        if (tools[i].disabled && wxFileName::FileExists(wxString("bmp/toolbar/") + tools[i].disabled)) {
            EXPECT_TRUE(tool->GetDisabledBitmap().IsOk());
        }
    }
}

TEST_F(ChromeTest, StatusBarHasOneVariableField)
{
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_EQ(bar, frame->StatusBar1);
    EXPECT_EQ(bar->GetName(), "ID_STATUSBAR1");
    EXPECT_EQ(bar->GetId(), Frame::ID_STATUSBAR1);
    EXPECT_EQ(bar->GetFieldsCount(), 1);
    // A negative width is a share of the free space, so -1 in the only field lets it take the
    // whole bar.
    EXPECT_EQ(bar->GetStatusWidth(0), -1);
    EXPECT_EQ(bar->GetStatusStyle(0), wxSB_NORMAL);
}

// Looks at the four dialogs as start-up left them, then closes the frame and checks that they were
// destroyed with it.
TEST_F(ChromeTest, DialogsAreMadeOnceAndGoWithTheFrame)
{
    EXPECT_EQ(frame->OpenDialog->GetMessage(), "Open file...");
    EXPECT_EQ(frame->OpenDialog->GetWildcard(), "68k Source (.X68)|*.X68;*.x68|All Files|*.*");
    EXPECT_TRUE(frame->OpenDialog->HasFlag(wxFD_OPEN));
    // Without this flag the dialog itself accepts a typed name that doesn't exist.
    EXPECT_FALSE(frame->OpenDialog->HasFlag(wxFD_FILE_MUST_EXIST));
    EXPECT_EQ(frame->SaveDialog->GetMessage(), "Save file...");
    EXPECT_EQ(frame->SaveDialog->GetWildcard(), "68k Source (.X68)|*.X68");
    EXPECT_TRUE(frame->SaveDialog->HasFlag(wxFD_SAVE));
    EXPECT_FALSE(frame->SaveDialog->HasFlag(wxFD_OVERWRITE_PROMPT));
    EXPECT_TRUE(frame->OpenDialog->GetPath().empty());
    EXPECT_TRUE(frame->MultiChoiceDialog1->GetSelections().empty());
    // The button flags of the choice style go to the buttons, the rest to the window.
    const long window = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;
    EXPECT_EQ(frame->MultiChoiceDialog1->GetWindowStyleFlag() & window, window);
    // Weak references turn null when their window is destroyed. Plain pointers would dangle after
    // the close, and the members can't be read once the frame is gone.
    std::vector<wxWeakRef<wxWindow>> dialogs = {frame->OpenDialog, frame->SaveDialog, frame->ColourDialog1,
                                                frame->MultiChoiceDialog1};
    for (wxWindow* d : dialogs)
        EXPECT_FALSE(d->IsShown());
    // Close(true) leaves the handler no veto. A top-level window is deleted later, in idle time,
    // so ProcessIdle is needed before looking at what is left.
    frame->Close(true);
    wxTheApp->ProcessIdle();
    ASSERT_FALSE(alive);
    for (const auto& d : dialogs)
        EXPECT_FALSE(d) << "a dialog outlived the frame";
}
