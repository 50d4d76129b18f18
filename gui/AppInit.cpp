// The frame's start-up after the window is built, and the shell's small
// helpers: message boxes, the debug box and the core's byte strings.
#include <algorithm>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/fontenum.h>
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>
#include <wx/stdpaths.h>

#include "HEADER.h"
#include "HexBoxCtrl.h"
#include "LayoutHelp.h"
#include "OutWindow.h"
#include "SourceFiles.h"
#include "Vorlane_rivu2Main.h"

namespace {

wxString StandardProgramPath()
{
    return wxStandardPaths::Get().GetExecutablePath();
}

}  // namespace

ProgramPathSource ProgramPath = StandardProgramPath;

std::string ProgramDirectory(const wxString& programPath)
{
    const std::string path(programPath.fn_str());  // bytes as the file system names them
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1);
}

wxString ProgramFile(const wxString& name)
{
    const wxString program = ProgramPath();
    return program.Contains("/") ? program.BeforeLast('/') + "/" + name : name;
}

void Vorlane_rivu2Frame::InitHelp()
{
    MainApp = this;
    AppPath = ProgramDirectory(ProgramPath());
    if (AppPath.empty()) {
        ShowMessageBox(_("FATAL ERROR: COULD NOT EXTRACT APP PATH - ABORT IS IMMINENT"), _("FATAL ERROR"),
                       wxOK | wxCENTRE, nullptr);
        StartUpFailed = true;
        wxCommandEvent quit(wxEVT_MENU, idMenuFileExit);
        OnQuit(quit);
        return;
    }
    EStyles[0] = &CommentStyle;
    EStyles[1] = &DirectiveStyle;
    EStyles[2] = &LabelStyle;
    EStyles[3] = &UnknownStyle;
    EStyles[4] = &OpcodeStyle;
    EStyles[5] = &OperandStyle;
    EStyles[6] = &StructuredStyle;
    EStyles[7] = &ErrorStyle;
    EStyles[8] = &StringStyle;

    // Dragging pages between the three pane notebooks.
    Notebook2->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnNotebook2Down, this);
    Notebook2->Bind(wxEVT_LEFT_UP, &Vorlane_rivu2Frame::OnNotebook2Up, this);
    Notebook3->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnNotebook3Down, this);
    Notebook3->Bind(wxEVT_LEFT_UP, &Vorlane_rivu2Frame::OnNotebook3Up, this);
    Notebook4->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnNotebook4Down, this);
    Notebook4->Bind(wxEVT_LEFT_UP, &Vorlane_rivu2Frame::OnNotebook4Up, this);
    SimRegEventInit();
    // Memory page
    TextCtrlMem->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnMemFocus, this);
    TextCtrl23->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnMemWinFocus, this);
    // Both are overwrite editors: GTK edits the text before a character event.
    TextCtrlMem->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnMemChar, this);
    TextCtrl23->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnMemWinChar, this);
    TextCtrlMem->Bind(wxEVT_LEFT_DCLICK, &Vorlane_rivu2Frame::OnMemFocus, this);
    TextCtrl23->Bind(wxEVT_LEFT_DCLICK, &Vorlane_rivu2Frame::OnMemWinFocus, this);
    TextCtrl23->Bind(wxEVT_MOUSEWHEEL, &Vorlane_rivu2Frame::OnMemWinWheel, this);
    TextCtrl23->Bind(wxEVT_TEXT, &Vorlane_rivu2Frame::OnMemWinEdited, this);
    for (wxTextCtrl* box : {TextCtrlMem, TextCtrl23}) {
        // Pasting and dragging text in would bypass the editors.
        box->Bind(wxEVT_MIDDLE_DOWN, [](wxMouseEvent&) {});
        box->Bind(wxEVT_TEXT_PASTE, [](wxClipboardTextEvent&) {});
        box->Bind(wxEVT_TEXT_CUT, [](wxClipboardTextEvent&) {});
    }
    Panel6->Bind(wxEVT_SIZE, &Vorlane_rivu2Frame::OnP6Size, this);
    ScrollBar1->SetScrollbar(50, 1, 32767, 1);
    ScrollBar1->Refresh();
    MemHighSet = false;
    for (wxNotebook* book : {Notebook2, Notebook3, Notebook4})
        book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Vorlane_rivu2Frame::OnWatchesPageShown, this);
    // Stack page and the hardware address boxes
    TextCtrl2->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnTextCtrl2Focus, this);
    TextCtrl2->Bind(wxEVT_LEFT_DCLICK, &Vorlane_rivu2Frame::OnTextCtrl2Focus, this);
    Panel7->Bind(wxEVT_SIZE, &Vorlane_rivu2Frame::OnP7Size, this);
    // Overwrite editing is done on key-down (GTK edits the entry before a
    // character handler could), and the box is kept at its eight digits.
    for (wxTextCtrl* box : {TextCtrlLED, TextCtrlLIGHT, TextCtrlSWITCH}) {
        box->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnRegFocus, this);
        box->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnRegChar, this);
        GuardHexBox(box, 8, false);
    }

    // The system's font faces, sorted by character code (upper case first).
    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    std::sort(faces.begin(), faces.end(),
              [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    Choice1->Clear();
    Choice1->Append(faces);

    FileNotebook = new wxAuiNotebook(Panel3, ID_FILE_NOTEBOOK, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_NB_DEFAULT_STYLE);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &Vorlane_rivu2Frame::OnFileNotebookPageClose, this);
    // A dragged tab takes its page's path and name with it. The tab strip's
    // end of a drag stops at the notebook, so it is bound there.
    FileNotebook->Bind(wxEVT_AUINOTEBOOK_END_DRAG, &Vorlane_rivu2Frame::OnFileNotebookDragDone, this);
    Bind(wxEVT_AUINOTEBOOK_DRAG_DONE, &Vorlane_rivu2Frame::OnFileNotebookDragDone, this);
    InitAUIPanes();
    // The status bar follows the caret of the current source page, and shows
    // the caret of a page brought to the front.
    Bind(wxEVT_STC_UPDATEUI, &Vorlane_rivu2Frame::OnEditCaretMove, this, ID_TEXTCTRL1);
    FileNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        event.Skip();
        if (wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(FileNotebook->GetCurrentPage()))
            ShowCaretPosition(page);
    });

    OutWindowData = new OUT_WINDOW(Panel4);
    OutWindowData->CursorBlink.SetOwner(this, ID_PANEL4);
    // An identifier of its own, never one of the frame's.
    RunTimer.SetOwner(this, wxWindow::NewControlId());
    // Newest bindings are searched first: blink ticks reach OnBlink alone.
    Bind(wxEVT_TIMER, &Vorlane_rivu2Frame::OnRunningTimer, this);
    Bind(wxEVT_TIMER, &Vorlane_rivu2Frame::OnBlink, this, ID_PANEL4);
    AutoTraceTimer.SetOwner(this, wxWindow::NewControlId());
    Bind(wxEVT_TIMER, &Vorlane_rivu2Frame::OnAutoTraceTimer, this, AutoTraceTimer.GetId());
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnToolBarAutoTrace, this, idToolbarAutoTrace);
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnToolBarStepOver, this, idToolbarStepOver);
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnToolBarPause, this, idToolbarPause);

    TextCtrlLED->SetValue(_("00E00000"));
    TextCtrlLIGHT->SetValue(_("00E00010"));
    TextCtrlSWITCH->SetValue(_("00E00012"));
    // A pass at the full working size lays both pages out once; the frame
    // keeps the size it was built with, grown where GTK's larger controls
    // would be cut on the simulator page.
    const wxRect built = GetRect();
    const wxSize open = SimulatorPageSize();
    SetSize(built.x, built.y, 1024, 768);
    SetSize(built.x, built.y, open.x, open.y);
    InitSimListPopupMenu();
    LoadSettings();
    LoadTemplateFile();
    InitAsmStart();
    CanPaintEditor = true;
    SimInit = false;
}

void Vorlane_rivu2Frame::SimRegEventInit()
{
    wxTextCtrl* const boxes[] = {TextCtrlD0, TextCtrlD1, TextCtrlD2, TextCtrlD3, TextCtrlD4,
                                 TextCtrlD5, TextCtrlD6, TextCtrlD7, TextCtrlA0, TextCtrlA1,
                                 TextCtrlA2, TextCtrlA3, TextCtrlA4, TextCtrlA5, TextCtrlA6,
                                 TextCtrlA7, TextCtrlUS, TextCtrlSS, TextCtrlPC};
    for (wxTextCtrl* box : boxes)
        box->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnRegFocus, this);
    // Key-down, not character events: see the hardware boxes in InitHelp.
    for (wxTextCtrl* box : boxes) {
        box->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnRegChar, this);
        GuardHexBox(box, 8, false);
    }
    TextCtrlSR->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnSRChar, this);
    TextCtrlSR->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnSRFocus, this);
    GuardHexBox(TextCtrlSR, 16, true);
}

void Vorlane_rivu2Frame::InitAUIPanes()
{
    WinMgr.SetManagedWindow(Panel1);
    AsmMgr.SetManagedWindow(Panel3);
    // GTK's controls are larger than designed: each pane is at least as large
    // as its notebook needs to show its pages' controls at their best sizes.
    // The watches page has room for two rows, measured on a row made and removed.
    const WATCH_GUI probe = AddNewWatch();
    const int row = probe.WatchPane->GetSize().y + 5;  // the row's border below
    WatchList.pop_back();
    probe.WatchPane->Destroy();
    WatchFlexGrid->FitInside(Panel26);
    Panel26->SetMinSize(wxSize(-1, std::max(Panel26->GetMinSize().y, 2 * row)));
    FlexGridSizer5->SetSizeHints(PanCPUWatch);
    Notebook4->SetMinSize(wxDefaultSize);  // its pages decide, not the size it was made with
    Notebook4->InvalidateBestSize();
    const wxSize top(500, std::max(130, Notebook2->GetMinSize().y));
    const wxSize bottom(220, std::max(70, Notebook4->GetBestSize().y));
    CPUInternals.Top().Caption(_("Pane 1")).BestSize(top).MinSize(top);
    OutputWindow.Right().Caption(_("Pane 2")).BestSize(std::max(250, Notebook3->GetBestSize().x), 500)
        .MinSize(100, 100);
    SimAction.Bottom().Caption(_("Pane 3")).BestSize(bottom).MinSize(bottom);
    ListFileBox.Centre().CaptionVisible(false).BestSize(20, 20);
    EditTextBox.Centre().CaptionVisible(false).BestSize(20, 20);
    AsmMessages.Bottom().Caption(_("Assembly Messages")).BestSize(100, 70);
    const wxSize options = Panel12->GetSize();
    AsmOptions.Float()
        .Caption(_("Assember/Editor Options"))
        .FloatingSize(options.x, options.y + 27)
        .CloseButton(false)
        .Dockable(false)
        .Hide()
        .Resizable(false);
    // A new dock takes at most this share of the page: the sidebar's best
    // width on GTK is more than the manager's default third.
    WinMgr.SetDockSizeConstraint(0.5, 0.5);
    WinMgr.AddPane(Notebook2, CPUInternals);
    WinMgr.AddPane(Notebook3, OutputWindow);
    WinMgr.AddPane(ListBox1, ListFileBox);
    WinMgr.AddPane(Notebook4, SimAction);
    AsmMgr.AddPane(ListBox2, AsmMessages);
    AsmMgr.AddPane(FileNotebook, EditTextBox);
    AsmMgr.AddPane(Panel12, AsmOptions);
    WinMgr.Update();
    AsmMgr.Update();
}

wxSize Vorlane_rivu2Frame::SimulatorPageSize() const
{
    // Worked out from the panes as the docking manager laid them out, before
    // GTK has sized the main notebook's pages: the frame at least as built,
    // wide enough for the whole register page, high enough for the whole
    // hardware page, and no larger than the display's work area.
    const wxSize docks(Panel1->GetSize().x - Notebook4->GetSize().x,
                       Panel1->GetSize().y - Notebook3->GetSize().y);
    const wxSize registers = Notebook2->CalcSizeFromPage(ChildrenExtent(Panel2));
    const wxSize hardware = Notebook3->CalcSizeFromPage(ChildrenExtent(Panel9));
    const wxSize panes(registers.x + docks.x, hardware.y + docks.y);
    const wxSize page = panes + (Panel24->GetSize() - Panel1->GetSize());
    const wxSize need = Notebook1->CalcSizeFromPage(page) + (GetSize() - Notebook1->GetSize());
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize built = GetSize();
    return wxSize(std::max(built.x, std::min(need.x, area.width)),
                  std::max(built.y, std::min(need.y, area.height)));
}

void Vorlane_rivu2Frame::InitSimListPopupMenu()
{
    SimMenu = new wxMenu();
    SimMenu->Append(idSimListMenMem, "Veiw in Memory");
    SimMenu->Append(idSimListMenWatch, "Add as Watch");
    SimMenu->Append(idSimListMenBoth, "Both");
    ListBox1->Bind(wxEVT_RIGHT_DOWN, &Vorlane_rivu2Frame::OnSimListFileRDown, this);
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnSimListMenuMem, this, idSimListMenMem);
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnSimListMenuWatch, this, idSimListMenWatch);
    Bind(wxEVT_MENU, &Vorlane_rivu2Frame::OnSimListMenuBoth, this, idSimListMenBoth);
}

void Vorlane_rivu2Frame::InitAsmStart()
{
    // The program starts with the editor's tools; the frame keeps the others.
    for (long id : {idToolbarRun, idToolbarToCursor, idToolbarAutoTrace, idToolbarStepOver, idToolbarTrace,
                    idToolbarPause, idToolbarReload, idToolbarRewind})
        ToolBar1->RemoveTool(id);
    SetAsmErrBox(ListBox2);
    CurrentTab = 0;
    if (wxTheApp->argc < 2) {
        wxCommandEvent made(wxEVT_MENU, idMenuFileNew);
        OnMenuFileNew(made);
        return;
    }
    // Only the first argument is opened; the others are ignored. A name given
    // from the folder the program was started in is made whole at once: the
    // assembler and the simulator work in the source's own folder.
    const wxString path = AbsolutePath(wxTheApp->argv[1], wxGetCwd());
    // A file that exists but cannot be read gets no page (saving it would
    // blank the file): it is reported, and a new page opens instead.
    SourceFileState state;
    state.stamp = StampOfFile(std::string(path.fn_str()));
    std::string bytes;
    if (ReadFileBytes(std::string(path.fn_str()), bytes) == ReadResult::Unreadable) {
        ShowMessageBox(wxString::Format(_("The file could not be read:\n%s"), path), _("Error"),
                       wxOK | wxICON_ERROR | wxCENTRE, this);
        wxCommandEvent made(wxEVT_MENU, idMenuFileNew);
        OnMenuFileNew(made);
        return;
    }
    OpenFilepath.push_back(path);
    OpenFilename.push_back(path.AfterLast('/'));
    OpenFileStates.push_back(state);
    wxStyledTextCtrl* page = CreateSourcePage();
    OpenPages.push_back(page);
    // Marked as not yet assembled, so that the simulator never runs an old assembly.
    FileNotebook->AddPage(page, OpenFilename.back() + "^", false);
    // A missing file leaves an empty page under its name.
    OpenFileStates.back().byteOrderMark = PutSourceBytes(page, bytes);
    BindSourcePage(page);
    FileNotebook->SetSelection(FileNotebook->GetPageCount() - 1);
    Highlight(page);
}

bool Vorlane_rivu2Frame::StartedUp() const
{
    return !StartUpFailed;
}

// ---- Message boxes ----

namespace {
MessageBoxHook messageBoxHook = nullptr;  // replaces the real box while set (tests)
}

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (messageBoxHook)
        return messageBoxHook(text, caption, style, parent);
    return wxMessageBox(text, caption, style, parent);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = messageBoxHook;
    messageBoxHook = hook;
    return previous;
}

void DM(const char* text)
{
    ShowMessageBox(FromCore(text), _("Debug Msg..."), wxOK | wxCENTRE, nullptr);
}

void DM(unsigned int value)
{
    ShowMessageBox(wxString::Format("%u", value), _("Debug Msg..."), wxOK | wxCENTRE, nullptr);
}

// ---- The core's bytes ----

wxString FromCore(const std::string& bytes)
{
    return wxString::From8BitData(bytes.data(), bytes.size());
}

wxString FromCore(const char* bytes)
{
    return bytes ? FromCore(std::string(bytes)) : wxString();
}

std::string ToCore(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
        bytes += c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
    return bytes;
}
