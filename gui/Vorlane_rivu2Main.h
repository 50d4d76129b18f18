// The main frame: one object that holds the whole GUI. Its constructor builds
// the window (Vorlane_rivu2Main.cpp and the Layout*.cpp units), its start-up is
// in AppInit.cpp, and its handlers live in the unit named for their role.
#ifndef GUI_VORLANE_RIVU2MAIN_H
#define GUI_VORLANE_RIVU2MAIN_H

#include <string>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "ListingSearch.h"
#include "SourceFiles.h"
#include "SynHighlight.h"
#include "Watches.h"
#include "stdcrap.h"

class OUT_WINDOW;
class wxDC;
class wxStyledTextCtrl;
struct FramePeer;

// The frame is also what the simulation core reaches through MainApp.
class Vorlane_rivu2Frame : public wxFrame, public SIM_FRAME {
public:
    Vorlane_rivu2Frame(wxWindow* parent, wxWindowID id = -1);
    virtual ~Vorlane_rivu2Frame();

    // ---- Application shell (AppInit.cpp, Vorlane_rivu2Main.cpp) ----
    void InitHelp();
    // False when the start-up could not go on and has closed the frame.
    bool StartedUp() const;
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // ---- Editor workspace ----
    // Options.cpp: settings file and new-file template
    void LoadSettings();
    void LoadTemplateFile();
    // SynHighlight.cpp
    void Highlight(wxStyledTextCtrl* page);
    // SynHighlight.cpp: one line of a page recoloured (line from 0; no other line changes)
    void ColorLine(wxStyledTextCtrl* txt, long Line);
    void ES_ClrAllTextAttr();                    // bold, italic, underline off for all nine styles
    void ApplySyntaxStyles(wxStyledTextCtrl* txt);  // the nine styles in the chosen face and size
    // Options.cpp: the settings' defaults, the settings writer and the template writer
    void defaultSettings();
    void SaveSettings();
    void WriteTemplateFile();  // StdFile into the template file
    // FileMenu.cpp
    wxStyledTextCtrl* CreateSourcePage();         // an editor page as every page is made
    void BindSourcePage(wxStyledTextCtrl* page);  // its event bindings
    void OnMenuFileNew(wxCommandEvent& event);
    void OnMenuFileOpen(wxCommandEvent& event);
    void OnMenuSave(wxCommandEvent& event);
    void OnMenuFileSaveAs(wxCommandEvent& event);
    void OnMenuSaveTemplate(wxCommandEvent& event);
    void OnMenuFilePrint(wxCommandEvent& event);
    void OnMenuFileClose(wxCommandEvent& event);
    // EditMenu.cpp
    void OnMenuEditUndo(wxCommandEvent& event);
    void OnMenuEditRedo(wxCommandEvent& event);
    void OnMenuEditCut(wxCommandEvent& event);
    void OnMenuEditCopy(wxCommandEvent& event);
    void OnMenuEditPaste(wxCommandEvent& event);
    void OnMenuEditSelectAll(wxCommandEvent& event);
    void OnMenuEditCS(wxCommandEvent& event);
    void OnMenuEditUS(wxCommandEvent& event);
    // ProjectMenu.cpp
    void OnMenuProjectAssemble(wxCommandEvent& event);
    // The Assemble command's work on the current page; true once the user
    // accepted the assembly ("Execute Now?" answered Yes).
    bool AssembleCurrentPage(wxCommandEvent& event);
    // OptionsMenu.cpp
    void OnMenuOptionsSL(wxCommandEvent& event);
    void OnMenuOptionsEcho(wxCommandEvent& event);
    void OnMenuOptionsFullscreen(wxCommandEvent& event);
    void OnMenuOptionsColors(wxCommandEvent& event);
    void OnMenuOptionsSavePerspective(wxCommandEvent& event);
    void OnMenuOptionsLoadPerspective(wxCommandEvent& event);
    void OnMenuOptionsPrint(wxCommandEvent& event);
    void OnMenuAsmOptions(wxCommandEvent& event);
    void OnMenuSimOptions(wxCommandEvent& event);
    // DialogASMOptions.cpp: the options pane
    void OnSynColorButton(wxCommandEvent& event);
    void OnSynElementsSelect(wxCommandEvent& event);
    void OnSynCkBoxesClick(wxCommandEvent& event);
    void OnSynPresetsSelect(wxCommandEvent& event);
    void OnAsmOptionsClose(wxCommandEvent& event);
    // DialogASMOptions.cpp: the colour presets and the styles kept while printing
    void SetColor1();
    void SetDefaultColors();  // the Color1 colours, attributes untouched
    void SetColor2();
    void SetNoColor();
    void SetDisabledColor();
    void SynSaveStyles();
    void SynRestroreStyles();
    // AsmWindowFuncs.cpp: editor pages, fonts and tab size
    void OnEditErase(wxEraseEvent& event);
    void OnEditPaint(wxPaintEvent& event);
    void OnEditFocus(wxMouseEvent& event);
    void OnEditCaretMove(wxCommandEvent& event);     // any page's caret moved
    void ShowCaretPosition(wxStyledTextCtrl* page);  // its column:line in the status bar
    void OnEditChar(wxKeyEvent& event);
    void OnTextCtrl1Text(wxCommandEvent& event);
    void OnFileNotebookPageClose(wxAuiNotebookEvent& event);
    void OnFontSelect(wxCommandEvent& event);
    void OnFontSizeSelect(wxCommandEvent& event);
    void OnSpinCtrl1Change(wxSpinEvent& event);
    // GUIandASMcomm.cpp: the assembler's message list
    void OnListBox2DClick(wxCommandEvent& event);
    // FileMenu.cpp, AsmWindowFuncs.cpp: the current page, saving, closing and page keys
    wxStyledTextCtrl* CurrentSourcePage();  // the selected page, or the error box and null
    bool WritePage(int index, const wxString& path);  // reports a failed write
    bool ConfirmClosePage(int index);  // Save / Discard / Cancel for unsaved text; false: keep it
    bool ConfirmCloseAllPages();
    void RemovePageEntries(int index);
    void SyncPageLists();  // the lists follow the pages when tabs are dragged
    void OnEditKeyDown(wxKeyEvent& event);
    void OnEditIdle(wxIdleEvent& event);  // draws a page whose paint was held back
    void OnFileNotebookDragDone(wxAuiNotebookEvent& event);
    // AsmWindowFuncs.cpp: tab stops and font of the current page
    void UpdateTabSpacing();
    void UpdateFont();
    void ApplyChosenFont(wxStyledTextCtrl* page);  // the options' face and size on every style of a page

    // ---- Simulator workspace ----
    // GUISimInit.cpp: loading, reset and teardown
    void GUIDesSim();
    void OnToolBarReload(wxCommandEvent& event);
    void OnToolBarRewind(wxCommandEvent& event);
    // The load of the current page's program, its pieces and the reset.
    bool ReloadSim();
    bool GUIInitSim();
    void GUILoadListing();
    void GUISetSimBegin();
    // SimulatorOperation.cpp: run control
    void OnRunningTimer(wxTimerEvent& event);
    void OnToolBarTrace(wxCommandEvent& event);
    void OnProgramRun(wxCommandEvent& event);
    void OnToolBarRunToCursor(wxCommandEvent& event);
    // Listing follow-up and pane redraw after a step, a run or a reset.
    void UPDATE_SCRN();
    // Pause, Step Over and Auto Trace, with Auto Trace's own timer.
    void OnToolBarPause(wxCommandEvent& event);
    void OnToolBarStepOver(wxCommandEvent& event);
    void OnToolBarAutoTrace(wxCommandEvent& event);
    void OnAutoTraceTimer(wxTimerEvent& event);
    // SimAsmSwitch.cpp: changing between the editor and simulator pages
    void OnNotebook1PageChanging(wxNotebookEvent& event);
    void OnNotebook1PageChanged(wxNotebookEvent& event);
    // RegisterPane.cpp
    void OnRegFocus(wxMouseEvent& event);
    void OnRegChar(wxKeyEvent& event);
    void OnSRFocus(wxMouseEvent& event);
    void OnSRChar(wxKeyEvent& event);
    void OnTextCtrlD0Text1(wxCommandEvent& event);
    void OnButton1Click(wxCommandEvent& event);
    // Registers from the core into the boxes, and back.
    void REFRESH_REGS();
    void LOAD_REGS();
    void TakeRegEdits();  // typed register edits into the core before a refresh that is no step
    // MemoryPane.cpp
    void OnMemFocus(wxMouseEvent& event);
    void OnMemChar(wxKeyEvent& event);
    void OnTextCtrlMemText(wxCommandEvent& event);
    void OnMemWinFocus(wxMouseEvent& event);
    void OnMemWinChar(wxKeyEvent& event);
    void OnScrollBar1ScrollLineUp(wxScrollEvent& event);
    void OnScrollBar1ScrollLineDown(wxScrollEvent& event);
    void OnScrollBar1ScrollThumbRelease(wxScrollEvent& event);
    void OnP6Size(wxSizeEvent& event);
    // The dump's rewrite, its address and rows, the scroll moves, wheel and guard.
    void RefreshMem(int NumListings);
    uint32_t MemAddress() const;
    int MemDumpRows() const;
    void MemScrollTo(uint32_t address);
    void MemScrollLines(int lines);
    void OnMemWinWheel(wxMouseEvent& event);
    void OnMemWinEdited(wxCommandEvent& event);
    // StackPane.cpp
    void OnP7Size(wxSizeEvent& event);
    void OnTextCtrl2Focus(wxMouseEvent& event);
    // Rewrites the stack lines around the active stack pointer.
    void RefreshStack(int NumListings);
    // OutputPane.cpp: the output window and console input
    void OnPanel4Paint(wxPaintEvent& event);
    void OnPanel4KeyDown(wxKeyEvent& event);
    void OnPanel4Char(wxKeyEvent& event);
    void TakeConsoleKey(char c);   // a key's character for the pending read: echoed where it is kept
    void CompleteKeyRead(char c);  // the single-key read ends with c
    void OnBlink(wxTimerEvent& event);
    // The "Output" page forward and, on the simulator page, the keys to it.
    void ShowOutputForRead();
    wxWindow* ProgramPage = nullptr;  // the page the program brought forward itself (task 32); cleared at reset
    void KeysBackToRead();            // the keys to the output panel while a read waits on the simulator page
    // Full-screen output on and off; a new output panel each way.
    void ToggleFullscreen();
    void CreateOutputPanel(wxWindow* parent);
    void OnFullScreenKey(wxKeyEvent& event);  // Alt+Enter while the menu bar is hidden
    // What the core asks of the output window and the console (SIM_FRAME).
    void ReadText(char* str, uint32_t* size, uint32_t* inNum) override;
    void ReadChar(char* ch) override;
    void RefreshOutput() override;
    void TakeConsoleText() override;
    // The console text waiting in OutStream drawn into the image (not shown),
    // so that what comes after it lands where it would after a Trace.
    void DrawPendingText();
    void CLR_OUTPUT() override;
    void getrc(int16_t* rc) override;
    void gotorc(int8_t col, int8_t row) override;
    bool isDoubleBuffer() override;
    void setLineColor(uint32_t colour) override;
    void setFillColor(uint32_t colour) override;
    void drawPixel(int x, int y) override;
    uint32_t getPixel(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void lineTo(int x, int y) override;
    void moveTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void floodFill(int x, int y) override;
    void unfilledRectangle(int x1, int y1, int x2, int y2) override;
    void unfilledEllipse(int x1, int y1, int x2, int y2) override;
    void setDrawingMode(unsigned mode) override;
    void setPenWidth(unsigned char width) override;
    void drawText(const char* text, size_t length, int x, int y) override;
    // HardwarePane.cpp
    void OnBitmapButton1Click(wxCommandEvent& event);
    void OnPanel10Paint(wxPaintEvent& event);
    void OnPanel11Paint(wxPaintEvent& event);
    // Drawing of the display and the LEDs, and the switch pictures.
    void Refresh7Seg(wxDC& dc);
    void RefreshLEDs(wxDC& dc);
    const wxBitmap& SwitchPicture(bool on);
    void RefreshSwitches();  // the switch pictures from the switch byte
    // What the core asks of the hardware pane (SIM_FRAME).
    std::string HardwareAddressText(int box) override;
    void ShowHardwarePage() override;
    // SimListingPane.cpp
    void OnListBox1DClick(wxCommandEvent& event);
    void TakeAltEnterFromList(wxListBox* list);  // Alt+Enter on a list box is the full-screen command
    void OnSimListFileRDown(wxMouseEvent& event);
    void OnSimListMenuMem(wxCommandEvent& event);
    void OnSimListMenuWatch(wxCommandEvent& event);
    void OnSimListMenuBoth(wxCommandEvent& event);
    // SimActionPane.cpp
    void OnListBox3Select(wxCommandEvent& event);
    void OnListBox3Input(wxEvent& event);  // a click or key on the list: its next selection is the user's
    bool SimActionByUser = false;          // set from that input until the events it causes are handled
    // WatchesPane.cpp
    void OnNewWatchButClick(wxCommandEvent& event);
    void OnClearAllWatchButClick(wxCommandEvent& event);
    // Recomputes every watch value from memory.
    void RefreshWatches();
    // One new row at the end of the list, returned for the caller to fill; its handlers.
    WATCH_GUI AddNewWatch();
    void OnTextWatchText(wxCommandEvent& event);
    void OnWatchTypeSelect(wxCommandEvent& event);
    void OnWatchClose(wxCommandEvent& event);
    void OnWatchesPageShown(wxBookCtrlEvent& event);  // the rows laid out again when their page comes forward
    // SimQuickButtons.cpp
    void OnQuickButRegClick(wxCommandEvent& event);
    void OnQuickButMemClick(wxCommandEvent& event);
    void OnQuickButStackClick(wxCommandEvent& event);
    void OnQuickButOutputClick(wxCommandEvent& event);
    void OnQuickButHardwareClick(wxCommandEvent& event);
    void OnQuickButSimActionClick(wxCommandEvent& event);
    void OnQuickButWatchesClick(wxCommandEvent& event);
    // The page of a quick button shown or its pane toggled; the notebook of a page; a pane shown or hidden.
    void QuickButHelper(wxWindow* wind, const wxString& testStr);
    wxNotebook* GetAUIPane(wxWindow* inter);
    bool ShowAUIPane(wxNotebook* note, int sel);
    void TogglePane(wxNotebook* note);
    // The quick buttons placed across the bar's width, each showing its label.
    void LayoutQuickButtons();
    void OnQuickBarSize(wxSizeEvent& event);
    // SimTabMove.cpp: dragging pages between the pane notebooks
    void OnNotebook2Down(wxMouseEvent& event);
    void OnNotebook2Up(wxMouseEvent& event);
    void OnNotebook3Down(wxMouseEvent& event);
    void OnNotebook3Up(wxMouseEvent& event);
    void OnNotebook4Down(wxMouseEvent& event);
    void OnNotebook4Up(wxMouseEvent& event);
    // A press on a tab records a pending move; the release over another notebook makes it.
    void TabPressed(wxNotebook* book, int number, wxMouseEvent& event);
    void TabReleased(wxMouseEvent& event);
    // WindowAndHelpMenu.cpp
    void OnMenuShowHeader(wxCommandEvent& event);
    void OnMenuShowSide(wxCommandEvent& event);
    void OnMenuShowFooter(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);

    // Window, command and tool identifiers, drawn once at start in this order.
    static const long idSimListMenMem;
    static const long idSimListMenWatch;
    static const long idSimListMenBoth;
    static const long ID_LISTBOX2;
    static const long ID_STATICBOX3;
    static const long ID_CHOICE1;
    static const long ID_CHOICE2;
    static const long ID_STATICTEXT38;
    static const long ID_STATICTEXT39;
    static const long ID_STATICTEXT40;
    static const long ID_SPINCTRL1;
    static const long ID_RADIOBUTTON1;
    static const long ID_RADIOBUTTON2;
    static const long ID_STATICBOX4;
    static const long ID_CHECKBOX10;
    static const long ID_CHECKBOX11;
    static const long ID_PANEL20;
    static const long ID_STATICBOX7;
    static const long ID_PANEL21;
    static const long ID_STATICBOX5;
    static const long ID_BUTTON3;
    static const long ID_BUTTON7;
    static const long ID_BUTTON4;
    static const long ID_BUTTON5;
    static const long ID_BUTTON6;
    static const long ID_BUTTON9;
    static const long ID_BUTTON8;
    static const long ID_BUTTON13;
    static const long ID_BUTTON14;
    static const long ID_BUTTON12;
    static const long ID_BUTTON11;
    static const long ID_BUTTON17;
    static const long ID_BUTTON18;
    static const long ID_BUTTON10;
    static const long ID_BUTTON15;
    static const long ID_BUTTON16;
    static const long ID_PANEL18;
    static const long ID_PANEL19;
    static const long ID_LISTBOX4;
    static const long ID_STATICTEXT41;
    static const long ID_STATICBOX6;
    static const long ID_CHECKBOX12;
    static const long ID_CHECKBOX13;
    static const long ID_CHECKBOX14;
    static const long ID_TEXTCTRL1;
    static const long ID_STATICTEXT42;
    static const long ID_CHOICE3;
    static const long ID_STATICTEXT43;
    static const long ID_RADIOBUTTON3;
    static const long ID_RADIOBUTTON4;
    static const long ID_RADIOBUTTON5;
    static const long ID_PANEL15;
    static const long ID_STATICBOX1;
    static const long ID_CHECKBOX1;
    static const long ID_CHECKBOX2;
    static const long ID_CHECKBOX3;
    static const long ID_CHECKBOX4;
    static const long ID_CHECKBOX5;
    static const long ID_PANEL16;
    static const long ID_CHECKBOX6;
    static const long ID_CHECKBOX7;
    static const long ID_CHECKBOX8;
    static const long ID_CHECKBOX9;
    static const long ID_PANEL17;
    static const long ID_STATICBOX2;
    static const long ID_PANEL14;
    static const long ID_NOTEBOOK5;
    static const long ID_PANEL13;
    static const long ID_BUTTON2;
    static const long ID_PANEL12;
    static const long ID_PANEL3;
    static const long ID_LISTBOX1;
    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRL4;
    static const long ID_STATICTEXT2;
    static const long ID_TEXTCTRL2;
    static const long ID_STATICTEXT3;
    static const long ID_TEXTCTRL5;
    static const long ID_STATICTEXT4;
    static const long ID_TEXTCTRL3;
    static const long ID_STATICTEXT5;
    static const long ID_TEXTCTRL6;
    static const long ID_STATICTEXT6;
    static const long ID_TEXTCTRL9;
    static const long ID_STATICTEXT7;
    static const long ID_TEXTCTRL7;
    static const long ID_STATICTEXT8;
    static const long ID_TEXTCTRL10;
    static const long ID_STATICTEXT9;
    static const long ID_TEXTCTRL8;
    static const long ID_STATICTEXT11;
    static const long ID_TEXTCTRL11;
    static const long ID_STATICTEXT12;
    static const long ID_TEXTCTRL12;
    static const long ID_STATICTEXT13;
    static const long ID_TEXTCTRL13;
    static const long ID_STATICTEXT14;
    static const long ID_TEXTCTRL14;
    static const long ID_STATICTEXT15;
    static const long ID_TEXTCTRL15;
    static const long ID_STATICTEXT16;
    static const long ID_TEXTCTRL16;
    static const long ID_STATICTEXT10;
    static const long ID_TEXTCTRL17;
    static const long ID_PANEL8;
    static const long ID_TEXTCTRL19;
    static const long ID_TEXTCTRL20;
    static const long ID_STATICTEXT17;
    static const long ID_STATICTEXT18;
    static const long ID_TEXTCTRL21;
    static const long ID_STATICTEXT19;
    static const long ID_TEXTCTRL22;
    static const long ID_STATICTEXT20;
    static const long ID_BUTTON1;
    static const long ID_STATICTEXT34;
    static const long ID_STATICTEXT35;
    static const long ID_STATICTEXT36;
    static const long ID_STATICTEXT37;
    static const long ID_STATICTEXT21;
    static const long ID_PANEL5;
    static const long ID_PANEL2;
    static const long ID_TEXTCTRL23;
    static const long ID_TEXTCTRL24;
    static const long ID_STATICTEXT22;
    static const long ID_SCROLLBAR1;
    static const long ID_PANEL6;
    static const long ID_NOTEBOOK2;
    static const long ID_PANEL4;
    static const long ID_BITMAPBUTTON1;
    static const long ID_BITMAPBUTTON2;
    static const long ID_BITMAPBUTTON3;
    static const long ID_BITMAPBUTTON4;
    static const long ID_BITMAPBUTTON5;
    static const long ID_BITMAPBUTTON6;
    static const long ID_BITMAPBUTTON7;
    static const long ID_BITMAPBUTTON8;
    static const long ID_STATICTEXT23;
    static const long ID_STATICTEXT24;
    static const long ID_STATICTEXT25;
    static const long ID_STATICTEXT26;
    static const long ID_STATICTEXT27;
    static const long ID_STATICTEXT28;
    static const long ID_STATICTEXT29;
    static const long ID_STATICTEXT30;
    static const long ID_PANEL10;
    static const long ID_TEXTCTRLLED;
    static const long ID_TEXTCTRL_LIGHT;
    static const long ID_STATICTEXT32;
    static const long ID_STATICTEXT31;
    static const long ID_PANEL11;
    static const long ID_TEXTCTRL_SWITCH;
    static const long ID_STATICTEXT33;
    static const long ID_PANEL9;
    static const long ID_SCROLLBAR2;
    static const long ID_TEXTCTRL18;
    static const long ID_PANEL7;
    static const long ID_NOTEBOOK3;
    static const long ID_LISTBOX3;
    static const long ID_PANEL27;
    static const long ID_BUTTON30;
    static const long ID_BUTTON31;
    static const long ID_PANEL29;
    static const long ID_PANEL28;
    static const long ID_PANEL26;
    static const long ID_NOTEBOOK4;
    static const long ID_PANEL1;
    static const long ID_BUTTON20;
    static const long ID_BUTTON19;
    static const long ID_PANEL23;
    static const long ID_BUTTON21;
    static const long ID_BUTTON22;
    static const long ID_BUTTON23;
    static const long ID_BUTTON24;
    static const long ID_BUTTON25;
    static const long ID_BUTTON27;
    static const long ID_BUTTON26;
    static const long ID_BUTTON28;
    static const long ID_PANEL22;
    static const long ID_PANEL25;
    static const long ID_NOTEBOOK1;
    static const long idMenuFileNew;
    static const long idMenuFileOpen;
    static const long idMenuFileSave;
    static const long idMenuFileSaveAs;
    static const long idMenuFileSaveAsTemplate;
    static const long idMenuFilePrint;
    static const long idMenuFilePrinterSetup;
    static const long idMenuFileClose;
    static const long idMenuFileExit;
    static const long idMenuEditUndo;
    static const long idMenuEditRedo;
    static const long idMenuEditCut;
    static const long idMenuEditCopy;
    static const long idMenuEditPause;
    static const long idMenuEditCS;
    static const long idMenuEditUS;
    static const long idMenuEditSelectAll;
    static const long idMenuProjectAssemble;
    static const long idMenuOptionsSL;
    static const long idMenuOptionsEcho;
    static const long idMenuOptionsFullscreen;
    static const long idMenuOptionsColor;
    static const long idMenuOptionsSavePerspective;
    static const long idMenuOptionsLoadPerspective;
    static const long idMenuOptionsPrint;
    static const long idMenuOptionsAsmOp;
    static const long idMenuOptionsSimOp;
    static const long idMenuWindowHeader;
    static const long idMenuWindowSidebar;
    static const long idMenuWindowFooter;
    static const long idMenuAbout;
    static const long ID_STATUSBAR1;
    static const long idToolbarNew;
    static const long idToolbarOpen;
    static const long idToolbarSave;
    static const long idToolbarPrint;
    static const long idToolbarFind;
    static const long idToolbarCut;
    static const long idToolbarCopy;
    static const long idToolbarPaste;
    static const long idToolbarUndo;
    static const long idToolbarRedo;
    static const long idToolbarCS;
    static const long idToolbarUS;
    static const long idToolbarAssemble;
    static const long idToolbarRun;
    static const long idToolbarToCursor;
    static const long idToolbarAutoTrace;
    static const long idToolbarStepOver;
    static const long idToolbarTrace;
    static const long idToolbarPause;
    static const long idToolbarReload;
    static const long idToolbarRewind;
    static const long ID_TOOLBAR1;
    static const long ID_FILE_NOTEBOOK;

    static const int NUM_ES = 9;  // number of syntax-element styles

    OUT_WINDOW* OutWindowData;  // the simulated program's output window; owned

private:
    friend struct FramePeer;  // the GUI tests' view of the private state

    int CurrentTab;       // main notebook page shown: 0 editor, 1 simulator
    bool MemHighSet;      // the memory pane shows a listing item highlighted
    ELEMENT_STYLE CommentStyle;
    ELEMENT_STYLE DirectiveStyle;
    ELEMENT_STYLE LabelStyle;
    ELEMENT_STYLE UnknownStyle;
    ELEMENT_STYLE OpcodeStyle;
    ELEMENT_STYLE OperandStyle;
    ELEMENT_STYLE StructuredStyle;
    ELEMENT_STYLE ErrorStyle;
    ELEMENT_STYLE StringStyle;
    ELEMENT_STYLE* EStyles[NUM_ES];  // the nine styles above, in element-list order
    bool CanPaintEditor;             // source pages paint only while set
    wxString StdFile;                // text of every new source page
    std::string AppPath;             // the program's directory, ending with "/"
    std::vector<wxString> OpenFilepath;  // full path of each editor page
    std::vector<wxString> OpenFilename;  // tab name of each editor page
    bool SimInit;                    // the simulated memory is allocated
    wxMenu* SimMenu;                 // the listing's pop-up menu
    wxTimer RunTimer;                // drives free-running simulation
    std::vector<wxWindow*> OpenPages;    // the page of each entry of the two lists above
    std::vector<SourceFileState> OpenFileStates;  // the file of each entry as its page last read or wrote it

    // The switch pictures, loaded at their first use.
    wxBitmap SwitchOn;
    wxBitmap SwitchOff;
    bool SwitchShown[8] = {true, true, true, true, true, true, true, true};  // each button's picture is the on one (as built)
    // The watch rows in creation order; they live and die with this frame.
    std::vector<WATCH_GUI> WatchList;
    // A pending tab move, this frame's own: a tab pressed, its notebook (1 to 3) and index.
    bool MouseDown = false;
    int NoteSelect = 0;
    int TabSelect = 0;
    // Simulator workspace: run control and the loaded listing.
    wxTimer AutoTraceTimer;                 // one Auto Trace step per tick
    std::vector<ListingLine> ListingLines;  // each listing item's address key, from the load
    std::vector<long> ListingCodeBytes;     // each shown listing line's code bytes, read from its full form
    bool TraceStep();                       // one traced instruction with its report; false when refused
    void MoveMessagesToSimAction();         // ErrorStream into a new Sim Action item
    void FinishRun();                       // the end of a free run: report, refresh, not running
    void StopRun();                         // ends a free run or Auto Trace between two instructions
    void StartRun();                        // a free run from the core's registers, ticked by RunTimer
    void RunTick();                         // runs until the tick's time is up, an event waits or the run ends
    void OnRunIdle(wxIdleEvent& event);     // the next tick at once when the event loop is idle
    bool RunIdleBound = false;              // OnRunIdle is bound
    void SimInitFailed();                   // the "Critical Error" box, then the close
    // Options.cpp: a failed write of the settings has been reported
    bool SettingsWriteReported = false;

public:
    // Main notebook and editor page
    wxBoxSizer* BoxSizer1;
    wxNotebook* Notebook1;
    wxPanel* Panel3;
    wxListBox* ListBox2;
    wxWeakRef<wxWindow> MessagesPage;  // the page whose assembly filled ListBox2; null once it is closed
    wxString MessagesFile;             // that page's file name
    // Options pane
    wxPanel* Panel12;
    wxPanel* Panel13;
    wxNotebook* Notebook5;
    wxPanel* Panel20;
    wxStaticBox* StaticBox3;
    wxChoice* Choice1;
    wxChoice* Choice2;
    wxStaticText* StaticText38;
    wxStaticText* StaticText39;
    wxStaticText* StaticText40;
    wxSpinCtrl* SpinCtrl1;
    wxRadioButton* RadioAsmTab;
    wxRadioButton* RadioFixTab;
    wxStaticBox* StaticBox4;
    wxCheckBox* CheckAutoIndent;
    wxCheckBox* CheckRealTabs;
    wxPanel* Panel15;
    wxStaticBox* StaticBox7;
    wxPanel* Panel21;
    wxStaticBox* StaticBox5;
    wxPanel* Panel18;
    wxButton* ButtonColorBlack;
    wxButton* ButtonColorMaroon;
    wxButton* ButtonColorGreen;
    wxButton* ButtonColorOlive;
    wxButton* ButtonColorDrkBlue;
    wxButton* ButtonColorPurple;
    wxButton* ButtonColorTeal;
    wxButton* ButtonColorDrkGray;
    wxButton* ButtonColorMedGray;
    wxButton* ButtonColorRed;
    wxButton* ButtonColorLtGreen;
    wxButton* ButtonColorYellow;
    wxButton* ButtonColorBlue;
    wxButton* ButtonColorLtPurple;
    wxButton* ButtonColorLtTeal;
    wxButton* ButtonColorLtGray;
    wxPanel* Panel19;
    wxListBox* SynElements;
    wxStaticText* StaticText41;
    wxStaticBox* StaticBox6;
    wxCheckBox* SynCkBold;
    wxCheckBox* SynCkItalic;
    wxCheckBox* SynCkUnderline;
    wxStyledTextCtrl* SynPreview;  // coloured like the pages
    wxStaticText* StaticText42;
    wxChoice* SynPresets;
    wxStaticText* StaticText43;
    wxRadioButton* SynPrintDisplay;
    wxRadioButton* SynPrintNoColor;
    wxRadioButton* SynPrintBlackWhite;
    wxPanel* Panel14;
    wxStaticBox* StaticBox1;
    wxPanel* Panel16;
    wxCheckBox* AsmGenListFile;
    wxCheckBox* AsmAutoSave;
    wxCheckBox* AsmGenSRec;
    wxCheckBox* AsmBitInst;
    wxCheckBox* AsmShowWarn;
    wxPanel* Panel17;
    wxCheckBox* AsmCrossRef;
    wxCheckBox* AsmStructExp;
    wxCheckBox* AsmConstExp;
    wxCheckBox* AsmMacExp;
    wxStaticBox* StaticBox2;
    wxButton* Button2;
    // Simulator page
    wxPanel* Panel24;
    wxFlexGridSizer* FlexGridSizer1;
    wxPanel* Panel1;
    wxListBox* ListBox1;
    // Registers and memory
    wxNotebook* Notebook2;
    wxPanel* Panel2;
    wxPanel* Panel8;
    wxStaticText* StaticText1;
    wxTextCtrl* TextCtrlD0;
    wxStaticText* StaticText2;
    wxTextCtrl* TextCtrlD4;
    wxStaticText* StaticText3;
    wxTextCtrl* TextCtrlA0;
    wxStaticText* StaticText4;
    wxTextCtrl* TextCtrlA4;
    wxStaticText* StaticText5;
    wxTextCtrl* TextCtrlD1;
    wxStaticText* StaticText6;
    wxTextCtrl* TextCtrlD5;
    wxStaticText* StaticText7;
    wxTextCtrl* TextCtrlA1;
    wxStaticText* StaticText8;
    wxTextCtrl* TextCtrlA5;
    wxStaticText* StaticText9;
    wxTextCtrl* TextCtrlD2;
    wxStaticText* StaticText11;
    wxTextCtrl* TextCtrlD6;
    wxStaticText* StaticText12;
    wxTextCtrl* TextCtrlA2;
    wxStaticText* StaticText13;
    wxTextCtrl* TextCtrlA6;
    wxStaticText* StaticText14;
    wxTextCtrl* TextCtrlD3;
    wxStaticText* StaticText15;
    wxTextCtrl* TextCtrlD7;
    wxStaticText* StaticText16;
    wxTextCtrl* TextCtrlA3;
    wxStaticText* StaticText10;
    wxTextCtrl* TextCtrlA7;
    wxPanel* Panel5;
    wxTextCtrl* TextCtrlSR;
    wxTextCtrl* TextCtrlUS;
    wxStaticText* StaticText17;
    wxStaticText* StaticText18;
    wxTextCtrl* TextCtrlSS;
    wxStaticText* StaticText19;
    wxTextCtrl* TextCtrlPC;
    wxStaticText* StaticText20;
    wxButton* Button1;
    wxStaticText* StaticText34;
    wxStaticText* StaticText35;
    wxStaticText* StaticText36;
    wxStaticText* StaticText37;
    wxStaticText* StaticText21;
    wxPanel* Panel6;
    wxTextCtrl* TextCtrl23;
    wxTextCtrl* TextCtrlMem;
    wxStaticText* StaticText22;
    wxScrollBar* ScrollBar1;
    // Output, hardware and stack
    wxNotebook* Notebook3;
    wxPanel* Panel4;
    wxPanel* Panel9;
    wxBitmapButton* BitmapButton1;
    wxBitmapButton* BitmapButton2;
    wxBitmapButton* BitmapButton3;
    wxBitmapButton* BitmapButton4;
    wxBitmapButton* BitmapButton5;
    wxBitmapButton* BitmapButton6;
    wxBitmapButton* BitmapButton7;
    wxBitmapButton* BitmapButton8;
    wxStaticText* StaticText23;
    wxStaticText* StaticText24;
    wxStaticText* StaticText25;
    wxStaticText* StaticText26;
    wxStaticText* StaticText27;
    wxStaticText* StaticText28;
    wxStaticText* StaticText29;
    wxStaticText* StaticText30;
    wxPanel* Panel10;
    wxTextCtrl* TextCtrlLED;
    wxTextCtrl* TextCtrlLIGHT;
    wxStaticText* StaticText32;
    wxStaticText* StaticText31;
    wxPanel* Panel11;
    wxTextCtrl* TextCtrlSWITCH;
    wxStaticText* StaticText33;
    wxPanel* Panel7;
    wxScrollBar* ScrollBar2;
    wxTextCtrl* TextCtrl2;
    // Simulator actions and watches
    wxNotebook* Notebook4;
    wxListBox* ListBox3;
    wxPanel* PanCPUWatch;
    wxFlexGridSizer* FlexGridSizer5;
    wxPanel* Panel26;
    wxFlexGridSizer* WatchFlexGrid;
    wxPanel* Panel27;
    wxButton* NewWatchBut;
    wxButton* ClearAllWatchBut;
    wxPanel* Panel28;
    // Quick-button bar
    wxPanel* Panel22;
    wxButton* QuickButReg;
    wxButton* QuickButMem;
    wxPanel* Panel23;
    wxButton* QuickButStack;
    wxButton* QuickButOutput;
    wxButton* QuickButHardware;
    wxButton* QuickButSimAction;
    wxButton* QuickButPane1;
    wxButton* QuickButPane3;
    wxButton* QuickButPane2;
    wxButton* QuickButWatches;
    // Menus
    wxMenu* Menu3;
    wxMenu* Menu4;
    wxMenu* Menu5;
    wxMenu* Menu6;
    wxMenuItem* MenuItem1;
    wxMenuItem* MenuItem2;
    wxMenuItem* MenuItem3;
    wxMenuItem* MenuItem4;
    wxMenuItem* MenuItem5;
    wxMenuItem* MenuItem6;
    wxMenuItem* MenuItem7;
    wxMenuItem* MenuItem8;
    wxMenuItem* MenuItem9;
    wxMenuItem* MenuItem10;
    wxMenuItem* MenuItem11;
    wxMenuItem* MenuItem12;
    wxMenuItem* MenuItem13;
    wxMenuItem* MenuItem14;
    wxMenuItem* MenuItem15;
    wxMenuItem* MenuItem16;
    wxMenuItem* MenuItem17;
    wxMenuItem* MenuItem18;
    wxMenuItem* MenuItem19;
    wxMenuItem* MenuItem20;
    wxMenuItem* MenuItem21;
    wxMenuItem* MenuItem22;
    wxMenuItem* MenuItem23;
    wxMenuItem* MenuItem24;
    wxMenuItem* MenuItem25;
    wxMenuItem* MenuItem26;
    wxMenuItem* MenuItem27;
    wxMenuItem* MenuItem28;
    wxMenuItem* MenuItem29;
    wxMenuItem* MenuItem30;
    wxMenuItem* MenuItem31;
    // Status bar, toolbar and dialogs
    wxStatusBar* StatusBar1;
    wxFileDialog* OpenDialog;
    wxFileDialog* SaveDialog;
    wxToolBar* ToolBar1;
    wxToolBarToolBase* ToolBarItem1;
    wxToolBarToolBase* ToolBarItem2;
    wxToolBarToolBase* ToolBarItem3;
    wxToolBarToolBase* ToolBarItem4;
    wxToolBarToolBase* ToolBarItem5;
    wxToolBarToolBase* ToolBarItem6;
    wxToolBarToolBase* ToolBarItem7;
    wxToolBarToolBase* ToolBarItem8;
    wxToolBarToolBase* ToolBarItem9;
    wxToolBarToolBase* ToolBarItem10;
    wxToolBarToolBase* ToolBarItem11;
    wxToolBarToolBase* ToolBarItem12;
    wxToolBarToolBase* ToolBarItem13;
    wxToolBarToolBase* ToolBarItem14;
    wxToolBarToolBase* ToolBarItem15;
    wxToolBarToolBase* ToolBarItem16;
    wxToolBarToolBase* ToolBarItem17;
    wxToolBarToolBase* ToolBarItem18;
    wxToolBarToolBase* ToolBarItem19;
    wxToolBarToolBase* ToolBarItem20;
    wxToolBarToolBase* ToolBarItem21;
    wxColourDialog* ColourDialog1;
    wxMultiChoiceDialog* MultiChoiceDialog1;

    wxAuiManager WinMgr;  // docking manager of the simulator page
    wxAuiManager AsmMgr;  // docking manager of the editor page
    wxAuiPaneInfo CPUInternals;
    wxAuiPaneInfo OutputWindow;
    wxAuiPaneInfo SimAction;
    wxAuiPaneInfo ListFileBox;
    wxAuiPaneInfo EditTextBox;
    wxAuiPaneInfo AsmMessages;
    wxAuiPaneInfo AsmOptions;
    wxAuiNotebook* FileNotebook;  // one rich-text page per open source file

private:
    // The construction, split by page; called in this order by the constructor.
    void BuildEditorPage();
    void BuildOptionsPane();
    void BuildSimulatorPage();
    void BuildRegistersAndMemory(wxWindow* parent);
    void BuildMenus();
    void BuildToolBarAndDialogs();
    void BindLayoutEvents();
    // Start-up routines, called by InitHelp in this order.
    void SimRegEventInit();
    void InitAUIPanes();
    wxSize SimulatorPageSize() const;  // the size the frame opens with
    void InitSimListPopupMenu();
    void InitAsmStart();

    bool StartUpFailed = false;  // the program's directory could not be found

    // Moves the status panel's rows apart where GTK's controls outgrow them.
    void FitRegisterRows();

    // AsmWindowFuncs.cpp: one key on the current page by the editor options; false when passed on
    bool EditKey(wxKeyEvent& event, int code);
};

// Defines a frame handler that leaves the event to the control's own
// behaviour until its pane handles it.
#define PASS_EVENT_ON(handler, EventType) \
    void Vorlane_rivu2Frame::handler(EventType& event) { event.Skip(); }

#endif
