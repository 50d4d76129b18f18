// Every event binding of the layout reaches its handler on the frame: each
// event is sent as the control would send it, and the test application
// records which of the frame's handlers the dispatch reaches (without running
// it). Controls without a binding reach none.
#include <functional>
#include <memory>

#include <wx/spinctrl.h>
#include <wx/stc/stc.h>

#include "GuiTest.h"
#include "OutWindow.h"

#include <wx/aui/auibook.h>

namespace {

// The tables below are built before any frame exists, so each row holds functions that take the
// frame later: Source finds the window, Maker builds the event for it, and Matcher decides whether
// the functor that was reached is the expected one. Reached runs the first two for a row, and the
// tests apply the third to its result.
typedef std::function<wxWindow*(Frame*)> Source;
typedef std::function<wxEvent*(Frame*, wxWindow*)> Maker;
typedef std::function<bool(const wxEventFunctor&, Frame*)> Matcher;

// One row of a table: an event, the window it starts from and the handler it has to reach.
struct Binding {
    // Names the row in failure messages, since one loop runs through many rows.
    const char* what;
    Source source;  // where the event starts
    // Returns a new event that the caller has to delete; Reached does so through a unique_ptr.
    Maker make;
    Matcher handler;  // nullptr: no handler of the frame may be reached
};

// Builds the check for one handler. The event class Ev is deduced from the method's signature, so
// a tag can be paired only with a method that takes a fitting event. The tag and the method
// pointer are captured by value, because the matcher outlives this call as part of a static table.
template <typename Tag, typename Ev>
Matcher Want(const Tag& tag, void (Frame::*method)(Ev&))
{
    return [tag, method](const wxEventFunctor& got, Frame* f) {
        // Functors cannot be compared by address here, so an equal one is made for this frame and
        // IsMatching compares them. It holds only for the same method on the same object, so a
        // binding to another handler of the frame does not pass.
        return got.IsMatching(wxMakeEventFunctor(tag, method, f));
    };
}

// Reads the member when the row is used, not when the table is built. The lambda's declared return
// type turns controls of different classes into one wxWindow pointer.
#define W(member) [](Frame* f) -> wxWindow* { return f->member; }
// The start for events that go to the frame itself: menu and tool commands, closing and timer
// ticks.
const Source FRAME = [](Frame* f) -> wxWindow* { return f; };

// The id is kept by reference and read only when the event is made, long after the tables were
// built. So the order in which static objects of different source files are initialised does not
// matter for it. In return, the id passed must be an object that outlives the table, never a
// temporary. Scroll, Spin, Book and Menu follow the same rule.
Maker Command(wxEventType type, const long& id)
{
    return [type, &id](Frame*, wxWindow* src) {
        wxCommandEvent* e = new wxCommandEvent(type, id);
        // A real control names itself as the source of its event, and a binding may look at that
        // as well as at the id.
        e->SetEventObject(src);
        return e;
    };
}
// A scroll event has one type per kind of movement, so the type is a parameter. The position keeps
// its default, as no handler reads it in a dry run.
Maker Scroll(wxEventType type, const long& id)
{
    return [type, &id](Frame*, wxWindow* src) {
        wxScrollEvent* e = new wxScrollEvent(type, id);
        e->SetEventObject(src);
        return e;
    };
}
// Takes no type, because the value change is the only spin event in the tables.
Maker Spin(const long& id)
{
    return [&id](Frame*, wxWindow* src) {
        wxSpinEvent* e = new wxSpinEvent(wxEVT_SPINCTRL, id);
        e->SetEventObject(src);
        return e;
    };
}
Maker Book(wxEventType type, const long& id)
{
    return [type, &id](Frame*, wxWindow* src) {
        // The last two arguments are the new and the old page: a change from page 0 to page 1.
        wxBookCtrlEvent* e = new wxBookCtrlEvent(type, id, 1, 0);
        e->SetEventObject(src);
        return e;
    };
}
// The toolkit alone may make paint events; the dry run never hands this one
// to a handler, so a plain event of the paint type stands in for it.
class PaintStandIn : public wxEvent {
public:
    explicit PaintStandIn(wxWindow* w) : wxEvent(w->GetId(), wxEVT_PAINT) { SetEventObject(w); }
    // Clone is pure virtual in wxEvent, so without it this class could not be instantiated.
    wxEvent* Clone() const override { return new PaintStandIn(*this); }
};
// Paint, key, mouse and size events do not climb to parent windows as command events do. Such a
// row therefore passes only if the frame's method is bound on the very window the event is sent
// to.
Maker Paint()
{
    return [](Frame*, wxWindow* src) { return new PaintStandIn(src); };
}
// The constructor takes only the type, so the id and the source are filled in afterwards. No key
// code is set: the rows test which handler is reached, not what it does with a key.
Maker Key(wxEventType type)
{
    return [type](Frame*, wxWindow* src) {
        wxKeyEvent* e = new wxKeyEvent(type);
        e->SetId(src->GetId());
        e->SetEventObject(src);
        return e;
    };
}
// Serves button and wheel events alike; the position and wheel rotation keep their defaults
// because no handler runs.
Maker Mouse(wxEventType type)
{
    return [type](Frame*, wxWindow* src) {
        wxMouseEvent* e = new wxMouseEvent(type);
        e->SetId(src->GetId());
        e->SetEventObject(src);
        return e;
    };
}
// The size is arbitrary. The window's id goes in through the constructor.
Maker Size()
{
    return [](Frame*, wxWindow* src) { return new wxSizeEvent(wxSize(300, 200), src->GetId()); };
}
// Forwards the reference it was given, so the id is still read late, as in Command. These rows use
// FRAME as their source, and a toolbar button sends the same event type as a menu item.
Maker Menu(const long& id)
{
    return Command(wxEVT_MENU, id);
}

// Covers the usual row: the member's name is the label, and the same event type is used for the
// event and for the expected binding, so the two cannot drift apart.
#define BUTTON(member, id, method) \
    {#member, W(member), Command(wxEVT_BUTTON, Frame::id), Want(wxEVT_BUTTON, &Frame::method)}
// The handler is fixed because all of these text fields share it.
#define TEXT(member, id) \
    {#member, W(member), Command(wxEVT_TEXT, Frame::id), Want(wxEVT_TEXT, &Frame::OnTextCtrlD0Text1)}
// The label is the identifier's own name, which tells a menu item from the toolbar button that
// leads to the same handler.
#define MENU(id, method) {#id, FRAME, Menu(Frame::id), Want(wxEVT_MENU, &Frame::method)}

// In the order the constructor makes them.
const Binding layoutBindings[] = {
    {"ListBox2", W(ListBox2), Command(wxEVT_LISTBOX_DCLICK, Frame::ID_LISTBOX2),
     Want(wxEVT_LISTBOX_DCLICK, &Frame::OnListBox2DClick)},
    {"Choice1", W(Choice1), Command(wxEVT_CHOICE, Frame::ID_CHOICE1), Want(wxEVT_CHOICE, &Frame::OnFontSelect)},
    {"Choice2", W(Choice2), Command(wxEVT_CHOICE, Frame::ID_CHOICE2),
     Want(wxEVT_CHOICE, &Frame::OnFontSizeSelect)},
    {"SpinCtrl1", W(SpinCtrl1), Spin(Frame::ID_SPINCTRL1), Want(wxEVT_SPINCTRL, &Frame::OnSpinCtrl1Change)},
    BUTTON(ButtonColorBlack, ID_BUTTON3, OnSynColorButton),
    BUTTON(ButtonColorMaroon, ID_BUTTON7, OnSynColorButton),
    BUTTON(ButtonColorGreen, ID_BUTTON4, OnSynColorButton),
    BUTTON(ButtonColorOlive, ID_BUTTON5, OnSynColorButton),
    BUTTON(ButtonColorDrkBlue, ID_BUTTON6, OnSynColorButton),
    BUTTON(ButtonColorPurple, ID_BUTTON9, OnSynColorButton),
    BUTTON(ButtonColorTeal, ID_BUTTON8, OnSynColorButton),
    BUTTON(ButtonColorDrkGray, ID_BUTTON13, OnSynColorButton),
    BUTTON(ButtonColorMedGray, ID_BUTTON14, OnSynColorButton),
    BUTTON(ButtonColorRed, ID_BUTTON12, OnSynColorButton),
    BUTTON(ButtonColorLtGreen, ID_BUTTON11, OnSynColorButton),
    BUTTON(ButtonColorYellow, ID_BUTTON17, OnSynColorButton),
    BUTTON(ButtonColorBlue, ID_BUTTON18, OnSynColorButton),
    BUTTON(ButtonColorLtPurple, ID_BUTTON10, OnSynColorButton),
    BUTTON(ButtonColorLtTeal, ID_BUTTON15, OnSynColorButton),
    BUTTON(ButtonColorLtGray, ID_BUTTON16, OnSynColorButton),
    {"SynElements", W(SynElements), Command(wxEVT_LISTBOX, Frame::ID_LISTBOX4),
     Want(wxEVT_LISTBOX, &Frame::OnSynElementsSelect)},
    {"SynCkBold", W(SynCkBold), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX12),
     Want(wxEVT_CHECKBOX, &Frame::OnSynCkBoxesClick)},
    {"SynCkItalic", W(SynCkItalic), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX13),
     Want(wxEVT_CHECKBOX, &Frame::OnSynCkBoxesClick)},
    {"SynCkUnderline", W(SynCkUnderline), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX14),
     Want(wxEVT_CHECKBOX, &Frame::OnSynCkBoxesClick)},
    {"SynPresets", W(SynPresets), Command(wxEVT_CHOICE, Frame::ID_CHOICE3),
     Want(wxEVT_CHOICE, &Frame::OnSynPresetsSelect)},
    BUTTON(Button2, ID_BUTTON2, OnAsmOptionsClose),
    {"ListBox1", W(ListBox1), Command(wxEVT_LISTBOX_DCLICK, Frame::ID_LISTBOX1),
     Want(wxEVT_LISTBOX_DCLICK, &Frame::OnListBox1DClick)},
    TEXT(TextCtrlD0, ID_TEXTCTRL4), TEXT(TextCtrlD4, ID_TEXTCTRL2), TEXT(TextCtrlA0, ID_TEXTCTRL5),
    TEXT(TextCtrlA4, ID_TEXTCTRL3), TEXT(TextCtrlD1, ID_TEXTCTRL6), TEXT(TextCtrlD5, ID_TEXTCTRL9),
    TEXT(TextCtrlA1, ID_TEXTCTRL7), TEXT(TextCtrlA5, ID_TEXTCTRL10), TEXT(TextCtrlD2, ID_TEXTCTRL8),
    TEXT(TextCtrlD6, ID_TEXTCTRL11), TEXT(TextCtrlA2, ID_TEXTCTRL12), TEXT(TextCtrlA6, ID_TEXTCTRL13),
    TEXT(TextCtrlD3, ID_TEXTCTRL14), TEXT(TextCtrlD7, ID_TEXTCTRL15), TEXT(TextCtrlA3, ID_TEXTCTRL16),
    TEXT(TextCtrlA7, ID_TEXTCTRL17), TEXT(TextCtrlUS, ID_TEXTCTRL20), TEXT(TextCtrlSS, ID_TEXTCTRL21),
    TEXT(TextCtrlPC, ID_TEXTCTRL22),
    BUTTON(Button1, ID_BUTTON1, OnButton1Click),
    {"TextCtrlMem", W(TextCtrlMem), Command(wxEVT_TEXT, Frame::ID_TEXTCTRL24),
     Want(wxEVT_TEXT, &Frame::OnTextCtrlMemText)},
    {"ScrollBar1 up", W(ScrollBar1), Scroll(wxEVT_SCROLL_LINEUP, Frame::ID_SCROLLBAR1),
     Want(wxEVT_SCROLL_LINEUP, &Frame::OnScrollBar1ScrollLineUp)},
    {"ScrollBar1 down", W(ScrollBar1), Scroll(wxEVT_SCROLL_LINEDOWN, Frame::ID_SCROLLBAR1),
     Want(wxEVT_SCROLL_LINEDOWN, &Frame::OnScrollBar1ScrollLineDown)},
    {"ScrollBar1 thumb", W(ScrollBar1), Scroll(wxEVT_SCROLL_THUMBRELEASE, Frame::ID_SCROLLBAR1),
     Want(wxEVT_SCROLL_THUMBRELEASE, &Frame::OnScrollBar1ScrollThumbRelease)},
    {"Panel4 paint", W(Panel4), Paint(), Want(wxEVT_PAINT, &Frame::OnPanel4Paint)},
    {"Panel4 key", W(Panel4), Key(wxEVT_KEY_DOWN), Want(wxEVT_KEY_DOWN, &Frame::OnPanel4KeyDown)},
    {"Panel4 char", W(Panel4), Key(wxEVT_CHAR), Want(wxEVT_CHAR, &Frame::OnPanel4Char)},
    BUTTON(BitmapButton1, ID_BITMAPBUTTON1, OnBitmapButton1Click),
    BUTTON(BitmapButton2, ID_BITMAPBUTTON2, OnBitmapButton1Click),
    BUTTON(BitmapButton3, ID_BITMAPBUTTON3, OnBitmapButton1Click),
    BUTTON(BitmapButton4, ID_BITMAPBUTTON4, OnBitmapButton1Click),
    BUTTON(BitmapButton5, ID_BITMAPBUTTON5, OnBitmapButton1Click),
    BUTTON(BitmapButton6, ID_BITMAPBUTTON6, OnBitmapButton1Click),
    BUTTON(BitmapButton7, ID_BITMAPBUTTON7, OnBitmapButton1Click),
    BUTTON(BitmapButton8, ID_BITMAPBUTTON8, OnBitmapButton1Click),
    {"Panel10 paint", W(Panel10), Paint(), Want(wxEVT_PAINT, &Frame::OnPanel10Paint)},
    {"Panel11 paint", W(Panel11), Paint(), Want(wxEVT_PAINT, &Frame::OnPanel11Paint)},
    {"ListBox3", W(ListBox3), Command(wxEVT_LISTBOX, Frame::ID_LISTBOX3),
     Want(wxEVT_LISTBOX, &Frame::OnListBox3Select)},
    BUTTON(NewWatchBut, ID_BUTTON30, OnNewWatchButClick),
    BUTTON(ClearAllWatchBut, ID_BUTTON31, OnClearAllWatchButClick),
    BUTTON(QuickButReg, ID_BUTTON20, OnQuickButRegClick),
    BUTTON(QuickButMem, ID_BUTTON19, OnQuickButMemClick),
    BUTTON(QuickButStack, ID_BUTTON21, OnQuickButStackClick),
    BUTTON(QuickButOutput, ID_BUTTON22, OnQuickButOutputClick),
    BUTTON(QuickButHardware, ID_BUTTON23, OnQuickButHardwareClick),
    BUTTON(QuickButSimAction, ID_BUTTON24, OnQuickButSimActionClick),
    BUTTON(QuickButPane1, ID_BUTTON25, OnMenuShowHeader),
    BUTTON(QuickButPane3, ID_BUTTON27, OnMenuShowFooter),
    BUTTON(QuickButPane2, ID_BUTTON26, OnMenuShowSide),
    BUTTON(QuickButWatches, ID_BUTTON28, OnQuickButWatchesClick),
    {"Notebook1 changed", W(Notebook1), Book(wxEVT_NOTEBOOK_PAGE_CHANGED, Frame::ID_NOTEBOOK1),
     Want(wxEVT_NOTEBOOK_PAGE_CHANGED, &Frame::OnNotebook1PageChanged)},
    {"Notebook1 changing", W(Notebook1), Book(wxEVT_NOTEBOOK_PAGE_CHANGING, Frame::ID_NOTEBOOK1),
     Want(wxEVT_NOTEBOOK_PAGE_CHANGING, &Frame::OnNotebook1PageChanging)},
    MENU(idMenuFileNew, OnMenuFileNew),
    MENU(idMenuFileOpen, OnMenuFileOpen),
    MENU(idMenuFileSave, OnMenuSave),
    MENU(idMenuFileSaveAs, OnMenuFileSaveAs),
    MENU(idMenuFileSaveAsTemplate, OnMenuSaveTemplate),
    MENU(idMenuFilePrint, OnMenuFilePrint),
    MENU(idMenuFileClose, OnMenuFileClose),
    MENU(idMenuFileExit, OnQuit),
    MENU(idMenuEditUndo, OnMenuEditUndo),
    MENU(idMenuEditRedo, OnMenuEditRedo),
    MENU(idMenuEditCut, OnMenuEditCut),
    MENU(idMenuEditCopy, OnMenuEditCopy),
    MENU(idMenuEditPause, OnMenuEditPaste),
    MENU(idMenuEditCS, OnMenuEditCS),
    MENU(idMenuEditUS, OnMenuEditUS),
    MENU(idMenuEditSelectAll, OnMenuEditSelectAll),
    MENU(idMenuProjectAssemble, OnMenuProjectAssemble),
    MENU(idMenuOptionsSL, OnMenuOptionsSL),
    MENU(idMenuOptionsEcho, OnMenuOptionsEcho),
    MENU(idMenuOptionsFullscreen, OnMenuOptionsFullscreen),
    MENU(idMenuOptionsColor, OnMenuOptionsColors),
    MENU(idMenuOptionsSavePerspective, OnMenuOptionsSavePerspective),
    MENU(idMenuOptionsLoadPerspective, OnMenuOptionsLoadPerspective),
    MENU(idMenuOptionsPrint, OnMenuOptionsPrint),
    MENU(idMenuOptionsAsmOp, OnMenuAsmOptions),
    MENU(idMenuOptionsSimOp, OnMenuSimOptions),
    MENU(idMenuWindowHeader, OnMenuShowHeader),
    MENU(idMenuWindowSidebar, OnMenuShowSide),
    MENU(idMenuWindowFooter, OnMenuShowFooter),
    MENU(idMenuAbout, OnAbout),
    MENU(idToolbarNew, OnMenuFileNew),
    MENU(idToolbarOpen, OnMenuFileOpen),
    MENU(idToolbarSave, OnMenuSave),
    MENU(idToolbarCut, OnMenuEditCut),
    MENU(idToolbarCopy, OnMenuEditCopy),
    MENU(idToolbarPaste, OnMenuEditPaste),
    MENU(idToolbarUndo, OnMenuEditUndo),
    MENU(idToolbarRedo, OnMenuEditRedo),
    MENU(idToolbarCS, OnMenuEditCS),
    MENU(idToolbarUS, OnMenuEditUS),
    MENU(idToolbarAssemble, OnMenuProjectAssemble),
    MENU(idToolbarRun, OnProgramRun),
    MENU(idToolbarToCursor, OnToolBarRunToCursor),
    MENU(idToolbarTrace, OnToolBarTrace),
    MENU(idToolbarReload, OnToolBarReload),
    MENU(idToolbarRewind, OnToolBarRewind),
    {"close", FRAME,
     [](Frame* f, wxWindow*) { return new wxCloseEvent(wxEVT_CLOSE_WINDOW, f->GetId()); },
     Want(wxEVT_CLOSE_WINDOW, &Frame::OnClose)},
};

// For bindings on the control itself. The event type appears in the label, as in "Panel6
// wxEVT_SIZE", because one control may have several rows. The maker is passed separately, since
// each event class needs its own.
#define ON(member, event, maker, method) {#member " " #event, W(member), maker, Want(event, &Frame::method)}
// Expands to two rows, as each of these fields has both a mouse and a key binding. A field given
// to REG must have both, or its missing one fails the test.
#define REG(member) ON(member, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnRegFocus), \
                    ON(member, wxEVT_KEY_DOWN, Key(wxEVT_KEY_DOWN), OnRegChar)
// Looks the page up on each use, because pages belong to a frame that is made only when a test
// runs.
const Source FIRST_PAGE = [](Frame* f) -> wxWindow* { return f->FileNotebook->GetPage(0); };

// The bindings that start-up makes.
const Binding startUpBindings[] = {
    ON(Notebook2, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnNotebook2Down),
    ON(Notebook2, wxEVT_LEFT_UP, Mouse(wxEVT_LEFT_UP), OnNotebook2Up),
    ON(Notebook3, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnNotebook3Down),
    ON(Notebook3, wxEVT_LEFT_UP, Mouse(wxEVT_LEFT_UP), OnNotebook3Up),
    ON(Notebook4, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnNotebook4Down),
    ON(Notebook4, wxEVT_LEFT_UP, Mouse(wxEVT_LEFT_UP), OnNotebook4Up),
    REG(TextCtrlD0), REG(TextCtrlD1), REG(TextCtrlD2), REG(TextCtrlD3), REG(TextCtrlD4), REG(TextCtrlD5),
    REG(TextCtrlD6), REG(TextCtrlD7), REG(TextCtrlA0), REG(TextCtrlA1), REG(TextCtrlA2), REG(TextCtrlA3),
    REG(TextCtrlA4), REG(TextCtrlA5), REG(TextCtrlA6), REG(TextCtrlA7), REG(TextCtrlUS), REG(TextCtrlSS),
    REG(TextCtrlPC),
    ON(TextCtrlSR, wxEVT_KEY_DOWN, Key(wxEVT_KEY_DOWN), OnSRChar),
    ON(TextCtrlSR, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnSRFocus),
    ON(TextCtrlMem, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnMemFocus),
    ON(TextCtrl23, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnMemWinFocus),
    ON(TextCtrlMem, wxEVT_KEY_DOWN, Key(wxEVT_KEY_DOWN), OnMemChar),
    ON(TextCtrl23, wxEVT_KEY_DOWN, Key(wxEVT_KEY_DOWN), OnMemWinChar),
    ON(TextCtrl23, wxEVT_MOUSEWHEEL, Mouse(wxEVT_MOUSEWHEEL), OnMemWinWheel),
    ON(Panel6, wxEVT_SIZE, Size(), OnP6Size),
    ON(TextCtrl2, wxEVT_LEFT_DOWN, Mouse(wxEVT_LEFT_DOWN), OnTextCtrl2Focus),
    ON(Panel7, wxEVT_SIZE, Size(), OnP7Size),
    REG(TextCtrlLED), REG(TextCtrlLIGHT), REG(TextCtrlSWITCH),
    {"FileNotebook close", [](Frame* f) -> wxWindow* { return f->FileNotebook; },
     [](Frame*, wxWindow* src) {
         // Made by hand rather than with Book, because this notebook has an event class of its
         // own.
         wxAuiNotebookEvent* e = new wxAuiNotebookEvent(wxEVT_AUINOTEBOOK_PAGE_CLOSE, src->GetId());
         e->SetEventObject(src);
         return static_cast<wxEvent*>(e);
     },
     Want(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &Frame::OnFileNotebookPageClose)},
    ON(ListBox1, wxEVT_RIGHT_DOWN, Mouse(wxEVT_RIGHT_DOWN), OnSimListFileRDown),
    MENU(idSimListMenMem, OnSimListMenuMem),
    MENU(idSimListMenWatch, OnSimListMenuWatch),
    MENU(idSimListMenBoth, OnSimListMenuBoth),
    MENU(idToolbarAutoTrace, OnToolBarAutoTrace),
    MENU(idToolbarStepOver, OnToolBarStepOver),
    MENU(idToolbarPause, OnToolBarPause),
    // The first editor page's own, and its accelerator keys
    {"page erase", FIRST_PAGE,
     [](Frame*, wxWindow* src) { return static_cast<wxEvent*>(new wxEraseEvent(src->GetId(), nullptr)); },
     Want(wxEVT_ERASE_BACKGROUND, &Frame::OnEditErase)},
    {"page paint", FIRST_PAGE, Paint(), Want(wxEVT_PAINT, &Frame::OnEditPaint)},
    {"page left up", FIRST_PAGE, Mouse(wxEVT_LEFT_UP), Want(wxEVT_LEFT_UP, &Frame::OnEditFocus)},
    {"page char", FIRST_PAGE, Key(wxEVT_CHAR), Want(wxEVT_CHAR, &Frame::OnEditChar)},
    {"page key down", FIRST_PAGE, Key(wxEVT_KEY_DOWN), Want(wxEVT_KEY_DOWN, &Frame::OnEditKeyDown)},
    {"page text", FIRST_PAGE, Command(wxEVT_STC_CHANGE, Frame::ID_TEXTCTRL1),
     Want(wxEVT_STC_CHANGE, &Frame::OnTextCtrl1Text)},
};

// Controls and commands whose events reach no handler of the frame.
const Binding unbound[] = {
    {"Print tool", FRAME, Menu(Frame::idToolbarPrint), nullptr},
    {"Find tool", FRAME, Menu(Frame::idToolbarFind), nullptr},
    {"Printer Setup", FRAME, Menu(Frame::idMenuFilePrinterSetup), nullptr},
    {"RadioAsmTab", W(RadioAsmTab), Command(wxEVT_RADIOBUTTON, Frame::ID_RADIOBUTTON1), nullptr},
    {"RadioFixTab", W(RadioFixTab), Command(wxEVT_RADIOBUTTON, Frame::ID_RADIOBUTTON2), nullptr},
    {"CheckAutoIndent", W(CheckAutoIndent), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX10), nullptr},
    {"CheckRealTabs", W(CheckRealTabs), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX11), nullptr},
    {"AsmGenListFile", W(AsmGenListFile), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX1), nullptr},
    {"AsmMacExp", W(AsmMacExp), Command(wxEVT_CHECKBOX, Frame::ID_CHECKBOX9), nullptr},
    {"SynPrintDisplay", W(SynPrintDisplay), Command(wxEVT_RADIOBUTTON, Frame::ID_RADIOBUTTON3), nullptr},
    {"SynPrintBlackWhite", W(SynPrintBlackWhite), Command(wxEVT_RADIOBUTTON, Frame::ID_RADIOBUTTON5),
     nullptr},
    {"TextCtrlSR text", W(TextCtrlSR), Command(wxEVT_TEXT, Frame::ID_TEXTCTRL19), nullptr},
    {"ScrollBar1 top", W(ScrollBar1), Scroll(wxEVT_SCROLL_TOP, Frame::ID_SCROLLBAR1), nullptr},
    {"ScrollBar2 down", W(ScrollBar2), Scroll(wxEVT_SCROLL_LINEDOWN, Frame::ID_SCROLLBAR2), nullptr},
    {"Panel9 paint", W(Panel9), Paint(), nullptr},
};

// Sends the event and returns the frame handlers it reached, none of them run.
std::vector<const wxEventFunctor*> Reached(Frame* frame, const Binding& b)
{
    // The record is global and would otherwise still hold the calls of the row before.
    probe::frameCalls.clear();
    // While this is set, a handler is recorded but not run. Otherwise the rows for quitting,
    // closing or opening a file would really do so in the middle of the loop.
    probe::dryRun = true;
    wxWindow* source = b.source(frame);
    // Owns the event, which no handler keeps in a dry run, and deletes it on return.
    std::unique_ptr<wxEvent> event(b.make(frame, source));
    // ProcessEvent dispatches at once instead of queueing, so the record is complete when it
    // returns. Starting at the source's own handler lets command events climb through the parents
    // as they do for a real control.
    source->GetEventHandler()->ProcessEvent(*event);
    // Switched off before returning, so that events outside this function run their handlers
    // again.
    probe::dryRun = false;
    // Returned by value, so the next call's clear does not touch this result.
    return probe::frameCalls;
}

}  // namespace

using BindingsTest = FrameTest;

TEST_F(BindingsTest, EveryLayoutBindingReachesItsHandler)
{
    // Pins the size of the table, since a row that was dropped would otherwise just go untested.
    // Adding or removing a layout binding means changing this number too. TEXT, BUTTON and MENU
    // count as one row each.
    EXPECT_EQ(sizeof layoutBindings / sizeof layoutBindings[0], 126u);
    for (const Binding& b : layoutBindings) {
        const auto reached = Reached(frame, b);
        // Exactly one: 0 means the binding is missing or uses another id or window, and 2 or more
        // that the event was also taken elsewhere. It is fatal because reached[0] is read next.
        ASSERT_EQ(reached.size(), 1u) << b.what;
        EXPECT_TRUE(b.handler(*reached[0], frame)) << b.what << " reached another handler";
    }
}

TEST_F(BindingsTest, EveryStartUpBindingReachesItsHandler)
{
    // No count is pinned here, so a new start-up binding is covered only once it has a row of its
    // own.
    for (const Binding& b : startUpBindings) {
        const auto reached = Reached(frame, b);
        ASSERT_EQ(reached.size(), 1u) << b.what;
        EXPECT_TRUE(b.handler(*reached[0], frame)) << b.what << " reached another handler";
    }
}

TEST_F(BindingsTest, ControlsWithoutBindingReachNoHandler)
{
    // The rows have nullptr for the handler, so it must not be called here; an empty record is the
    // whole check.
    for (const Binding& b : unbound)
        EXPECT_TRUE(Reached(frame, b).empty()) << b.what;
}

TEST_F(BindingsTest, OneHandlerIsNotReachedFromAnotherControlsIdentifier)
{
    // A colour button's identifier does not reach the options pane's Close handler.
    const Binding b = {"ButtonColorRed as Close", W(Button2), Command(wxEVT_BUTTON, Frame::ID_BUTTON12),
                       Want(wxEVT_BUTTON, &Frame::OnSynColorButton)};
    // The event starts at Button2 but carries the red button's id. Its climb through the parents
    // ends at the colour handler, which shows that these buttons are told apart by the id and not
    // by the window the event came from.
    const auto reached = Reached(frame, b);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_TRUE(b.handler(*reached[0], frame));
}

TEST_F(BindingsTest, BlinkTicksReachOnlyOnBlinkAndRunTicksOnlyTheRunHandler)
{
    // Fatal, because the blink row's maker goes through this pointer.
    ASSERT_NE(frame->OutWindowData, nullptr);
    // An event built from a timer carries that timer's id, just like a real tick. Building it this
    // way tests the id the timer really has, not one written down here.
    const Binding blink = {"blink", FRAME,
                           [](Frame* f, wxWindow*) { return new wxTimerEvent(f->OutWindowData->CursorBlink); },
                           Want(wxEVT_TIMER, &Frame::OnBlink)};
    // FramePeer gives the test access to the frame's run timer.
    const Binding run = {"run", FRAME,
                         [](Frame* f, wxWindow*) { return new wxTimerEvent(FramePeer::RunTimer(*f)); },
                         Want(wxEVT_TIMER, &Frame::OnRunningTimer)};
    // Both rows send the same event type to the same window, so only the timer's id can lead them
    // to different handlers.
    for (const Binding& b : {blink, run}) {
        const auto reached = Reached(frame, b);
        ASSERT_EQ(reached.size(), 1u) << b.what;
        EXPECT_TRUE(b.handler(*reached[0], frame)) << b.what;
    }
    EXPECT_EQ(frame->OutWindowData->CursorBlink.GetId(), Frame::ID_PANEL4);
    // A timer sends its ticks to its owner. With the frame as owner, sending the events to FRAME
    // above takes the same way as real ticks.
    EXPECT_EQ(frame->OutWindowData->CursorBlink.GetOwner(), frame);
    EXPECT_EQ(FramePeer::RunTimer(*frame).GetOwner(), frame);
    // If both timers had the same id, a tick of one could no longer be told from a tick of the
    // other by the bindings.
    EXPECT_NE(FramePeer::RunTimer(*frame).GetId(), Frame::ID_PANEL4);
}
