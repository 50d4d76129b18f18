// The main frame's construction (the whole window, menus, toolbar and the
// layout's event bindings), its identifiers and how it closes.
#include "Vorlane_rivu2Main.h"
#include "SimRun.h"

#include <algorithm>

#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "LayoutHelp.h"
#include "OutWindow.h"
#include "OptionsPane.h"

// Every identifier is drawn from the toolkit's generator during static
// initialisation, in declaration order; nothing relies on their values.
const long Vorlane_rivu2Frame::idSimListMenMem = wxNewId();
const long Vorlane_rivu2Frame::idSimListMenWatch = wxNewId();
const long Vorlane_rivu2Frame::idSimListMenBoth = wxNewId();
const long Vorlane_rivu2Frame::ID_LISTBOX2 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX3 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHOICE1 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHOICE2 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT38 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT39 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT40 = wxNewId();
const long Vorlane_rivu2Frame::ID_SPINCTRL1 = wxNewId();
const long Vorlane_rivu2Frame::ID_RADIOBUTTON1 = wxNewId();
const long Vorlane_rivu2Frame::ID_RADIOBUTTON2 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX4 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX10 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX11 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL20 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX7 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL21 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX5 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON3 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON7 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON4 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON5 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON6 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON9 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON8 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON13 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON14 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON12 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON11 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON17 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON18 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON10 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON15 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON16 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL18 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL19 = wxNewId();
const long Vorlane_rivu2Frame::ID_LISTBOX4 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT41 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX6 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX12 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX13 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX14 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL1 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT42 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHOICE3 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT43 = wxNewId();
const long Vorlane_rivu2Frame::ID_RADIOBUTTON3 = wxNewId();
const long Vorlane_rivu2Frame::ID_RADIOBUTTON4 = wxNewId();
const long Vorlane_rivu2Frame::ID_RADIOBUTTON5 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL15 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX1 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX1 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX2 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX3 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX4 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX5 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL16 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX6 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX7 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX8 = wxNewId();
const long Vorlane_rivu2Frame::ID_CHECKBOX9 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL17 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICBOX2 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL14 = wxNewId();
const long Vorlane_rivu2Frame::ID_NOTEBOOK5 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL13 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON2 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL12 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL3 = wxNewId();
const long Vorlane_rivu2Frame::ID_LISTBOX1 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT1 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL4 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT2 = wxNewId();
// Identifier names and member names do not run in step: this one belongs to the register box
// TextCtrlD4, while the stack pane's TextCtrl2 carries ID_TEXTCTRL18. Look the pair up in the
// builder methods before binding an event by identifier.
const long Vorlane_rivu2Frame::ID_TEXTCTRL2 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT3 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL5 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT4 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL3 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT5 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL6 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT6 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL9 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT7 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL7 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT8 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL10 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT9 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL8 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT11 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL11 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT12 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL12 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT13 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL13 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT14 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL14 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT15 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL15 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT16 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL16 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT10 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL17 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL8 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL19 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL20 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT17 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT18 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL21 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT19 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL22 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT20 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON1 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT34 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT35 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT36 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT37 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT21 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL5 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL2 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL23 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL24 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT22 = wxNewId();
const long Vorlane_rivu2Frame::ID_SCROLLBAR1 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL6 = wxNewId();
const long Vorlane_rivu2Frame::ID_NOTEBOOK2 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL4 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON1 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON2 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON3 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON4 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON5 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON6 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON7 = wxNewId();
const long Vorlane_rivu2Frame::ID_BITMAPBUTTON8 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT23 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT24 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT25 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT26 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT27 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT28 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT29 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT30 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL10 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRLLED = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL_LIGHT = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT32 = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT31 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL11 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL_SWITCH = wxNewId();
const long Vorlane_rivu2Frame::ID_STATICTEXT33 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL9 = wxNewId();
const long Vorlane_rivu2Frame::ID_SCROLLBAR2 = wxNewId();
const long Vorlane_rivu2Frame::ID_TEXTCTRL18 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL7 = wxNewId();
const long Vorlane_rivu2Frame::ID_NOTEBOOK3 = wxNewId();
const long Vorlane_rivu2Frame::ID_LISTBOX3 = wxNewId();
// Several panels of the simulator page are one number behind their identifiers: Panel24 has
// ID_PANEL25, PanCPUWatch has ID_PANEL26, Panel26 has this one, Panel27 has ID_PANEL28 and Panel28
// has ID_PANEL29.
const long Vorlane_rivu2Frame::ID_PANEL27 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON30 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON31 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL29 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL28 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL26 = wxNewId();
const long Vorlane_rivu2Frame::ID_NOTEBOOK4 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL1 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON20 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON19 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL23 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON21 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON22 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON23 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON24 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON25 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON27 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON26 = wxNewId();
const long Vorlane_rivu2Frame::ID_BUTTON28 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL22 = wxNewId();
const long Vorlane_rivu2Frame::ID_PANEL25 = wxNewId();
const long Vorlane_rivu2Frame::ID_NOTEBOOK1 = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileNew = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileOpen = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileSave = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileSaveAs = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileSaveAsTemplate = wxNewId();
const long Vorlane_rivu2Frame::idMenuFilePrint = wxNewId();
const long Vorlane_rivu2Frame::idMenuFilePrinterSetup = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileClose = wxNewId();
const long Vorlane_rivu2Frame::idMenuFileExit = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditUndo = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditRedo = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditCut = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditCopy = wxNewId();
// In spite of its name this is the identifier of the Paste entry; BindLayoutEvents ties it to
// OnMenuEditPaste.
const long Vorlane_rivu2Frame::idMenuEditPause = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditCS = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditUS = wxNewId();
const long Vorlane_rivu2Frame::idMenuEditSelectAll = wxNewId();
const long Vorlane_rivu2Frame::idMenuProjectAssemble = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsSL = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsEcho = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsFullscreen = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsColor = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsSavePerspective = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsLoadPerspective = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsPrint = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsAsmOp = wxNewId();
const long Vorlane_rivu2Frame::idMenuOptionsSimOp = wxNewId();
const long Vorlane_rivu2Frame::idMenuWindowHeader = wxNewId();
const long Vorlane_rivu2Frame::idMenuWindowSidebar = wxNewId();
const long Vorlane_rivu2Frame::idMenuWindowFooter = wxNewId();
const long Vorlane_rivu2Frame::idMenuAbout = wxNewId();
const long Vorlane_rivu2Frame::ID_STATUSBAR1 = wxNewId();
// The tools have identifiers of their own, distinct from those of the menu entries with the same
// effect. A command that is in both places therefore needs two bindings in BindLayoutEvents.
const long Vorlane_rivu2Frame::idToolbarNew = wxNewId();
const long Vorlane_rivu2Frame::idToolbarOpen = wxNewId();
const long Vorlane_rivu2Frame::idToolbarSave = wxNewId();
const long Vorlane_rivu2Frame::idToolbarPrint = wxNewId();
const long Vorlane_rivu2Frame::idToolbarFind = wxNewId();
const long Vorlane_rivu2Frame::idToolbarCut = wxNewId();
const long Vorlane_rivu2Frame::idToolbarCopy = wxNewId();
const long Vorlane_rivu2Frame::idToolbarPaste = wxNewId();
const long Vorlane_rivu2Frame::idToolbarUndo = wxNewId();
const long Vorlane_rivu2Frame::idToolbarRedo = wxNewId();
const long Vorlane_rivu2Frame::idToolbarCS = wxNewId();
const long Vorlane_rivu2Frame::idToolbarUS = wxNewId();
const long Vorlane_rivu2Frame::idToolbarAssemble = wxNewId();
const long Vorlane_rivu2Frame::idToolbarRun = wxNewId();
const long Vorlane_rivu2Frame::idToolbarToCursor = wxNewId();
const long Vorlane_rivu2Frame::idToolbarAutoTrace = wxNewId();
const long Vorlane_rivu2Frame::idToolbarStepOver = wxNewId();
const long Vorlane_rivu2Frame::idToolbarTrace = wxNewId();
const long Vorlane_rivu2Frame::idToolbarPause = wxNewId();
const long Vorlane_rivu2Frame::idToolbarReload = wxNewId();
const long Vorlane_rivu2Frame::idToolbarRewind = wxNewId();
const long Vorlane_rivu2Frame::ID_TOOLBAR1 = wxNewId();
const long Vorlane_rivu2Frame::ID_FILE_NOTEBOOK = wxNewId();

// A short name for the method definitions and for the pointers to members in the tables below. The
// constructor must still be spelt with the class's own name after the "::", because a typedef name
// does not name a constructor there.
typedef Vorlane_rivu2Frame Frame;

namespace {

// Every caption and box of the simulator's register and hardware pages.
wxFont CaptionFont() { return LayoutFont(9, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD, "MS Sans Serif"); }
// Shared by the register boxes, the memory listing, its column heading and the stack pane. The
// heading and the listing line up only while both use the same fixed-pitch font.
wxFont MonoFont() { return LayoutFont(10, wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_NORMAL, "Monospace"); }
wxFont ArialFont(int pt) { return LayoutFont(pt, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Arial"); }
wxFont TeletypeFont() { return LayoutFont(10, wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_NORMAL, ""); }
wxFont SwitchCaptionFont()
{
    return LayoutFont(10, wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_BOLD, "Monospace-Bold");
}

// A text control of the layout: its font first, then its size for that font.
wxTextCtrl* MakeBox(wxWindow* parent, long id, const wxString& value, const wxPoint& pos,
                    const wxSize& size, long style, const wxFont& font, const char* name)
{
    // The box is created at its designed size with the default font. SetFont has to come before
    // KeepGivenOrBest, since the best size of a text control follows its font.
    wxTextCtrl* box = new wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name);
    box->SetFont(font);
    KeepGivenOrBest(box, size);
    return box;
}

wxStaticText* MakeCaption(wxWindow* parent, long id, const wxString& label, const wxPoint& pos,
                          const wxSize& size, long style, const char* name)
{
    // A caption without a given size is left to the toolkit, which sizes a static text to its
    // label; only a designed size goes through KeepGivenOrBest.
    wxStaticText* text = new wxStaticText(parent, id, label, pos, size, style, name);
    if (size != wxDefaultSize)
        KeepGivenOrBest(text, size);
    return text;
}

// A caption made at the default font grows to show its text in `font`. GTK
// reports the new best size only once the caption is shown, so the size is
// the text's extent in the new font plus what the label adds to it now.
void SetCaptionFont(wxStaticText* caption, const wxFont& font)
{
    const wxString label = caption->GetLabel();
    // Measured while the old font is still set: what the label needs beyond its bare text. If a
    // "7" measures 8 by 16 and the best size is 10 by 17, frame is 2 by 1; a new extent of 9 by 18
    // then asks for at least 11 by 19.
    const wxSize frame = caption->GetBestSize() - caption->GetTextExtent(label);
    caption->SetFont(font);
    const wxSize text = caption->GetTextExtent(label);
    const wxSize size = caption->GetSize();
    // The larger of the present and the needed size wins in each direction, so a caption never
    // shrinks here. The inner max keeps a best size smaller than the text extent from taking
    // anything off.
    caption->SetSize(std::max(size.x, text.x + std::max(0, frame.x)),
                     std::max(size.y, text.y + std::max(0, frame.y)));
}

wxButton* MakeButton(wxWindow* parent, long id, const wxString& label, const wxPoint& pos,
                     const wxSize& size, const char* name)
{
    // The button is measured here with its default font. A caller that changes the font afterwards
    // has to call KeepGivenOrBest again, as is done for Clear Cycles and the two watch buttons.
    wxButton* button = new wxButton(parent, id, label, pos, size, 0, wxDefaultValidator, name);
    if (size != wxDefaultSize)
        KeepGivenOrBest(button, size);
    return button;
}

wxCheckBox* MakeCheck(wxWindow* parent, long id, const wxString& label, const wxPoint& pos,
                      const char* name)
{
    wxCheckBox* box = new wxCheckBox(parent, id, label, pos, wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetValue(false);
    return box;
}

wxChoice* MakeChoice(wxWindow* parent, long id, const wxPoint& pos, const wxSize& size,
                     const wxArrayString& items, const char* name)
{
    wxChoice* choice = new wxChoice(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, name);
    // The items go in before the size is settled, so that the best size can take the longest one
    // into account. No item is selected here; ApplySyntaxStyles copes with that by passing on an
    // empty face name and size 0, which keeps the control's own point size.
    choice->Append(items);
    KeepGivenOrBest(choice, size);
    return choice;
}

wxArrayString Translated(std::initializer_list<const char*> items)
{
    // Each plain literal is looked up when the window is built, not when the program starts, so
    // the language has to be set before the frame is constructed. A text without a translation
    // comes back unchanged.
    wxArrayString out;
    for (const char* item : items)
        out.Add(wxGetTranslation(item));
    return out;
}

// Box-sizer cells of the layout fill the cell; their centring flags have no
// effect there and are rejected by this toolkit, so they are left out.
const int FILL = wxALL | wxEXPAND;

}  // namespace

// Builds the window from the inside out: both pages, then menus, toolbar and dialogs, then the
// frame's size, and the event bindings after all of these. EStyles starts as null pointers and has
// to be filled before ApplySyntaxStyles or ES_ClrAllTextAttr follows them. OutWindowData, SimMenu
// and FileNotebook start as null because OnClose and the destructor can run before they are set.
Frame::Vorlane_rivu2Frame(wxWindow* parent, wxWindowID)
    : OutWindowData(nullptr),
      CurrentTab(0),
      MemHighSet(false),
      CommentStyle(*wxBLACK, false, false, false),
      DirectiveStyle(*wxBLACK, false, false, false),
      LabelStyle(*wxBLACK, false, false, false),
      UnknownStyle(*wxBLACK, false, false, false),
      OpcodeStyle(*wxBLACK, false, false, false),
      OperandStyle(*wxBLACK, false, false, false),
      StructuredStyle(*wxBLACK, false, false, false),
      ErrorStyle(*wxBLACK, false, false, false),
      StringStyle(*wxBLACK, false, false, false),
      EStyles(),
      CanPaintEditor(false),
      SimInit(false),
      SimMenu(nullptr),
      FileNotebook(nullptr)
{
    // The identifier argument is not used: the frame is always wxID_ANY.
    Create(parent, wxID_ANY, _("Vorlane Port"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, "wxID_ANY");
    SetMinSize(wxSize(640, 480));
    BoxSizer1 = new wxBoxSizer(wxHORIZONTAL);
    Notebook1 = new wxNotebook(this, ID_NOTEBOOK1, wxDefaultPosition, wxSize(1024, 768), wxNB_LEFT,
                               "ID_NOTEBOOK1");
    // The minimum is set apart from the 1024 by 768 starting size, so that the frame can be made
    // smaller than it opens. It is also what BoxSizer1 reports as its least size further down.
    Notebook1->SetMinSize(wxSize(750, 550));
    Notebook1->SetMaxSize(wxSize(-1, -1));
    // Both builders use Notebook1 as the parent of their page, so the notebook has to exist first.
    // The pages are handed to it only when their contents are complete.
    BuildEditorPage();
    BuildSimulatorPage();
    // The order of these two calls gives the editor page index 0 and the simulator page index 1.
    // CurrentTab starts at 0 to match, and OnP7Size does nothing until it is 1.
    Notebook1->AddPage(Panel3, _("Scrivel"), false);
    Notebook1->AddPage(Panel24, _("Runvex"), false);
    BoxSizer1->Add(Notebook1, 1, FILL, 0);
    SetSizer(BoxSizer1);
    BuildMenus();
    BuildToolBarAndDialogs();
    // Fitted after the menu bar, status bar and toolbar are attached, so that the frame's size is
    // worked out with them in place and they take no room from the notebook.
    BoxSizer1->Fit(this);
    // Makes the sizer's least size the frame's own. With the notebook's minimum of 750 by 550 this
    // overrides the 640 by 480 given at the start.
    BoxSizer1->SetSizeHints(this);
    // Has to follow the builders, because it binds some handlers directly on Panel4, Panel10,
    // Panel11 and ListBox3, whose pointers are set there. Coming last also means that the first
    // values and the page insertions above reach none of the handlers it binds.
    BindLayoutEvents();
    InitHelp();
}

// Creates the editor's page with its list and the options pane. Neither child is put in a sizer
// here: they keep the positions given below until something else lays them out.
void Frame::BuildEditorPage()
{
    Panel3 = new wxPanel(Notebook1, ID_PANEL3, wxDefaultPosition, wxSize(640, 480), wxTAB_TRAVERSAL,
                         "ID_PANEL3");
    Panel3->SetMinSize(wxSize(640, 480));
    ListBox2 = new wxListBox(Panel3, ID_LISTBOX2, wxPoint(208, 568), wxSize(132, 95), 0, nullptr, 0,
                             wxDefaultValidator, "ID_LISTBOX2");
    // A control created with an explicit size takes that size as its minimum as well. This lowers
    // it, so that the list can be made smaller than 132 by 95; the other lists get the same
    // treatment.
    ListBox2->SetMinSize(wxSize(20, 20));
    BuildOptionsPane();
}

// Nests the pane as Panel12, which holds Panel13 above the Close button; Panel13 holds Notebook5
// with its three pages. The controls sit at fixed pixel positions on their pages, apart from the
// colour palette and the assembler check boxes, which have grids.
void Frame::BuildOptionsPane()
{
    Panel12 = new wxPanel(Panel3, ID_PANEL12, wxPoint(424, 200), wxSize(408, 240), wxTAB_TRAVERSAL,
                          "ID_PANEL12");
    wxBoxSizer* BoxSizer2 = new wxBoxSizer(wxVERTICAL);
    Panel13 = new wxPanel(Panel12, ID_PANEL13, wxDefaultPosition, wxSize(386, 198), wxTAB_TRAVERSAL,
                          "ID_PANEL13");
    wxBoxSizer* BoxSizer3 = new wxBoxSizer(wxHORIZONTAL);
    Notebook5 = new wxNotebook(Panel13, ID_NOTEBOOK5, wxDefaultPosition, wxDefaultSize, 0,
                               "ID_NOTEBOOK5");

    // Page "General"
    Panel20 = new wxPanel(Notebook5, ID_PANEL20, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL20");
    StaticBox3 = new wxStaticBox(Panel20, ID_STATICBOX3, _("Font Settings"), wxPoint(24, 16),
                                 wxSize(224, 160), 0, "ID_STATICBOX3");
    Choice1 = MakeChoice(Panel20, ID_CHOICE1, wxPoint(117, 38), wxSize(114, 21),
                         Translated({"choice1", "choice2", "choice3", "choice4"}), "ID_CHOICE1");
    // The row's text is the value: ApplySyntaxStyles turns the selected string into a number with
    // ToLong. Every row, translated or not, has to stay a plain decimal number.
    Choice2 = MakeChoice(Panel20, ID_CHOICE2, wxPoint(117, 72), wxSize(48, 21),
                         Translated({"8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"}),
                         "ID_CHOICE2");
    StaticText38 = MakeCaption(Panel20, ID_STATICTEXT38, _("Font:"), wxPoint(32, 40), wxSize(80, 13),
                               wxALIGN_RIGHT, "ID_STATICTEXT38");
    StaticText39 = MakeCaption(Panel20, ID_STATICTEXT39, _("Font Size:"), wxPoint(32, 72),
                               wxSize(80, 13), wxALIGN_RIGHT, "ID_STATICTEXT39");
    StaticText40 = MakeCaption(Panel20, ID_STATICTEXT40, _("Fixed Tab Size:"), wxPoint(32, 104),
                               wxSize(80, 13), wxALIGN_RIGHT, "ID_STATICTEXT40");
    // The tab size runs from 4 to 20 and starts at 8. The value is set before KeepGivenOrBest
    // measures the control.
    SpinCtrl1 = new wxSpinCtrl(Panel20, ID_SPINCTRL1, _("8"), wxPoint(117, 101), wxSize(46, 21), 0, 4,
                               20, 8, "ID_SPINCTRL1");
    SpinCtrl1->SetValue(_("8"));
    KeepGivenOrBest(SpinCtrl1, wxSize(46, 21));
    // Neither button starts a group with wxRB_GROUP: radio buttons created one after the other
    // under one parent exclude each other. Another radio button added to Panel20 would join these
    // two unless it opened its own group.
    RadioAsmTab = new wxRadioButton(Panel20, ID_RADIOBUTTON1, _("Assembly Tabs"), wxPoint(100, 130),
                                    wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON1");
    RadioFixTab = new wxRadioButton(Panel20, ID_RADIOBUTTON2, _("Fixed Tabs"), wxPoint(100, 152),
                                    wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    StaticBox4 = new wxStaticBox(Panel20, ID_STATICBOX4, _("Environment"), wxPoint(272, 16),
                                 wxSize(128, 80), 0, "ID_STATICBOX4");
    CheckAutoIndent = MakeCheck(Panel20, ID_CHECKBOX10, _("Auto Indent"), wxPoint(290, 40),
                                "ID_CHECKBOX10");
    CheckRealTabs = MakeCheck(Panel20, ID_CHECKBOX11, _("Real Tabs"), wxPoint(290, 63),
                              "ID_CHECKBOX11");

    // Page "Syntax Highlighting"
    Panel15 = new wxPanel(Notebook5, ID_PANEL15, wxPoint(4, -20), wxSize(416, 343), wxTAB_TRAVERSAL,
                          "ID_PANEL15");
    StaticBox7 = new wxStaticBox(Panel15, ID_STATICBOX7, _("Print Style"), wxPoint(298, 88),
                                 wxSize(126, 88), 0, "ID_STATICBOX7");
    StaticBox7->SetForegroundColour(wxColour(0, 0, 0));
    Panel21 = new wxPanel(Panel15, ID_PANEL21, wxPoint(420, 200), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL21");
    StaticBox5 = new wxStaticBox(Panel15, ID_STATICBOX5, _("Color"), wxPoint(5, 166), wxSize(160, 166),
                                 0, "ID_STATICBOX5");
    StaticBox5->SetForegroundColour(CaptionColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWFRAME)));
    Panel18 = new wxPanel(Panel15, ID_PANEL18, wxPoint(12, 185), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL18");
    wxGridSizer* GridSizer1 = new wxGridSizer(4, 4, 0, 0);
    // The colour buttons, in the order of the sixteen named colours (row by row).
    static const struct {
        // The frame member that receives the new button; the loop below stores through it with
        // this->*.
        wxButton* Frame::*button;
        // The address of the identifier and not its value, as the numbers come from wxNewId at run
        // time. The colour column points to its object for the same reason, so the table itself
        // holds nothing but addresses and literals.
        const long* id;
        const char* name;
        const wxColour* colour;
    } colourButtons[] = {
        {&Frame::ButtonColorBlack, &ID_BUTTON3, "ID_BUTTON3", &cBlack},
        {&Frame::ButtonColorMaroon, &ID_BUTTON7, "ID_BUTTON7", &cMaroon},
        {&Frame::ButtonColorGreen, &ID_BUTTON4, "ID_BUTTON4", &cGreen},
        {&Frame::ButtonColorOlive, &ID_BUTTON5, "ID_BUTTON5", &cOlive},
        {&Frame::ButtonColorDrkBlue, &ID_BUTTON6, "ID_BUTTON6", &cDrkBlue},
        {&Frame::ButtonColorPurple, &ID_BUTTON9, "ID_BUTTON9", &cPurple},
        {&Frame::ButtonColorTeal, &ID_BUTTON8, "ID_BUTTON8", &cTeal},
        {&Frame::ButtonColorDrkGray, &ID_BUTTON13, "ID_BUTTON13", &cDrkGray},
        {&Frame::ButtonColorMedGray, &ID_BUTTON14, "ID_BUTTON14", &cMedGray},
        {&Frame::ButtonColorRed, &ID_BUTTON12, "ID_BUTTON12", &cRed},
        {&Frame::ButtonColorLtGreen, &ID_BUTTON11, "ID_BUTTON11", &cLtGreen},
        {&Frame::ButtonColorYellow, &ID_BUTTON17, "ID_BUTTON17", &cYellow},
        {&Frame::ButtonColorBlue, &ID_BUTTON18, "ID_BUTTON18", &cBlue},
        {&Frame::ButtonColorLtPurple, &ID_BUTTON10, "ID_BUTTON10", &cLtPurple},
        {&Frame::ButtonColorLtTeal, &ID_BUTTON15, "ID_BUTTON15", &cLtTeal},
        {&Frame::ButtonColorLtGray, &ID_BUTTON16, "ID_BUTTON16", &cLtGray},
    };
    // The grid fills row by row, so the table's order is the picture on the screen: its fifth
    // entry, the dark blue one, starts the second line. A colour added here also needs its
    // identifier in the list that BindLayoutEvents binds to OnSynColorButton.
    for (const auto& row : colourButtons) {
        // Exact fit: GTK's default button width would push half the palette out of its box.
        // The "S" is drawn as the button's picture, shown only on the chosen colour.
        wxButton* button = new wxButton(Panel18, *row.id, _("S"), wxDefaultPosition, wxSize(35, 35),
                                        wxBU_EXACTFIT | wxBU_NOTEXT, wxDefaultValidator, row.name);
        button->SetLabel(_("S"));  // kept as the button's label, not drawn by the toolkit
        button->SetBackgroundColour(*row.colour);
        // All buttons start unmarked; marking the colour in use is left to the code that selects
        // an element.
        ShowColourMark(button, false);
        KeepGivenOrBest(button, wxSize(35, 35));
        GridSizer1->Add(button, 0, 0, 0);
        this->*row.button = button;
    }
    // Sixteen buttons of 35 by 35 make a block of 140 by 140. From (12, 185) it ends at (152,
    // 325), inside the Color box, which ends at (165, 332). The margin is too small for buttons
    // even five pixels wider.
    Panel18->SetSizer(GridSizer1);
    GridSizer1->Fit(Panel18);
    GridSizer1->SetSizeHints(Panel18);
    Panel19 = new wxPanel(Panel15, ID_PANEL19, wxPoint(1, 340), wxSize(5, 5), wxTAB_TRAVERSAL,
                          "ID_PANEL19");
    SynElements = new wxListBox(Panel15, ID_LISTBOX4, wxPoint(16, 32), wxSize(132, 122), 0, nullptr, 0,
                                wxDefaultValidator, "ID_LISTBOX4");
    // Rows in the order of the frame's nine styles (EStyles).
    SynElements->Append(Translated({"Comment", "Directive", "Label", "Macro/Other", "Opcode",
                                    "Operand", "Structured", "Structure Error", "String/Text"}));
    StaticText41 = MakeCaption(Panel15, ID_STATICTEXT41, _("Element"), wxPoint(16, 16), wxDefaultSize,
                               0, "ID_STATICTEXT41");
    StaticBox6 = new wxStaticBox(Panel15, ID_STATICBOX6, _("Text Attributes"), wxPoint(165, 32),
                                 wxSize(123, 96), 0, "ID_STATICBOX6");
    StaticBox6->SetForegroundColour(CaptionColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWFRAME)));
    // These three boxes stand for the bold, italic and underline flags of ELEMENT_STYLE. They
    // share one handler, OnSynCkBoxesClick.
    SynCkBold = MakeCheck(Panel15, ID_CHECKBOX12, _("Bold"), wxPoint(184, 56), "ID_CHECKBOX12");
    SynCkItalic = MakeCheck(Panel15, ID_CHECKBOX13, _("Italic"), wxPoint(184, 76), "ID_CHECKBOX13");
    SynCkUnderline = MakeCheck(Panel15, ID_CHECKBOX14, _("Underline"), wxPoint(184, 96),
                               "ID_CHECKBOX14");
    // A read-only styled text box, so that it is coloured by the same routine as the pages.
    SynPreview = new wxStyledTextCtrl(Panel15, ID_TEXTCTRL1, wxPoint(184, 185), wxSize(224, 143),
                                      wxFULL_REPAINT_ON_RESIZE, "ID_TEXTCTRL1");
    {
        const wxFont font = LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Courier New");
        // ELEMENT_STYLE::Get starts from the control's GetFont, so the font is set on the control
        // itself as well as in its default style.
        SynPreview->SetFont(font);
        // The default style has to be set before StyleClearAll, which copies it to all the other
        // styles. The other way round the numbered styles would keep the face and size they had.
        // The cast is there because StyleSetFont takes a reference that is not const.
        SynPreview->StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
        SynPreview->StyleClearAll();
        // With both scroll bars switched off below, text running past the right edge could not be
        // reached, so long lines are wrapped between words.
        SynPreview->SetWrapMode(wxSTC_WRAP_WORD);
        SynPreview->SetUseVerticalScrollBar(false);
        SynPreview->SetUseHorizontalScrollBar(false);
        // All margins go, the last index included. A margin left at its default width would push
        // the sample text to the right.
        for (int margin = 0; margin <= wxSTC_MAX_MARGIN; ++margin)
            SynPreview->SetMarginWidth(margin, 0);
        // The sample shows all nine elements: comment, label, opcode, operand, an unknown word, a
        // well-formed IF, a malformed one, a directive and a string. "tehn" has to stay misspelt:
        // CheckForStruct finds no THEN after the condition and returns 1, which gives that line
        // the structure error colour.
        SynPreview->SetText(_("* Syntax Highlight\nSTART MOVE.B #1,D0\n Marco/Other\n if d0 <NE> #3 then\n"
                              " if d0 <NE> #3 tehn\n DC.B 'HELLO'"));
        // Setting the text counts as an edit; this drops it, so that an undo cannot empty the
        // preview.
        SynPreview->EmptyUndoBuffer();
        // Comes after SetText, which a read-only control would ignore. Recolouring still works
        // afterwards, since styles are not text.
        SynPreview->SetReadOnly(true);
    }
    StaticText42 = MakeCaption(Panel15, ID_STATICTEXT42, _("Preview"), wxPoint(184, 168), wxDefaultSize,
                               0, "ID_STATICTEXT42");
    SynPresets = MakeChoice(Panel15, ID_CHOICE3, wxPoint(298, 60), wxSize(108, 21),
                            Translated({"Color1", "Color2", "No Color", "Custom", "Disabled"}),
                            "ID_CHOICE3");
    StaticText43 = MakeCaption(Panel15, ID_STATICTEXT43, _("Color Presets"), wxPoint(298, 40),
                               wxDefaultSize, 0, "ID_STATICTEXT43");
    // This and the next two buttons form one exclusive group in the same way as the tab buttons:
    // same parent, created in succession.
    SynPrintDisplay = new wxRadioButton(Panel15, ID_RADIOBUTTON3, _("Same as Display"),
                                        wxPoint(312, 108), wxDefaultSize, 0, wxDefaultValidator,
                                        "ID_RADIOBUTTON3");
    SynPrintNoColor = new wxRadioButton(Panel15, ID_RADIOBUTTON4, _("\"No Color\" Preset"),
                                        wxPoint(312, 128), wxDefaultSize, 0, wxDefaultValidator,
                                        "ID_RADIOBUTTON4");
    SynPrintBlackWhite = new wxRadioButton(Panel15, ID_RADIOBUTTON5, _("Plain Black/White"),
                                           wxPoint(312, 148), wxDefaultSize, 0, wxDefaultValidator,
                                           "ID_RADIOBUTTON5");

    // Page "Assembler Options"
    Panel14 = new wxPanel(Notebook5, ID_PANEL14, wxPoint(32, 46), wxSize(205, 116), wxTAB_TRAVERSAL,
                          "ID_PANEL14");
    StaticBox1 = new wxStaticBox(Panel14, ID_STATICBOX1, _("Assembler Options"), wxPoint(0, 0),
                                 wxSize(416, 112), 0, "ID_STATICBOX1");
    // The option boxes fill two columns row by row.
    auto addOption = [](wxFlexGridSizer* grid, wxWindow* panel, long id, const wxString& label,
                        const char* name) {
        // The check box is returned so that the caller can keep it in its own member. Its position
        // is left open because the grid decides it.
        wxCheckBox* box = MakeCheck(panel, id, label, wxDefaultPosition, name);
        grid->Add(box, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        return box;
    };
    Panel16 = new wxPanel(Panel14, ID_PANEL16, wxPoint(10, 20), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL16");
    // A row count of 0 lets the grid add rows as needed: five boxes in two columns give three
    // rows, the last one half filled. The second grid has four boxes and so two rows.
    wxFlexGridSizer* FlexGridSizer2 = new wxFlexGridSizer(0, 2, 0, 0);
    AsmGenListFile = addOption(FlexGridSizer2, Panel16, ID_CHECKBOX1, _("Generate List File"),
                               "ID_CHECKBOX1");
    AsmAutoSave = addOption(FlexGridSizer2, Panel16, ID_CHECKBOX2,
                            _("Auto Save Modified Source Before Assembling"), "ID_CHECKBOX2");
    AsmGenSRec = addOption(FlexGridSizer2, Panel16, ID_CHECKBOX3, _("Generate S-Record"),
                           "ID_CHECKBOX3");
    AsmBitInst = addOption(FlexGridSizer2, Panel16, ID_CHECKBOX4,
                           _("Assemble Bit Field Instructions"), "ID_CHECKBOX4");
    AsmShowWarn = addOption(FlexGridSizer2, Panel16, ID_CHECKBOX5, _("Show Warnings"), "ID_CHECKBOX5");
    Panel16->SetSizer(FlexGridSizer2);
    FlexGridSizer2->Fit(Panel16);
    FlexGridSizer2->SetSizeHints(Panel16);
    Panel17 = new wxPanel(Panel14, ID_PANEL17, wxPoint(10, 150), wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL17");
    wxFlexGridSizer* FlexGridSizer3 = new wxFlexGridSizer(0, 2, 0, 0);
    AsmCrossRef = addOption(FlexGridSizer3, Panel17, ID_CHECKBOX6, _("Cross Reference"),
                            "ID_CHECKBOX6");
    AsmStructExp = addOption(FlexGridSizer3, Panel17, ID_CHECKBOX7, _("Structured Expanded"),
                             "ID_CHECKBOX7");
    AsmConstExp = addOption(FlexGridSizer3, Panel17, ID_CHECKBOX8, _("Constants Expanded"),
                            "ID_CHECKBOX8");
    AsmMacExp = addOption(FlexGridSizer3, Panel17, ID_CHECKBOX9, _("Macros Expanded"), "ID_CHECKBOX9");
    Panel17->SetSizer(FlexGridSizer3);
    FlexGridSizer3->Fit(Panel17);
    FlexGridSizer3->SetSizeHints(Panel17);
    StaticBox2 = new wxStaticBox(Panel14, ID_STATICBOX2, _("List File Options"), wxPoint(0, 128),
                                 wxSize(416, 112), 0, "ID_STATICBOX2");

    // Runs when all three pages have their controls, and before the pages enter the notebook and
    // the sizers measure it. A control added after this call would not be seen by it.
    FitOptionsPane(*this);
    Notebook5->AddPage(Panel20, _("General"), false);
    Notebook5->AddPage(Panel15, _("Syntax Highlighting"), false);
    Notebook5->AddPage(Panel14, _("Assembler Options"), false);
    BoxSizer3->Add(Notebook5, 1, FILL, 0);
    Panel13->SetSizer(BoxSizer3);
    // The sizers are settled from the inside out: Panel13 gets its least size here, and BoxSizer2
    // relies on it when it measures Panel12 at the end.
    BoxSizer3->SetSizeHints(Panel13);
    BoxSizer2->Add(Panel13, 0, 0, 0);
    Button2 = MakeButton(Panel12, ID_BUTTON2, _("Close"), wxDefaultPosition, wxDefaultSize,
                         "ID_BUTTON2");
    BoxSizer2->Add(Button2, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    Panel12->SetSizer(BoxSizer2);
    BoxSizer2->SetSizeHints(Panel12);
}

// Builds the page as a grid of one column: Panel1 with the panes on top and the bar of quick
// buttons below. Inside Panel1 there is no sizer; the program list and the three notebooks get
// starting positions and sizes of their own.
void Frame::BuildSimulatorPage()
{
    Panel24 = new wxPanel(Notebook1, ID_PANEL25, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                          "ID_PANEL25");
    FlexGridSizer1 = new wxFlexGridSizer(2, 1, 0, 0);
    FlexGridSizer1->AddGrowableCol(0);
    // Only row 0 grows, so all extra height goes to Panel1 and the button bar keeps its own. This
    // depends on Panel1 being the first window added to the sizer and Panel22 the second.
    FlexGridSizer1->AddGrowableRow(0);
    Panel1 = new wxPanel(Panel24, ID_PANEL1, wxDefaultPosition, wxDefaultSize,
                         wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "ID_PANEL1");
    Panel1->SetFont(TeletypeFont());
    ListBox1 = new wxListBox(Panel1, ID_LISTBOX1, wxPoint(256, 272), wxSize(272, 256), 0, nullptr,
                             wxLB_SINGLE, wxDefaultValidator, "ID_LISTBOX1");
    ListBox1->SetMinSize(wxSize(20, 20));
    ListBox1->SetFont(MonoFont());
    // Also creates TextCtrl23, the memory listing. OnP7Size divides the stack pane's height by
    // that control's character height, so the stack pane depends on it too.
    BuildRegistersAndMemory(Panel1);

    Notebook3 = new wxNotebook(Panel1, ID_NOTEBOOK3, wxPoint(500, 320), wxSize(440, 320),
                               wxNB_BOTTOM | wxFULL_REPAINT_ON_RESIZE, "ID_NOTEBOOK3");
    Notebook3->SetFont(ArialFont(10));
    // Page "Output": the simulated program's window, which takes every key.
    Panel4 = new wxPanel(Notebook3, ID_PANEL4, wxPoint(-6, -136), wxSize(256, 272),
                         wxTAB_TRAVERSAL | wxWANTS_CHARS, "ID_PANEL4");
    Panel4->SetMinSize(wxSize(20, 20));
    // Page "Hardware": switches, seven-segment digits, LEDs and their addresses.
    Panel9 = new wxPanel(Notebook3, ID_PANEL9, wxPoint(-199, -17), wxSize(420, 291), wxTAB_TRAVERSAL,
                         "ID_PANEL9");
    static const struct {
        wxBitmapButton* Frame::*button;
        const long* id;
        const char* name;
        // Whether the button is made the window's default. A window has one default button and
        // each SetDefault replaces the one before, so after the loop it is BitmapButton8, the last
        // row that asks for it.
        bool makeDefault;
    } switches[] = {
        {&Frame::BitmapButton1, &ID_BITMAPBUTTON1, "ID_BITMAPBUTTON1", true},
        {&Frame::BitmapButton2, &ID_BITMAPBUTTON2, "ID_BITMAPBUTTON2", false},
        {&Frame::BitmapButton3, &ID_BITMAPBUTTON3, "ID_BITMAPBUTTON3", false},
        {&Frame::BitmapButton4, &ID_BITMAPBUTTON4, "ID_BITMAPBUTTON4", true},
        {&Frame::BitmapButton5, &ID_BITMAPBUTTON5, "ID_BITMAPBUTTON5", false},
        {&Frame::BitmapButton6, &ID_BITMAPBUTTON6, "ID_BITMAPBUTTON6", true},
        {&Frame::BitmapButton7, &ID_BITMAPBUTTON7, "ID_BITMAPBUTTON7", true},
        {&Frame::BitmapButton8, &ID_BITMAPBUTTON8, "ID_BITMAPBUTTON8", true},
    };
    // All eight start with the same "on" picture. They stand 40 pixels apart, from x = 16 for the
    // first to x = 296 for the last, and the bit numbers below use the same step.
    for (int n = 0; n < 8; ++n) {
        const wxBitmap picture = LoadPicture(ProgramFile("bmp/hardware/toggleswitchOn.bmp"), wxSize(24, 40));
        wxBitmapButton* button =
            new wxBitmapButton(Panel9, *switches[n].id, picture, wxPoint(16 + 40 * n, 160),
                               wxDefaultSize, 0, wxDefaultValidator, switches[n].name);
        if (switches[n].makeDefault)
            button->SetDefault();
        this->*switches[n].button = button;
    }
    // Bit numbers above the switches, "7" on the left to "0" on the right.
    static const struct {
        wxStaticText* Frame::*text;
        const long* id;
        const char* name;
    } bitCaptions[] = {
        {&Frame::StaticText23, &ID_STATICTEXT23, "ID_STATICTEXT23"},
        {&Frame::StaticText24, &ID_STATICTEXT24, "ID_STATICTEXT24"},
        {&Frame::StaticText25, &ID_STATICTEXT25, "ID_STATICTEXT25"},
        {&Frame::StaticText26, &ID_STATICTEXT26, "ID_STATICTEXT26"},
        {&Frame::StaticText27, &ID_STATICTEXT27, "ID_STATICTEXT27"},
        {&Frame::StaticText28, &ID_STATICTEXT28, "ID_STATICTEXT28"},
        {&Frame::StaticText29, &ID_STATICTEXT29, "ID_STATICTEXT29"},
        {&Frame::StaticText30, &ID_STATICTEXT30, "ID_STATICTEXT30"},
    };
    for (int n = 0; n < 8; ++n) {
        // A string of one character built from the loop index: n = 0 gives "7" and n = 7 gives
        // "0". The caption's x starts at 30 against 16 for the switch, which puts the digit over
        // the middle of its 24-pixel picture.
        const char label[2] = {static_cast<char>('7' - n), '\0'};
        wxStaticText* text = MakeCaption(Panel9, *bitCaptions[n].id, wxGetTranslation(label),
                                         wxPoint(30 + 40 * n, 140), wxDefaultSize, 0,
                                         bitCaptions[n].name);
        // The caption was sized for the default font when it was created, and no sizer will
        // correct that on this panel. SetCaptionFont therefore changes the font and the size
        // together.
        SetCaptionFont(text, SwitchCaptionFont());
        this->*bitCaptions[n].text = text;
    }
    // This panel and Panel11 have no child controls. What they show is drawn by OnPanel10Paint and
    // OnPanel11Paint.
    Panel10 = new wxPanel(Panel9, ID_PANEL10, wxPoint(15, 15), wxSize(329, 71),
                          wxBORDER_RAISED | wxTAB_TRAVERSAL, "ID_PANEL10");
    TextCtrlLED = MakeBox(Panel9, ID_TEXTCTRLLED, _("00000000"), wxPoint(355, 45), wxSize(72, 21), 0,
                          TeletypeFont(), "ID_TEXTCTRLLED");
    TextCtrlLIGHT = MakeBox(Panel9, ID_TEXTCTRL_LIGHT, _("00000000"), wxPoint(352, 111),
                            wxSize(72, 21), 0, TeletypeFont(), "ID_TEXTCTRL_LIGHT");
    StaticText32 = MakeCaption(Panel9, ID_STATICTEXT32, _("Address"), wxPoint(363, 26), wxDefaultSize,
                               0, "ID_STATICTEXT32");
    SetCaptionFont(StaticText32, SwitchCaptionFont());
    StaticText31 = MakeCaption(Panel9, ID_STATICTEXT31, _("Address"), wxPoint(360, 92), wxDefaultSize,
                               0, "ID_STATICTEXT31");
    SetCaptionFont(StaticText31, SwitchCaptionFont());
    Panel11 = new wxPanel(Panel9, ID_PANEL11, wxPoint(16, 95), wxSize(329, 32),
                          wxBORDER_RAISED | wxTAB_TRAVERSAL, "ID_PANEL11");
    TextCtrlSWITCH = MakeBox(Panel9, ID_TEXTCTRL_SWITCH, _("00000000"), wxPoint(352, 178),
                             wxSize(72, 21), 0, TeletypeFont(), "ID_TEXTCTRL_SWITCH");
    StaticText33 = MakeCaption(Panel9, ID_STATICTEXT33, _("Address"), wxPoint(360, 159), wxDefaultSize,
                               0, "ID_STATICTEXT33");
    SetCaptionFont(StaticText33, SwitchCaptionFont());
    // Page "Stack"
    Panel7 = new wxPanel(Notebook3, ID_PANEL7, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                         "ID_PANEL7");
    ScrollBar2 = new wxScrollBar(Panel7, ID_SCROLLBAR2, wxPoint(192, 8), wxSize(16, 88), wxSB_VERTICAL,
                                 wxDefaultValidator, "ID_SCROLLBAR2");
    ScrollBar2->SetScrollbar(0, 1, 10, 1);
    // The rich styles are what allows RefreshStack to draw single runs in red and to shade the
    // byte at the stack pointer. The read-only flag stops typing but not the AppendText calls made
    // by the program.
    TextCtrl2 = MakeBox(Panel7, ID_TEXTCTRL18, wxEmptyString, wxPoint(16, 8), wxSize(176, 88),
                        wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_RICH2 | wxTE_NO_VSCROLL |
                            wxFULL_REPAINT_ON_RESIZE,
                        MonoFont(), "ID_TEXTCTRL18");
    // The insertion order fixes the page indexes: Output 0, Hardware 1, Stack 2. Code that selects
    // a page by number relies on it.
    Notebook3->AddPage(Panel4, _("Output"), false);
    Notebook3->AddPage(Panel9, _("Hardware"), false);
    Notebook3->AddPage(Panel7, _("Stack"), false);

    Notebook4 = new wxNotebook(Panel1, ID_NOTEBOOK4, wxPoint(56, 568), wxSize(576, 160), wxNB_BOTTOM,
                               "ID_NOTEBOOK4");
    Notebook4->SetFont(ArialFont(10));
    // The list is a child of the notebook and is added as a page itself, without a panel around
    // it.
    ListBox3 = new wxListBox(Notebook4, ID_LISTBOX3, wxPoint(4, -27), wxSize(235, 67), 0, nullptr, 0,
                             wxDefaultValidator, "ID_LISTBOX3");
    ListBox3->SetMinSize(wxSize(20, 20));
    PanCPUWatch = new wxPanel(Notebook4, ID_PANEL26, wxPoint(80, 96), wxDefaultSize, wxTAB_TRAVERSAL,
                              "ID_PANEL26");
    FlexGridSizer5 = new wxFlexGridSizer(0, 1, 0, 0);
    FlexGridSizer5->AddGrowableCol(0);
    // The rows area scrolls when the watch rows outgrow the page.
    FlexGridSizer5->AddGrowableRow(0);
    wxScrolled<wxPanel>* rowsArea = new wxScrolled<wxPanel>(
        PanCPUWatch, ID_PANEL27, wxDefaultPosition, wxSize(115, 33), wxTAB_TRAVERSAL | wxVSCROLL,
        "ID_PANEL27");
    // No horizontal scrolling, and vertical steps of 8 pixels. A rate of 0 in both directions
    // would leave rows below the edge out of reach.
    rowsArea->SetScrollRate(0, 8);
    Panel26 = rowsArea;
    // One column and an open row count: the grid starts empty, and each watch added later becomes
    // a new line at the bottom.
    WatchFlexGrid = new wxFlexGridSizer(0, 1, 0, 0);
    Panel26->SetSizer(WatchFlexGrid);
    WatchFlexGrid->SetSizeHints(Panel26);
    FlexGridSizer5->Add(Panel26, 1, FILL, 0);
    Panel27 = new wxPanel(PanCPUWatch, ID_PANEL28, wxDefaultPosition, wxSize(145, 73), wxTAB_TRAVERSAL,
                          "ID_PANEL28");
    NewWatchBut = MakeButton(Panel27, ID_BUTTON30, _("New Watch"), wxPoint(8, 8), wxSize(75, 30),
                             "ID_BUTTON30");
    NewWatchBut->SetFont(ArialFont(8));
    // MakeButton settled the size for the default font. The font has changed since, so the size is
    // worked out once more; the same goes for Clear All.
    KeepGivenOrBest(NewWatchBut, wxSize(75, 30));
    ClearAllWatchBut = MakeButton(Panel27, ID_BUTTON31, _("Clear All"), wxPoint(92, 8), wxSize(75, 30),
                                  "ID_BUTTON31");
    ClearAllWatchBut->SetFont(ArialFont(8));
    KeepGivenOrBest(ClearAllWatchBut, wxSize(75, 30));
    Panel28 = new wxPanel(Panel27, ID_PANEL29, wxPoint(175, 45), wxSize(1, 1), wxTAB_TRAVERSAL,
                          "ID_PANEL29");
    Panel28->Hide();  // the sizer below gives the panel its size
    // The buttons grow on GTK: a sizer keeps the designed gap between them,
    // and the panel is only as tall as they are, leaving the rest to the rows.
    wxBoxSizer* watchButtons = new wxBoxSizer(wxHORIZONTAL);
    // The spacers repeat the designed positions: New Watch starts at 8 and, at 75 wide, ends at
    // 83, which leaves 9 pixels before Clear All at 92. When a button comes out wider, the second
    // one now moves along instead of being covered.
    watchButtons->AddSpacer(8);
    watchButtons->Add(NewWatchBut, 0, wxTOP, 8);
    watchButtons->AddSpacer(9);
    watchButtons->Add(ClearAllWatchBut, 0, wxTOP, 8);
    watchButtons->AddSpacer(2);  // below the buttons
    Panel27->SetSizer(watchButtons);
    Panel27->SetMinSize(watchButtons->GetMinSize());
    FlexGridSizer5->Add(Panel27, 1, FILL, 0);
    PanCPUWatch->SetSizer(FlexGridSizer5);
    FlexGridSizer5->Fit(PanCPUWatch);
    FlexGridSizer5->SetSizeHints(PanCPUWatch);
    // Sim Action becomes page 0 and Watches page 1 of this notebook.
    Notebook4->AddPage(ListBox3, _("Sim Action"), false);
    Notebook4->AddPage(PanCPUWatch, _("Watches"), false);
    // Added first and so placed in row 0, the one that may grow.
    FlexGridSizer1->Add(Panel1, 1, FILL, 0);

    // The quick-button bar; created in this order, shown left to right by x.
    Panel22 = new wxPanel(Panel24, ID_PANEL22, wxPoint(0, 696), wxSize(998, 56),
                          wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "ID_PANEL22");
    // The bar is created 998 wide. This smaller minimum keeps that width from dictating how narrow
    // the page can get.
    Panel22->SetMinSize(wxSize(100, 50));
    Panel22->SetMaxSize(wxSize(-1, -1));
    // Exact fit: GTK's padding would leave the ten labels no room at the
    // frame's least width; the bar's size handler gives them their widths.
    auto quick = [this](long id, const wxString& label, int x, const char* name) {
        // All buttons share y = 10. The x passed in is where the button is designed to stand;
        // LayoutQuickButtons arranges the bar once all ten exist.
        return new wxButton(Panel22, id, label, wxPoint(x, 10), wxDefaultSize, wxBU_EXACTFIT,
                            wxDefaultValidator, name);
    };
    QuickButReg = quick(ID_BUTTON20, _("Registers"), 10, "ID_BUTTON20");
    QuickButMem = quick(ID_BUTTON19, _("Memory"), 82, "ID_BUTTON19");
    Panel23 = new wxPanel(Panel22, ID_PANEL23, wxPoint(0, 40), wxSize(82, 10), wxTAB_TRAVERSAL,
                          "ID_PANEL23");
    QuickButStack = quick(ID_BUTTON21, _("Stack"), 154, "ID_BUTTON21");
    QuickButOutput = quick(ID_BUTTON22, _("Output"), 226, "ID_BUTTON22");
    QuickButHardware = quick(ID_BUTTON23, _("Hardware"), 298, "ID_BUTTON23");
    QuickButSimAction = quick(ID_BUTTON24, _("Sim Action"), 370, "ID_BUTTON24");
    // Tab moves through the buttons in the order of creation and not by position: after Sim Action
    // at 370 come Pane 1 at 527, Pane 3 at 671, Pane 2 at 599 and then Watches at 442. Reordering
    // these lines changes the keyboard order.
    QuickButPane1 = quick(ID_BUTTON25, _("Pane 1"), 527, "ID_BUTTON25");
    QuickButPane3 = quick(ID_BUTTON27, _("Pane 3"), 671, "ID_BUTTON27");
    QuickButPane2 = quick(ID_BUTTON26, _("Pane 2"), 599, "ID_BUTTON26");
    QuickButWatches = quick(ID_BUTTON28, _("Watches"), 442, "ID_BUTTON28");
    // Size events do not travel up to the parent, so the handler is bound on the bar itself. It is
    // bound only now, when all the buttons it arranges exist.
    Panel22->Bind(wxEVT_SIZE, &Frame::OnQuickBarSize, this);
    // The size events of the bar's creation came before the binding, so the first arrangement is
    // made by hand.
    LayoutQuickButtons();
    FlexGridSizer1->Add(Panel22, 1, FILL, 0);
    Panel24->SetSizer(FlexGridSizer1);
    FlexGridSizer1->Fit(Panel24);
    FlexGridSizer1->SetSizeHints(Panel24);
}

// Builds Notebook2 with the Registers page (the register grid in Panel8 and the status panel
// Panel5 beside it) and the Memory page. The notebook's final height is worked out at the end,
// when the real size of the register rows is known.
void Frame::BuildRegistersAndMemory(wxWindow* parent)
{
    Notebook2 = new wxNotebook(parent, ID_NOTEBOOK2, wxPoint(32, 160), wxSize(958, 130), wxNB_BOTTOM,
                               "ID_NOTEBOOK2");
    Notebook2->SetMinSize(wxSize(20, 130));
    // The height of 130 here is provisional: both limits are set again at the end of this method
    // from the measured page.
    Notebook2->SetMaxSize(wxSize(958, 130));
    Notebook2->SetFont(ArialFont(10));
    // Page "Registers"
    Panel2 = new wxPanel(Notebook2, ID_PANEL2, wxPoint(61, 52), wxDefaultSize, wxTAB_TRAVERSAL,
                         "ID_PANEL2");
    Panel2->SetMinSize(wxSize(-1, 200));
    Panel8 = new wxPanel(Panel2, ID_PANEL8, wxPoint(0, 0), wxSize(280, 80), wxTAB_TRAVERSAL,
                         "ID_PANEL8");
    // Four rows of eight cells hold the sixteen registers, each as a caption followed by its box.
    // The cells fill from left to right, so a row added to or left out of the table shifts all
    // registers after it.
    wxFlexGridSizer* FlexGridSizer4 = new wxFlexGridSizer(4, 8, 0, 0);
    // Caption and box of each register, in the grid's cell order:
    // D0 D4 A0 A4 / D1 D5 A1 A5 / D2 D6 A2 A6 / D3 D7 A3 A7.
    static const struct {
        wxStaticText* Frame::*caption;
        const long* captionId;
        const char* captionName;
        const char* label;
        // A border applies only to the sides named in the flags. The boxes of D1, D2 and D3 have a
        // border of 10 with flags 0 and so get none, whereas their captions get 5 pixels on the
        // left.
        int captionProportion, captionFlags, captionBorder;
        wxTextCtrl* Frame::*box;
        const long* boxId;
        const char* boxName;
        long boxStyle;
        int boxFlags, boxBorder;
    } cells[] = {
        {&Frame::StaticText1, &ID_STATICTEXT1, "ID_STATICTEXT1", "D0=", 1,
         wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5, &Frame::TextCtrlD0,
         &ID_TEXTCTRL4, "ID_TEXTCTRL4", wxWANTS_CHARS, wxTOP, 5},
        {&Frame::StaticText2, &ID_STATICTEXT2, "ID_STATICTEXT2", "D4=", 0, wxTOP, 5,
         &Frame::TextCtrlD4, &ID_TEXTCTRL2, "ID_TEXTCTRL2", 0, wxTOP, 5},
        {&Frame::StaticText3, &ID_STATICTEXT3, "ID_STATICTEXT3", "A0=", 0, wxTOP, 5,
         &Frame::TextCtrlA0, &ID_TEXTCTRL5, "ID_TEXTCTRL5", 0, wxTOP, 5},
        {&Frame::StaticText4, &ID_STATICTEXT4, "ID_STATICTEXT4", "A4=", 0, wxTOP, 5,
         &Frame::TextCtrlA4, &ID_TEXTCTRL3, "ID_TEXTCTRL3", 0, wxTOP, 5},
        {&Frame::StaticText5, &ID_STATICTEXT5, "ID_STATICTEXT5", "D1=", 0, wxLEFT, 5,
         &Frame::TextCtrlD1, &ID_TEXTCTRL6, "ID_TEXTCTRL6", 0, 0, 10},
        {&Frame::StaticText6, &ID_STATICTEXT6, "ID_STATICTEXT6", "D5=", 0, 0, 0, &Frame::TextCtrlD5,
         &ID_TEXTCTRL9, "ID_TEXTCTRL9", 0, 0, 0},
        {&Frame::StaticText7, &ID_STATICTEXT7, "ID_STATICTEXT7", "A1=", 0, 0, 0, &Frame::TextCtrlA1,
         &ID_TEXTCTRL7, "ID_TEXTCTRL7", 0, 0, 0},
        {&Frame::StaticText8, &ID_STATICTEXT8, "ID_STATICTEXT8", "A5=", 0, 0, 0, &Frame::TextCtrlA5,
         &ID_TEXTCTRL10, "ID_TEXTCTRL10", 0, 0, 0},
        {&Frame::StaticText9, &ID_STATICTEXT9, "ID_STATICTEXT9", "D2=", 0, wxLEFT, 5,
         &Frame::TextCtrlD2, &ID_TEXTCTRL8, "ID_TEXTCTRL8", 0, 0, 10},
        {&Frame::StaticText11, &ID_STATICTEXT11, "ID_STATICTEXT11", "D6=", 0, 0, 0,
         &Frame::TextCtrlD6, &ID_TEXTCTRL11, "ID_TEXTCTRL11", 0, 0, 0},
        {&Frame::StaticText12, &ID_STATICTEXT12, "ID_STATICTEXT12", "A2=", 0, 0, 0,
         &Frame::TextCtrlA2, &ID_TEXTCTRL12, "ID_TEXTCTRL12", 0, 0, 0},
        {&Frame::StaticText13, &ID_STATICTEXT13, "ID_STATICTEXT13", "A6=", 0, 0, 0,
         &Frame::TextCtrlA6, &ID_TEXTCTRL13, "ID_TEXTCTRL13", 0, 0, 0},
        {&Frame::StaticText14, &ID_STATICTEXT14, "ID_STATICTEXT14", "D3=", 0, wxLEFT, 5,
         &Frame::TextCtrlD3, &ID_TEXTCTRL14, "ID_TEXTCTRL14", 0, 0, 10},
        {&Frame::StaticText15, &ID_STATICTEXT15, "ID_STATICTEXT15", "D7=", 0, 0, 0,
         &Frame::TextCtrlD7, &ID_TEXTCTRL15, "ID_TEXTCTRL15", 0, 0, 0},
        {&Frame::StaticText16, &ID_STATICTEXT16, "ID_STATICTEXT16", "A3=", 0, 0, 0,
         &Frame::TextCtrlA3, &ID_TEXTCTRL16, "ID_TEXTCTRL16", 0, 0, 0},
        {&Frame::StaticText10, &ID_STATICTEXT10, "ID_STATICTEXT10", "A7=", 0, 0, 0,
         &Frame::TextCtrlA7, &ID_TEXTCTRL17, "ID_TEXTCTRL17", 0, wxBOTTOM, 5},
    };
    // The caption has to be added before its box in each round, or the pairs would swap cells.
    // Captions need no size correction here, because the sizer asks for their size after the font
    // is set.
    for (const auto& cell : cells) {
        wxStaticText* caption = MakeCaption(Panel8, *cell.captionId, wxGetTranslation(cell.label),
                                            wxDefaultPosition, wxDefaultSize, 0, cell.captionName);
        caption->SetFont(CaptionFont());
        FlexGridSizer4->Add(caption, cell.captionProportion, cell.captionFlags, cell.captionBorder);
        this->*cell.caption = caption;
        // Eight zeros are a 32-bit register in hexadecimal. The box is also the one that
        // BindLayoutEvents ties to OnTextCtrlD0Text1, which serves all the registers.
        wxTextCtrl* box = MakeBox(Panel8, *cell.boxId, _("00000000"), wxDefaultPosition,
                                  wxSize(74, 21), cell.boxStyle, MonoFont(), cell.boxName);
        FlexGridSizer4->Add(box, 0, cell.boxFlags, cell.boxBorder);
        this->*cell.box = box;
    }
    Panel8->SetSizer(FlexGridSizer4);
    // Gives Panel8 its real size now. FitRegisterRows reads the panel's right edge to place the
    // status panel next to it.
    FlexGridSizer4->SetSizeHints(Panel8);

    Panel5 = new wxPanel(Panel2, ID_PANEL5, wxPoint(400, 0), wxSize(368, 104), wxTAB_TRAVERSAL,
                         "ID_PANEL5");
    auto caption = [this](long id, const char* label, int x, int y, const char* name) {
        wxStaticText* text = MakeCaption(Panel5, id, wxGetTranslation(label), wxPoint(x, y),
                                         wxDefaultSize, 0, name);
        text->SetFont(CaptionFont());
        return text;
    };
    // Sixteen binary digits, bit 15 first. The 1 in third place is bit 13, the supervisor bit of
    // the 68000's status register, and the captions T, S, INT and XNZVC created below stand above
    // their digits.
    TextCtrlSR = MakeBox(Panel5, ID_TEXTCTRL19, _("0010000000000000"), wxPoint(32, 21),
                         wxSize(136, 21), 0, MonoFont(), "ID_TEXTCTRL19");
    TextCtrlUS = MakeBox(Panel5, ID_TEXTCTRL20, _("00000000"), wxPoint(32, 42), wxSize(74, 21), 0,
                         MonoFont(), "ID_TEXTCTRL20");
    StaticText17 = caption(ID_STATICTEXT17, "SR=", 8, 24, "ID_STATICTEXT17");
    StaticText18 = caption(ID_STATICTEXT18, "US=", 8, 45, "ID_STATICTEXT18");
    TextCtrlSS = MakeBox(Panel5, ID_TEXTCTRL21, _("00000000"), wxPoint(32, 63), wxSize(74, 21), 0,
                         MonoFont(), "ID_TEXTCTRL21");
    StaticText19 = caption(ID_STATICTEXT19, "SS=", 8, 66, "ID_STATICTEXT19");
    // The program counter shares its line with the SS box, both at y = 63. FitRegisterRows moves
    // the two boxes and their captions as one row for that reason.
    TextCtrlPC = MakeBox(Panel5, ID_TEXTCTRL22, _("00000000"), wxPoint(152, 63), wxSize(74, 21), 0,
                         MonoFont(), "ID_TEXTCTRL22");
    StaticText20 = caption(ID_STATICTEXT20, "PC=", 128, 66, "ID_STATICTEXT20");
    Button1 = MakeButton(Panel5, ID_BUTTON1, _("Clear Cycles"), wxPoint(232, 40), wxSize(100, 24),
                         "ID_BUTTON1");
    Button1->SetFont(ArialFont(10));
    KeepGivenOrBest(Button1, wxSize(100, 24));
    StaticText34 = caption(ID_STATICTEXT34, "T", 35, 8, "ID_STATICTEXT34");
    StaticText35 = caption(ID_STATICTEXT35, "S", 52, 8, "ID_STATICTEXT35");
    StaticText36 = caption(ID_STATICTEXT36, "INT", 77, 8, "ID_STATICTEXT36");
    StaticText37 = caption(ID_STATICTEXT37, "XNZVC", 122, 8, "ID_STATICTEXT37");
    StaticText21 = MakeCaption(Panel5, ID_STATICTEXT21, _("00000000000000000000"), wxPoint(192, 16),
                               wxSize(168, 20), wxBORDER_SUNKEN | wxALIGN_RIGHT, "ID_STATICTEXT21");
    // Needs all the boxes, captions and the button of Panel5, as well as the final size of Panel8,
    // so it comes after the last of them has been created.
    FitRegisterRows();

    // Page "Memory"
    Panel6 = new wxPanel(Notebook2, ID_PANEL6, wxDefaultPosition, wxSize(950, 110), wxTAB_TRAVERSAL,
                         "ID_PANEL6");
    TextCtrl23 = MakeBox(Panel6, ID_TEXTCTRL23, wxEmptyString, wxPoint(0, 16), wxSize(609, 72),
                         wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2 | wxTE_NO_VSCROLL |
                             wxFULL_REPAINT_ON_RESIZE,
                         MonoFont(), "ID_TEXTCTRL23");
    // Fixes the width at 624 whatever the layout offers; the -1 leaves the height free in both
    // limits.
    TextCtrl23->SetMinSize(wxSize(624, -1));
    TextCtrl23->SetMaxSize(wxSize(624, -1));
    TextCtrlMem = MakeBox(Panel6, ID_TEXTCTRL24, _("000001B0"), wxDefaultPosition, wxSize(72, 16),
                          wxWANTS_CHARS | wxTE_RICH | wxTE_RICH2,
                          LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Lucida Console"),
                          "ID_TEXTCTRL24");
    // The heading of the listing: sixteen two-digit byte columns with a blank after each, then one
    // column for each character. It has to match the line format of the memory listing character
    // by character.
    StaticText22 = MakeCaption(
        Panel6, ID_STATICTEXT22,
        _("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 0123456789ABCDEF"), wxPoint(83, 2),
        wxSize(864, 13), 0, "ID_STATICTEXT22");
    // The same font as the listing below, without which the columns would drift apart. The size is
    // settled again afterwards because MakeCaption measured the default font.
    StaticText22->SetFont(MonoFont());
    KeepGivenOrBest(StaticText22, wxSize(864, 13));
    ScrollBar1 = new wxScrollBar(Panel6, ID_SCROLLBAR1, wxPoint(608, 16), wxSize(16, 72), wxSB_VERTICAL,
                                 wxDefaultValidator, "ID_SCROLLBAR1");
    ScrollBar1->SetScrollbar(0, 1, 10, 1);
    Notebook2->AddPage(Panel2, _("Registers"), false);
    Notebook2->AddPage(Panel6, _("Memory"), false);
    // The notebook grows to show every register row at GTK's box height.
    const int high = std::max(130, Notebook2->CalcSizeFromPage(ChildrenExtent(Panel2)).y);
    // Both limits get the same height, so a layout can change only the width, between 20 and 958.
    // If the register page needs 150 pixels in all, the height is 150; if it needs 110, it stays
    // at 130.
    Notebook2->SetMinSize(wxSize(20, high));
    Notebook2->SetMaxSize(wxSize(958, high));
}

// Corrects the status panel once the controls have their real sizes. It works from top to bottom,
// then fixes the captions, moves the button out of the way, and at last sizes and places the
// panel, each step using the result of the one before.
void Frame::FitRegisterRows()
{
    // GTK's boxes and captions are larger than designed: each row of the
    // status panel starts below the row above it, each caption stays left of
    // its box, and the panel sits right of the register grid.
    auto bottom = [](wxWindow* w) { return w->GetRect().GetBottom() + 1; };
    // Moves a row down so that its first window starts at top or lower; it never moves one up. All
    // windows get the same shift, which keeps their offsets: with top = 25 the SR box goes from 21
    // to 25 and its caption from 24 to 28. The list must not be empty, as the first entry is the
    // measure.
    auto lower = [](std::initializer_list<wxWindow*> row, int top) {
        const int dy = std::max(0, top - (*row.begin())->GetPosition().y);
        for (wxWindow* w : row)
            w->Move(w->GetPosition().x, w->GetPosition().y + dy);
    };
    // The lowest edge of the four bit captions. The edge is one past the last pixel: a caption at
    // y = 8 with height 17 ends at 25, and the SR box may start there.
    int bits = 0;
    for (wxWindow* w : std::initializer_list<wxWindow*>{StaticText34, StaticText35, StaticText36, StaticText37})
        bits = std::max(bits, bottom(w));
    lower({TextCtrlSR, StaticText17}, bits);
    // The order of these calls matters: bottom() reads the position that the previous call has
    // just set. Measured beforehand, the US row would be placed by the old SR box and could
    // overlap the moved one.
    lower({TextCtrlUS, StaticText18}, bottom(TextCtrlSR));
    lower({TextCtrlSS, StaticText19, TextCtrlPC, StaticText20}, bottom(TextCtrlUS));
    KeepCaptionBeforeBox(StaticText17, TextCtrlSR);
    KeepCaptionBeforeBox(StaticText18, TextCtrlUS);
    KeepCaptionBeforeBox(StaticText19, TextCtrlSS);
    KeepCaptionBeforeBox(StaticText20, TextCtrlPC);
    // The button moves only to the right, and only when it touches one of these three. GetRight is
    // the last column of the box, so the +3 leaves two free pixels: a box whose last column is 235
    // puts the button at x = 238.
    for (wxWindow* w : std::initializer_list<wxWindow*>{TextCtrlSR, TextCtrlPC, StaticText21}) {
        const wxRect r = w->GetRect();
        if (r.Intersects(Button1->GetRect()))
            Button1->Move(r.GetRight() + 3, Button1->GetPosition().y);
    }
    // Measured after all the moves above, so that the panel also covers the shifted rows and
    // button. It can grow from its designed size but not shrink.
    const wxSize given = Panel5->GetSize();
    const wxSize need = ChildrenExtent(Panel5);
    Panel5->SetInitialSize(wxSize(std::max(given.x, need.x), std::max(given.y, need.y)));
    const int gap = 10;  // between the grid and the status panel
    // Keeps the designed x of 400 while the grid leaves room. A grid 380 wide would need 390, so
    // 400 stays; a grid 420 wide pushes the panel to 430. Both panels are children of Panel2, so
    // their coordinates can be compared.
    Panel5->Move(std::max(400, Panel8->GetRect().GetRight() + 1 + gap), 0);
}

// Creates the menus from one table and the status bar below. Each entry is stored in its frame
// member, so that other code can check, enable or rename it.
void Frame::BuildMenus()
{
    wxMenuBar* MenuBar1 = new wxMenuBar();
    wxMenu* Menu1 = new wxMenu();
    Menu3 = new wxMenu();
    Menu4 = new wxMenu();
    Menu5 = new wxMenu();
    Menu6 = new wxMenu();
    wxMenu* Menu2 = new wxMenu();
    // The index in this array is the menu column of the table and also the position in titles, so
    // a change to one has to be made in all three.
    wxMenu* const menus[] = {Menu1, Menu3, Menu4, Menu5, Menu6, Menu2};
    const wxString titles[] = {_("File"), _("Edit"), _("Project"), _("Options"), _("Window"), _("Help")};
    // Every entry in menu order; a row without a member is a separator. The
    // accelerator is part of the label, after the tab.
    static const struct {
        int menu;  // index into menus[]
        // The frame member that keeps the entry. A null pointer marks a separator, whose
        // identifier and label are null as well.
        wxMenuItem* Frame::*item;
        const long* id;
        const char* label;
        wxItemKind kind;
        bool enabled;
        const char* help;
    } entries[] = {
        {0, &Frame::MenuItem3, &idMenuFileNew, "New X68 Source File", wxITEM_NORMAL, true, ""},
        {0, &Frame::MenuItem4, &idMenuFileOpen, "Open File...\tCtrl+O", wxITEM_NORMAL, true, ""},
        {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {0, &Frame::MenuItem5, &idMenuFileSave, "Save\tCtrl+S", wxITEM_NORMAL, true, ""},
        {0, &Frame::MenuItem6, &idMenuFileSaveAs, "Save As...", wxITEM_NORMAL, true, ""},
        {0, &Frame::MenuItem31, &idMenuFileSaveAsTemplate, "Save As Template", wxITEM_NORMAL, true, ""},
        {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {0, &Frame::MenuItem7, &idMenuFilePrint, "Print\tCtrl+P", wxITEM_NORMAL, true, ""},
        {0, &Frame::MenuItem8, &idMenuFilePrinterSetup, "Printer Setup...", wxITEM_NORMAL, false, ""},
        {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {0, &Frame::MenuItem9, &idMenuFileClose, "Close File", wxITEM_NORMAL, true, ""},
        {0, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {0, &Frame::MenuItem1, &idMenuFileExit, "Exit", wxITEM_NORMAL, true, ""},
        {1, &Frame::MenuItem10, &idMenuEditUndo, "Undo\tCtrl+Z", wxITEM_NORMAL, true, ""},
        {1, &Frame::MenuItem11, &idMenuEditRedo, "Redo\tCtrl+Alt+Z", wxITEM_NORMAL, true, ""},
        {1, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {1, &Frame::MenuItem12, &idMenuEditCut, "Cut\tCtrl+X", wxITEM_NORMAL, true, ""},
        {1, &Frame::MenuItem13, &idMenuEditCopy, "Copy\tCtrl+C", wxITEM_NORMAL, true, ""},
        {1, &Frame::MenuItem14, &idMenuEditPause, "Paste\tCtrl+V", wxITEM_NORMAL, true, ""},
        {1, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {1, &Frame::MenuItem15, &idMenuEditCS, "Comment Selection\tCtrl+Alt+C", wxITEM_NORMAL, true, ""},
        {1, &Frame::MenuItem16, &idMenuEditUS, "Uncomment Selection\tCtrl+Alt+U", wxITEM_NORMAL, true,
         ""},
        {1, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {1, &Frame::MenuItem17, &idMenuEditSelectAll, "Select All\tCtrl+A", wxITEM_NORMAL, true, ""},
        {1, nullptr, nullptr, nullptr, wxITEM_SEPARATOR, true, ""},
        {2, &Frame::MenuItem18, &idMenuProjectAssemble, "Assemble Source...\tF9", wxITEM_NORMAL, true,
         ""},
        {3, &Frame::MenuItem20, &idMenuOptionsSL, "Small Listing\tCtrl+Shift+S", wxITEM_CHECK, true, ""},
        {3, &Frame::MenuItem19, &idMenuOptionsEcho, "Output Echo", wxITEM_NORMAL, true, ""},
        {3, &Frame::MenuItem22, &idMenuOptionsFullscreen, "Fullscreen Mode\tAlt+Enter", wxITEM_NORMAL,
         true, ""},
        {3, &Frame::MenuItem21, &idMenuOptionsColor, "Colors", wxITEM_NORMAL, true, ""},
        {3, &Frame::MenuItem23, &idMenuOptionsSavePerspective, "Save Perspective", wxITEM_NORMAL, true,
         ""},
        {3, &Frame::MenuItem24, &idMenuOptionsLoadPerspective, "Load Perspective", wxITEM_NORMAL, true,
         ""},
        {3, &Frame::MenuItem28, &idMenuOptionsPrint, "Print", wxITEM_NORMAL, true, ""},
        {3, &Frame::MenuItem29, &idMenuOptionsAsmOp, "Assembler Options", wxITEM_CHECK, true, ""},
        {3, &Frame::MenuItem30, &idMenuOptionsSimOp, "Simulator Options", wxITEM_NORMAL, true, ""},
        {4, &Frame::MenuItem25, &idMenuWindowHeader, "Show Header\tCtrl+1", wxITEM_NORMAL, true, ""},
        {4, &Frame::MenuItem26, &idMenuWindowSidebar, "Show Sidebar\tCtrl+2", wxITEM_NORMAL, true, ""},
        {4, &Frame::MenuItem27, &idMenuWindowFooter, "Show Footer\tCtrl+3", wxITEM_NORMAL, true, ""},
        {5, &Frame::MenuItem2, &idMenuAbout, "About\tF1", wxITEM_NORMAL, true,
         "Show info about this application"},
    };
    // A menu goes on the bar when the first row of a later menu turns up, that is, after its own
    // entries are complete: the first Edit row appends File. Help is the last menu and is left to
    // the loop after the table.
    int appended = 0;  // menus already on the bar
    for (const auto& entry : entries) {
        while (appended < entry.menu) {
            MenuBar1->Append(menus[appended], titles[appended]);
            ++appended;
        }
        wxMenu* menu = menus[entry.menu];
        // This test has to come before the identifier and label are used, because a separator row
        // has null pointers there.
        if (!entry.item) {
            menu->AppendSeparator();
            continue;
        }
        // An empty help text is not looked up: in a gettext catalogue the empty string is the key
        // of the header entry, whose text would otherwise appear as help.
        const wxString help = *entry.help ? wxGetTranslation(entry.help) : wxString();
        wxMenuItem* item =
            new wxMenuItem(menu, *entry.id, wxGetTranslation(entry.label), help, entry.kind);
        // From here on the menu owns the entry; the frame's member is only a reference to it and
        // must not be deleted.
        menu->Append(item);
        if (!entry.enabled)
            item->Enable(false);
        this->*entry.item = item;
    }
    for (; appended < 6; ++appended)
        MenuBar1->Append(menus[appended], titles[appended]);
    SetMenuBar(MenuBar1);

    StatusBar1 = new wxStatusBar(this, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
    // A negative width is a share of the free space and not pixels, so the single field takes the
    // whole bar.
    const int widths[1] = {-1};
    const int styles[1] = {wxSB_NORMAL};
    StatusBar1->SetFieldsCount(1, widths);
    StatusBar1->SetStatusStyles(1, styles);
    SetStatusBar(StatusBar1);
}

void Frame::BuildToolBarAndDialogs()
{
    // The two file dialogs are created once and reused, so they can keep their state between uses.
    // The filter lists .X68 and .x68 because file names differ by case on GTK's usual systems.
    OpenDialog = new wxFileDialog(this, _("Open file..."), wxEmptyString, wxEmptyString,
                                  _("68k Source (.X68)|*.X68;*.x68|All Files|*.*"), wxFD_OPEN,
                                  wxDefaultPosition, wxDefaultSize, "wxFileDialog");
    SaveDialog = new wxFileDialog(this, _("Save file..."), wxEmptyString, wxEmptyString,
                                  _("68k Source (.X68)|*.X68"), wxFD_SAVE, wxDefaultPosition,
                                  wxDefaultSize, "wxFileDialog");
    ToolBar1 = new wxToolBar(this, ID_TOOLBAR1, wxDefaultPosition, wxDefaultSize,
                             wxTB_HORIZONTAL | wxTB_DOCKABLE | wxBORDER_NONE, "ID_TOOLBAR1");
    // The tools in toolbar order: New to Print on both pages, Find to Assemble
    // Source on the editor page, Run to Rewind on the simulator page.
    static const struct {
        wxToolBarToolBase* Frame::*tool;
        const long* id;
        const char* label;
        const char* picture;
        // Null for most of the tools. These get wxNullBitmap below, which leaves the disabled look
        // to the toolkit.
        const char* disabledPicture;
    } tools[] = {
        {&Frame::ToolBarItem1, &idToolbarNew, "New", "new.bmp", nullptr},
        {&Frame::ToolBarItem2, &idToolbarOpen, "Open", "open.bmp", nullptr},
        {&Frame::ToolBarItem3, &idToolbarSave, "Save", "save.bmp", nullptr},
        {&Frame::ToolBarItem4, &idToolbarPrint, "Print", "print.bmp", nullptr},
        {&Frame::ToolBarItem5, &idToolbarFind, "Find", "find.bmp", nullptr},
        {&Frame::ToolBarItem6, &idToolbarCut, "Cut", "cut.bmp", "cutDis.bmp"},
        {&Frame::ToolBarItem7, &idToolbarCopy, "Copy", "copy.bmp", "copyDis.bmp"},
        {&Frame::ToolBarItem8, &idToolbarPaste, "Paste", "paste.bmp", "pasteDis.bmp"},
        {&Frame::ToolBarItem9, &idToolbarUndo, "Undo", "undo.bmp", nullptr},
        {&Frame::ToolBarItem10, &idToolbarRedo, "Redo", "redo.bmp", nullptr},
        {&Frame::ToolBarItem11, &idToolbarCS, "Comment Section", "CS.bmp", nullptr},
        {&Frame::ToolBarItem12, &idToolbarUS, "Uncomment Section", "US.bmp", nullptr},
        {&Frame::ToolBarItem13, &idToolbarAssemble, "Assemble Source", "assemble.bmp", nullptr},
        {&Frame::ToolBarItem14, &idToolbarRun, "Run", "assemble.bmp", nullptr},
        {&Frame::ToolBarItem15, &idToolbarToCursor, "Run To Cursor", "toCursor.bmp", nullptr},
        {&Frame::ToolBarItem16, &idToolbarAutoTrace, "Auto Trace", "autoTrace.bmp", nullptr},
        {&Frame::ToolBarItem17, &idToolbarStepOver, "Step Over", "stepOver.bmp", nullptr},
        {&Frame::ToolBarItem18, &idToolbarTrace, "Trace Into", "trace.bmp", nullptr},
        {&Frame::ToolBarItem19, &idToolbarPause, "Pause", "pause.bmp", nullptr},
        {&Frame::ToolBarItem20, &idToolbarReload, "Reload", "reload.bmp", nullptr},
        {&Frame::ToolBarItem21, &idToolbarRewind, "Rewind", "rewind.bmp", nullptr},
    };
    // Ends in a slash because the picture names from the table are appended to it directly.
    const wxString folder = ProgramFile("bmp/toolbar/");
    for (const auto& tool : tools) {
        const wxBitmap picture = LoadPicture(folder + tool.picture);
        const wxBitmap disabled =
            tool.disabledPicture ? LoadPicture(folder + tool.disabledPicture) : wxNullBitmap;
        // The toolbar owns the tool it returns. The pointer is kept so that a tool can be taken
        // off for the other page and put back; the destructor deals with those that are off at the
        // end.
        this->*tool.tool = ToolBar1->AddTool(*tool.id, wxGetTranslation(tool.label), picture, disabled,
                                             wxITEM_NORMAL, wxEmptyString, wxEmptyString, nullptr);
        // Recognises Print by its member and not by its position. The separator divides the tools
        // common to both pages from those that belong to one of them.
        if (tool.tool == &Frame::ToolBarItem4)
            ToolBar1->AddSeparator();
    }
    // Needed after the last AddTool: the toolbar takes over added tools only when it is realised.
    ToolBar1->Realize();
    SetToolBar(ToolBar1);
    ColourDialog1 = new wxColourDialog(this, nullptr);
    MultiChoiceDialog1 = new wxMultiChoiceDialog(this, _("Choose a Font"), wxEmptyString, 0, nullptr,
                                                 wxCHOICEDLG_STYLE, wxDefaultPosition);
}

// Command events climb from the control to the frame, so most bindings are made on the frame and
// filtered by identifier. Events of other kinds stay on the window where they arise and are bound
// on that window. An event type and identifier missing here simply have no layout handler.
void Frame::BindLayoutEvents()
{
    Bind(wxEVT_LISTBOX_DCLICK, &Frame::OnListBox2DClick, this, ID_LISTBOX2);
    Bind(wxEVT_CHOICE, &Frame::OnFontSelect, this, ID_CHOICE1);
    Bind(wxEVT_CHOICE, &Frame::OnFontSizeSelect, this, ID_CHOICE2);
    Bind(wxEVT_SPINCTRL, &Frame::OnSpinCtrl1Change, this, ID_SPINCTRL1);
    for (long id : {ID_BUTTON3, ID_BUTTON7, ID_BUTTON4, ID_BUTTON5, ID_BUTTON6, ID_BUTTON9, ID_BUTTON8,
                    ID_BUTTON13, ID_BUTTON14, ID_BUTTON12, ID_BUTTON11, ID_BUTTON17, ID_BUTTON18,
                    ID_BUTTON10, ID_BUTTON15, ID_BUTTON16})
        Bind(wxEVT_BUTTON, &Frame::OnSynColorButton, this, id);
    Bind(wxEVT_LISTBOX, &Frame::OnSynElementsSelect, this, ID_LISTBOX4);
    for (long id : {ID_CHECKBOX12, ID_CHECKBOX13, ID_CHECKBOX14})
        Bind(wxEVT_CHECKBOX, &Frame::OnSynCkBoxesClick, this, id);
    Bind(wxEVT_CHOICE, &Frame::OnSynPresetsSelect, this, ID_CHOICE3);
    // The pane's own Close button. It has a separate handler from the Assembler Options menu
    // entry.
    Bind(wxEVT_BUTTON, &Frame::OnAsmOptionsClose, this, ID_BUTTON2);
    Bind(wxEVT_LISTBOX_DCLICK, &Frame::OnListBox1DClick, this, ID_LISTBOX1);
    // The nineteen register boxes; the status register box has no text binding.
    for (long id : {ID_TEXTCTRL4, ID_TEXTCTRL2, ID_TEXTCTRL5, ID_TEXTCTRL3, ID_TEXTCTRL6, ID_TEXTCTRL9,
                    ID_TEXTCTRL7, ID_TEXTCTRL10, ID_TEXTCTRL8, ID_TEXTCTRL11, ID_TEXTCTRL12,
                    ID_TEXTCTRL13, ID_TEXTCTRL14, ID_TEXTCTRL15, ID_TEXTCTRL16, ID_TEXTCTRL17,
                    ID_TEXTCTRL20, ID_TEXTCTRL21, ID_TEXTCTRL22})
        Bind(wxEVT_TEXT, &Frame::OnTextCtrlD0Text1, this, id);
    Bind(wxEVT_BUTTON, &Frame::OnButton1Click, this, ID_BUTTON1);
    // wxTextCtrl::SetValue also sends this event, whereas ChangeValue does not. Code that fills
    // this box or a register box therefore sets off the handler if it uses SetValue.
    Bind(wxEVT_TEXT, &Frame::OnTextCtrlMemText, this, ID_TEXTCTRL24);
    Bind(wxEVT_SCROLL_LINEUP, &Frame::OnScrollBar1ScrollLineUp, this, ID_SCROLLBAR1);
    Bind(wxEVT_SCROLL_LINEDOWN, &Frame::OnScrollBar1ScrollLineDown, this, ID_SCROLLBAR1);
    // The listing follows a dragged thumb when it is let go; the tracking events during the drag
    // are not bound.
    Bind(wxEVT_SCROLL_THUMBRELEASE, &Frame::OnScrollBar1ScrollThumbRelease, this, ID_SCROLLBAR1);
    // Paint and key events stay on their window, so they are bound there.
    Panel4->Bind(wxEVT_PAINT, &Frame::OnPanel4Paint, this, ID_PANEL4);
    // The key-down event comes first, and the character event follows only if the key-down handler
    // skips it. The two handlers divide the keyboard between them on that basis.
    Panel4->Bind(wxEVT_KEY_DOWN, &Frame::OnPanel4KeyDown, this, ID_PANEL4);
    Panel4->Bind(wxEVT_CHAR, &Frame::OnPanel4Char, this, ID_PANEL4);
    for (long id : {ID_BITMAPBUTTON1, ID_BITMAPBUTTON2, ID_BITMAPBUTTON3, ID_BITMAPBUTTON4,
                    ID_BITMAPBUTTON5, ID_BITMAPBUTTON6, ID_BITMAPBUTTON7, ID_BITMAPBUTTON8})
        Bind(wxEVT_BUTTON, &Frame::OnBitmapButton1Click, this, id);
    Panel10->Bind(wxEVT_PAINT, &Frame::OnPanel10Paint, this, ID_PANEL10);
    Panel11->Bind(wxEVT_PAINT, &Frame::OnPanel11Paint, this, ID_PANEL11);
    Bind(wxEVT_LISTBOX, &Frame::OnListBox3Select, this, ID_LISTBOX3);
    // One handler for two event types, which works only while its parameter is a base class of
    // both. It runs before the list's own reaction, so the list acts on the click or key only if
    // the handler skips the event.
    ListBox3->Bind(wxEVT_LEFT_DOWN, &Frame::OnListBox3Input, this);
    ListBox3->Bind(wxEVT_KEY_DOWN, &Frame::OnListBox3Input, this);
    Bind(wxEVT_BUTTON, &Frame::OnNewWatchButClick, this, ID_BUTTON30);
    Bind(wxEVT_BUTTON, &Frame::OnClearAllWatchButClick, this, ID_BUTTON31);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButRegClick, this, ID_BUTTON20);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButMemClick, this, ID_BUTTON19);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButStackClick, this, ID_BUTTON21);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButOutputClick, this, ID_BUTTON22);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButHardwareClick, this, ID_BUTTON23);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButSimActionClick, this, ID_BUTTON24);
    // The three pane buttons share their handlers with the Window menu: Pane 1 is the header, Pane
    // 2 the sidebar and Pane 3 the footer.
    Bind(wxEVT_BUTTON, &Frame::OnMenuShowHeader, this, ID_BUTTON25);
    Bind(wxEVT_BUTTON, &Frame::OnMenuShowFooter, this, ID_BUTTON27);
    Bind(wxEVT_BUTTON, &Frame::OnMenuShowSide, this, ID_BUTTON26);
    Bind(wxEVT_BUTTON, &Frame::OnQuickButWatchesClick, this, ID_BUTTON28);
    // Page events of the inner notebooks climb to the frame too. The identifier keeps them out, so
    // that only a change between the editor and the simulator arrives here.
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Frame::OnNotebook1PageChanged, this, ID_NOTEBOOK1);
    // Sent before the page changes, and the handler may veto it; the event bound above comes when
    // the change has been made.
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &Frame::OnNotebook1PageChanging, this, ID_NOTEBOOK1);
    // Menu commands, then the tools that share their handlers.
    Bind(wxEVT_MENU, &Frame::OnMenuFileNew, this, idMenuFileNew);
    Bind(wxEVT_MENU, &Frame::OnMenuFileOpen, this, idMenuFileOpen);
    Bind(wxEVT_MENU, &Frame::OnMenuSave, this, idMenuFileSave);
    Bind(wxEVT_MENU, &Frame::OnMenuFileSaveAs, this, idMenuFileSaveAs);
    Bind(wxEVT_MENU, &Frame::OnMenuSaveTemplate, this, idMenuFileSaveAsTemplate);
    Bind(wxEVT_MENU, &Frame::OnMenuFilePrint, this, idMenuFilePrint);
    Bind(wxEVT_MENU, &Frame::OnMenuFileClose, this, idMenuFileClose);
    Bind(wxEVT_MENU, &Frame::OnQuit, this, idMenuFileExit);
    Bind(wxEVT_MENU, &Frame::OnMenuEditUndo, this, idMenuEditUndo);
    Bind(wxEVT_MENU, &Frame::OnMenuEditRedo, this, idMenuEditRedo);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCut, this, idMenuEditCut);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCopy, this, idMenuEditCopy);
    Bind(wxEVT_MENU, &Frame::OnMenuEditPaste, this, idMenuEditPause);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCS, this, idMenuEditCS);
    Bind(wxEVT_MENU, &Frame::OnMenuEditUS, this, idMenuEditUS);
    Bind(wxEVT_MENU, &Frame::OnMenuEditSelectAll, this, idMenuEditSelectAll);
    Bind(wxEVT_MENU, &Frame::OnMenuProjectAssemble, this, idMenuProjectAssemble);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsSL, this, idMenuOptionsSL);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsEcho, this, idMenuOptionsEcho);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsFullscreen, this, idMenuOptionsFullscreen);
    // Alt+Enter before any control sees it: a list box takes Enter as a row
    // activation and a multi-line box as a new line, and the accelerator
    // would come only after them. (Full screen binds the handler once more
    // and unbinds it on leaving, so one binding stays.)
    Bind(wxEVT_CHAR_HOOK, &Frame::OnFullScreenKey, this);
    // Each list is named one by one, so a list box added to the frame needs a call of its own
    // here.
    TakeAltEnterFromList(ListBox1);
    TakeAltEnterFromList(ListBox3);
    TakeAltEnterFromList(ListBox2);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsColors, this, idMenuOptionsColor);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsSavePerspective, this, idMenuOptionsSavePerspective);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsLoadPerspective, this, idMenuOptionsLoadPerspective);
    Bind(wxEVT_MENU, &Frame::OnMenuOptionsPrint, this, idMenuOptionsPrint);
    Bind(wxEVT_MENU, &Frame::OnMenuAsmOptions, this, idMenuOptionsAsmOp);
    Bind(wxEVT_MENU, &Frame::OnMenuSimOptions, this, idMenuOptionsSimOp);
    Bind(wxEVT_MENU, &Frame::OnMenuShowHeader, this, idMenuWindowHeader);
    Bind(wxEVT_MENU, &Frame::OnMenuShowSide, this, idMenuWindowSidebar);
    Bind(wxEVT_MENU, &Frame::OnMenuShowFooter, this, idMenuWindowFooter);
    Bind(wxEVT_MENU, &Frame::OnAbout, this, idMenuAbout);
    Bind(wxEVT_MENU, &Frame::OnMenuFileNew, this, idToolbarNew);
    Bind(wxEVT_MENU, &Frame::OnMenuFileOpen, this, idToolbarOpen);
    Bind(wxEVT_MENU, &Frame::OnMenuSave, this, idToolbarSave);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCut, this, idToolbarCut);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCopy, this, idToolbarCopy);
    Bind(wxEVT_MENU, &Frame::OnMenuEditPaste, this, idToolbarPaste);
    Bind(wxEVT_MENU, &Frame::OnMenuEditUndo, this, idToolbarUndo);
    Bind(wxEVT_MENU, &Frame::OnMenuEditRedo, this, idToolbarRedo);
    Bind(wxEVT_MENU, &Frame::OnMenuEditCS, this, idToolbarCS);
    Bind(wxEVT_MENU, &Frame::OnMenuEditUS, this, idToolbarUS);
    Bind(wxEVT_MENU, &Frame::OnMenuProjectAssemble, this, idToolbarAssemble);
    Bind(wxEVT_MENU, &Frame::OnProgramRun, this, idToolbarRun);
    Bind(wxEVT_MENU, &Frame::OnToolBarRunToCursor, this, idToolbarToCursor);
    Bind(wxEVT_MENU, &Frame::OnToolBarTrace, this, idToolbarTrace);
    Bind(wxEVT_MENU, &Frame::OnToolBarReload, this, idToolbarReload);
    Bind(wxEVT_MENU, &Frame::OnToolBarRewind, this, idToolbarRewind);
    Bind(wxEVT_CLOSE_WINDOW, &Frame::OnClose, this);
}

void Frame::OnQuit(wxCommandEvent&)
{
    // Without force the close event can be vetoed, so Exit goes through OnClose and asks about
    // unsaved files just as the window's close button does.
    Close(false);
}

// Takes the running program apart in a fixed order: ask, save the options, stop the timers, end
// the simulator, free the output data, and at last destroy the frame. When the event cannot be
// vetoed the question is left out. FileNotebook is tested because it is null until the file pages
// exist.
void Frame::OnClose(wxCloseEvent& event)
{
    // Unsaved source is never dropped without asking; Cancel keeps the window.
    if (event.CanVeto() && FileNotebook && !ConfirmCloseAllPages()) {
        event.Veto();
        // Leaving here has changed nothing yet, so the timers and the simulator go on as before.
        return;
    }
    // Options changed in a pane still shown would otherwise be lost: a hide stores them.
    if (Panel12 && AsmMgr.GetManagedWindow() && AsmMgr.GetPane(Panel12).IsShown())
        SaveSettings();
    // No tick may reach the simulator's handlers once its state is gone.
    RunTimer.Stop();
    // All three timers are stopped before GUIDesSim. The blink timer lives inside OutWindowData,
    // so it can be stopped only while that object exists.
    AutoTraceTimer.Stop();
    if (OutWindowData)
        OutWindowData->CursorBlink.Stop();
    running = false;
    // Cleared only when it refers to this frame, so that code going through the global pointer
    // does not reach a window about to be deleted.
    if (MainApp == this)
        MainApp = nullptr;
    GUIDesSim();
    if (OutWindowData) {
        delete OutWindowData;
        // Reset because the frame lives on for a while after this: events still waiting can reach
        // a handler, and a null pointer can be tested where a dangling one cannot.
        OutWindowData = nullptr;
    }
    // A handled close event does not remove the window by itself. Destroy only queues a top-level
    // window for deletion, so the destructor runs later, after this handler has returned.
    Destroy();
}

Frame::~Vorlane_rivu2Frame()
{
    // The managers let go of their windows before the toolkit destroys them.
    WinMgr.UnInit();
    // An AUI manager has to be uninitialised before the window it manages goes, since it has
    // hooked itself into that window's event handling.
    AsmMgr.UnInit();
    // Tools taken off the toolbar for the other page belong to the frame.
    for (wxToolBarToolBase* tool :
         {ToolBarItem1, ToolBarItem2, ToolBarItem3, ToolBarItem4, ToolBarItem5, ToolBarItem6,
          ToolBarItem7, ToolBarItem8, ToolBarItem9, ToolBarItem10, ToolBarItem11, ToolBarItem12,
          ToolBarItem13, ToolBarItem14, ToolBarItem15, ToolBarItem16, ToolBarItem17, ToolBarItem18,
          ToolBarItem19, ToolBarItem20, ToolBarItem21}) {
        // The toolbar still exists here, as child windows are destroyed after this body, and it
        // deletes the tools it holds. Only a tool that it no longer finds is deleted; deleting the
        // others as well would free them twice.
        if (!ToolBar1->FindById(tool->GetId()))
            delete tool;
    }
    // The pointer is null if no such menu was ever made, and deleting null does nothing.
    delete SimMenu;
    // The dialogs were made while the frame was hidden, so the toolkit gave
    // them no parent to die with.
    for (wxWindow* dialog : {static_cast<wxWindow*>(OpenDialog), static_cast<wxWindow*>(SaveDialog),
                             static_cast<wxWindow*>(ColourDialog1),
                             static_cast<wxWindow*>(MultiChoiceDialog1)}) {
        // A dialog whose parent is the frame is deleted with the frame's children, so only the
        // others are deleted here.
        if (dialog->GetParent() != this)
            delete dialog;
    }
}
