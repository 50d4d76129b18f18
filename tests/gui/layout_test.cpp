// The main window as built: frame, notebooks, every control of both pages.
#include <climits>
#include <functional>
#include <set>

#include <wx/bmpbuttn.h>
#include <wx/display.h>
#include <wx/stc/stc.h>

#include "GuiTest.h"
#include "LayoutHelp.h"

namespace {

// INT_MIN cannot be a real coordinate, so it is a clear mark for "not checked". The usual
// wxDefaultPosition would not say who places the control.
const wxPoint NOPOS(INT_MIN, INT_MIN);  // placed by a sizer, notebook or docking manager
const wxSize NOSIZE(INT_MIN, INT_MIN);  // sized by a sizer, notebook or docking manager

// One expected control. The table is constant and built before any frame exists, so a row holds
// ways to reach things, a getter and the address of an id, rather than the windows themselves.
// EveryControlHasItsKindNameTextPlaceAndSize applies every row to the frame of its test.
struct ControlRow {
    const char* member;
    // Called with the test's own frame, so the same row works for any frame built later.
    std::function<wxWindow*(Frame*)> get;
    // An address and not a value: the id is read when the test runs. A copy made while this table
    // is initialised could come before the id's own initialisation, if that happens at run time in
    // another source file.
    const long* id;
    // The spelling of the id's constant. The window must carry this text as its name, for example
    // "ID_PANEL3".
    const char* idName;
    // Checked with IsKindOf, so a class derived from the listed one passes as well.
    wxClassInfo* kind;
    const char* text;  // label, or value of a text box; nullptr when it has none
    wxPoint pos;
    wxSize size;  // the size given: the control is at least that large
    // Moved apart where GTK's controls outgrow the layout (sim_page_fit_test.cpp):
    // at the given place or lower, boxes and panels as far right or further,
    // captions as far left or further, so that they stay left of their boxes.
    bool apart = false;
};

// The member and id names are used twice, as code and as text. ROW(Panel3, ID_PANEL3, ...) stores
// "Panel3" for messages, a getter that returns f->Panel3, the address of Frame::ID_PANEL3 and the
// string "ID_PANEL3". Taking that address as a plain pointer needs the ids to be static members of
// Frame. The last field is left out and stays false, so the place must match exactly.
#define ROW(member, id, kind, text, pos, size) \
    {#member, [](Frame* f) -> wxWindow* { return f->member; }, &Frame::id, #id, wxCLASSINFO(kind), text, pos, size}
// The same row with the last field true, which turns the exact place into limits. Use it for
// controls whose neighbours may push them aside.
#define APART_ROW(member, id, kind, text, pos, size) \
    {#member, [](Frame* f) -> wxWindow* { return f->member; }, &Frame::id, #id, wxCLASSINFO(kind), text, pos, size, true}
// The parentheses of these short forms also keep the comma inside one macro argument; a bare pair
// of numbers would count as two arguments of ROW.
#define P(x, y) wxPoint(x, y)
#define S(w, h) wxSize(w, h)
// A control created with the default size takes the size it needs, so there is no number to
// compare. The size check passes over this value just as it does over NOSIZE.
#define DEF wxDefaultSize

// Every window of the layout, page by page in order of creation.
const ControlRow controls[] = {
    ROW(Notebook1, ID_NOTEBOOK1, wxNotebook, nullptr, NOPOS, NOSIZE),
    ROW(Panel3, ID_PANEL3, wxPanel, nullptr, NOPOS, S(640, 480)),
    ROW(ListBox2, ID_LISTBOX2, wxListBox, nullptr, NOPOS, NOSIZE),
    ROW(Panel12, ID_PANEL12, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel13, ID_PANEL13, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Notebook5, ID_NOTEBOOK5, wxNotebook, nullptr, NOPOS, NOSIZE),
    ROW(Panel20, ID_PANEL20, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(StaticBox3, ID_STATICBOX3, wxStaticBox, "Font Settings", P(24, 16), S(224, 160)),
    APART_ROW(Choice1, ID_CHOICE1, wxChoice, nullptr, P(117, 38), S(114, 21)),
    APART_ROW(Choice2, ID_CHOICE2, wxChoice, nullptr, P(117, 72), S(48, 21)),
    APART_ROW(StaticText38, ID_STATICTEXT38, wxStaticText, "Font:", P(32, 40), S(80, 13)),
    APART_ROW(StaticText39, ID_STATICTEXT39, wxStaticText, "Font Size:", P(32, 72), S(80, 13)),
    APART_ROW(StaticText40, ID_STATICTEXT40, wxStaticText, "Fixed Tab Size:", P(32, 104), S(80, 13)),
    APART_ROW(SpinCtrl1, ID_SPINCTRL1, wxSpinCtrl, nullptr, P(117, 101), S(46, 21)),
    APART_ROW(RadioAsmTab, ID_RADIOBUTTON1, wxRadioButton, "Assembly Tabs", P(100, 130), DEF),
    APART_ROW(RadioFixTab, ID_RADIOBUTTON2, wxRadioButton, "Fixed Tabs", P(100, 152), DEF),
    ROW(StaticBox4, ID_STATICBOX4, wxStaticBox, "Environment", P(272, 16), S(128, 80)),
    ROW(CheckAutoIndent, ID_CHECKBOX10, wxCheckBox, "Auto Indent", P(290, 40), DEF),
    ROW(CheckRealTabs, ID_CHECKBOX11, wxCheckBox, "Real Tabs", P(290, 63), DEF),
    ROW(Panel15, ID_PANEL15, wxPanel, nullptr, NOPOS, NOSIZE),
    APART_ROW(StaticBox7, ID_STATICBOX7, wxStaticBox, "Print Style", P(298, 88), S(126, 88)),
    ROW(Panel21, ID_PANEL21, wxPanel, nullptr, P(420, 200), DEF),
    ROW(StaticBox5, ID_STATICBOX5, wxStaticBox, "Color", P(5, 166), S(160, 166)),
    ROW(Panel18, ID_PANEL18, wxPanel, nullptr, P(12, 185), DEF),
    ROW(ButtonColorBlack, ID_BUTTON3, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorMaroon, ID_BUTTON7, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorGreen, ID_BUTTON4, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorOlive, ID_BUTTON5, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorDrkBlue, ID_BUTTON6, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorPurple, ID_BUTTON9, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorTeal, ID_BUTTON8, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorDrkGray, ID_BUTTON13, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorMedGray, ID_BUTTON14, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorRed, ID_BUTTON12, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorLtGreen, ID_BUTTON11, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorYellow, ID_BUTTON17, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorBlue, ID_BUTTON18, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorLtPurple, ID_BUTTON10, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorLtTeal, ID_BUTTON15, wxButton, "S", NOPOS, S(35, 35)),
    ROW(ButtonColorLtGray, ID_BUTTON16, wxButton, "S", NOPOS, S(35, 35)),
    ROW(Panel19, ID_PANEL19, wxPanel, nullptr, P(1, 340), S(5, 5)),
    APART_ROW(SynElements, ID_LISTBOX4, wxListBox, nullptr, P(16, 32), S(132, 122)),
    ROW(StaticText41, ID_STATICTEXT41, wxStaticText, "Element", P(16, 16), DEF),
    ROW(StaticBox6, ID_STATICBOX6, wxStaticBox, "Text Attributes", P(165, 32), S(123, 96)),
    ROW(SynCkBold, ID_CHECKBOX12, wxCheckBox, "Bold", P(184, 56), DEF),
    APART_ROW(SynCkItalic, ID_CHECKBOX13, wxCheckBox, "Italic", P(184, 76), DEF),
    APART_ROW(SynCkUnderline, ID_CHECKBOX14, wxCheckBox, "Underline", P(184, 96), DEF),
    APART_ROW(SynPreview, ID_TEXTCTRL1, wxStyledTextCtrl,
        "* Syntax Highlight\nSTART MOVE.B #1,D0\n Marco/Other\n if d0 <NE> #3 then\n if d0 <NE> #3 tehn\n"
        " DC.B 'HELLO'",
        P(184, 185), S(224, 143)),
    APART_ROW(StaticText42, ID_STATICTEXT42, wxStaticText, "Preview", P(184, 168), DEF),
    ROW(SynPresets, ID_CHOICE3, wxChoice, nullptr, P(298, 60), S(108, 21)),
    ROW(StaticText43, ID_STATICTEXT43, wxStaticText, "Color Presets", P(298, 40), DEF),
    APART_ROW(SynPrintDisplay, ID_RADIOBUTTON3, wxRadioButton, "Same as Display", P(312, 108), DEF),
    APART_ROW(SynPrintNoColor, ID_RADIOBUTTON4, wxRadioButton, "\"No Color\" Preset", P(312, 128), DEF),
    APART_ROW(SynPrintBlackWhite, ID_RADIOBUTTON5, wxRadioButton, "Plain Black/White", P(312, 148), DEF),
    ROW(Panel14, ID_PANEL14, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(StaticBox1, ID_STATICBOX1, wxStaticBox, "Assembler Options", P(0, 0), S(416, 112)),
    ROW(Panel16, ID_PANEL16, wxPanel, nullptr, P(10, 20), DEF),
    ROW(AsmGenListFile, ID_CHECKBOX1, wxCheckBox, "Generate List File", NOPOS, DEF),
    ROW(AsmAutoSave, ID_CHECKBOX2, wxCheckBox, "Auto Save Modified Source Before Assembling", NOPOS, DEF),
    ROW(AsmGenSRec, ID_CHECKBOX3, wxCheckBox, "Generate S-Record", NOPOS, DEF),
    ROW(AsmBitInst, ID_CHECKBOX4, wxCheckBox, "Assemble Bit Field Instructions", NOPOS, DEF),
    ROW(AsmShowWarn, ID_CHECKBOX5, wxCheckBox, "Show Warnings", NOPOS, DEF),
    ROW(Panel17, ID_PANEL17, wxPanel, nullptr, P(10, 150), DEF),
    ROW(AsmCrossRef, ID_CHECKBOX6, wxCheckBox, "Cross Reference", NOPOS, DEF),
    ROW(AsmStructExp, ID_CHECKBOX7, wxCheckBox, "Structured Expanded", NOPOS, DEF),
    ROW(AsmConstExp, ID_CHECKBOX8, wxCheckBox, "Constants Expanded", NOPOS, DEF),
    ROW(AsmMacExp, ID_CHECKBOX9, wxCheckBox, "Macros Expanded", NOPOS, DEF),
    ROW(StaticBox2, ID_STATICBOX2, wxStaticBox, "List File Options", P(0, 128), S(416, 112)),
    ROW(Button2, ID_BUTTON2, wxButton, "Close", NOPOS, DEF),
    // Simulator page
    ROW(Panel24, ID_PANEL25, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel1, ID_PANEL1, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(ListBox1, ID_LISTBOX1, wxListBox, nullptr, NOPOS, NOSIZE),
    ROW(Notebook2, ID_NOTEBOOK2, wxNotebook, nullptr, NOPOS, NOSIZE),
    ROW(Panel2, ID_PANEL2, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel8, ID_PANEL8, wxPanel, nullptr, P(0, 0), NOSIZE),
    ROW(StaticText1, ID_STATICTEXT1, wxStaticText, "D0=", NOPOS, DEF),
    ROW(TextCtrlD0, ID_TEXTCTRL4, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText2, ID_STATICTEXT2, wxStaticText, "D4=", NOPOS, DEF),
    ROW(TextCtrlD4, ID_TEXTCTRL2, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText3, ID_STATICTEXT3, wxStaticText, "A0=", NOPOS, DEF),
    ROW(TextCtrlA0, ID_TEXTCTRL5, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText4, ID_STATICTEXT4, wxStaticText, "A4=", NOPOS, DEF),
    ROW(TextCtrlA4, ID_TEXTCTRL3, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText5, ID_STATICTEXT5, wxStaticText, "D1=", NOPOS, DEF),
    ROW(TextCtrlD1, ID_TEXTCTRL6, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText6, ID_STATICTEXT6, wxStaticText, "D5=", NOPOS, DEF),
    ROW(TextCtrlD5, ID_TEXTCTRL9, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText7, ID_STATICTEXT7, wxStaticText, "A1=", NOPOS, DEF),
    ROW(TextCtrlA1, ID_TEXTCTRL7, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText8, ID_STATICTEXT8, wxStaticText, "A5=", NOPOS, DEF),
    ROW(TextCtrlA5, ID_TEXTCTRL10, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText9, ID_STATICTEXT9, wxStaticText, "D2=", NOPOS, DEF),
    ROW(TextCtrlD2, ID_TEXTCTRL8, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText11, ID_STATICTEXT11, wxStaticText, "D6=", NOPOS, DEF),
    ROW(TextCtrlD6, ID_TEXTCTRL11, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText12, ID_STATICTEXT12, wxStaticText, "A2=", NOPOS, DEF),
    ROW(TextCtrlA2, ID_TEXTCTRL12, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText13, ID_STATICTEXT13, wxStaticText, "A6=", NOPOS, DEF),
    ROW(TextCtrlA6, ID_TEXTCTRL13, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText14, ID_STATICTEXT14, wxStaticText, "D3=", NOPOS, DEF),
    ROW(TextCtrlD3, ID_TEXTCTRL14, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText15, ID_STATICTEXT15, wxStaticText, "D7=", NOPOS, DEF),
    ROW(TextCtrlD7, ID_TEXTCTRL15, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText16, ID_STATICTEXT16, wxStaticText, "A3=", NOPOS, DEF),
    ROW(TextCtrlA3, ID_TEXTCTRL16, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    ROW(StaticText10, ID_STATICTEXT10, wxStaticText, "A7=", NOPOS, DEF),
    ROW(TextCtrlA7, ID_TEXTCTRL17, wxTextCtrl, "00000000", NOPOS, S(74, 21)),
    APART_ROW(Panel5, ID_PANEL5, wxPanel, nullptr, P(400, 0), S(368, 104)),
    APART_ROW(TextCtrlSR, ID_TEXTCTRL19, wxTextCtrl, "0010000000000000", P(32, 21), S(136, 21)),
    APART_ROW(TextCtrlUS, ID_TEXTCTRL20, wxTextCtrl, "00000000", P(32, 42), S(74, 21)),
    APART_ROW(StaticText17, ID_STATICTEXT17, wxStaticText, "SR=", P(8, 24), DEF),
    APART_ROW(StaticText18, ID_STATICTEXT18, wxStaticText, "US=", P(8, 45), DEF),
    APART_ROW(TextCtrlSS, ID_TEXTCTRL21, wxTextCtrl, "00000000", P(32, 63), S(74, 21)),
    APART_ROW(StaticText19, ID_STATICTEXT19, wxStaticText, "SS=", P(8, 66), DEF),
    APART_ROW(TextCtrlPC, ID_TEXTCTRL22, wxTextCtrl, "00000000", P(152, 63), S(74, 21)),
    APART_ROW(StaticText20, ID_STATICTEXT20, wxStaticText, "PC=", P(128, 66), DEF),
    APART_ROW(Button1, ID_BUTTON1, wxButton, "Clear Cycles", P(232, 40), S(100, 24)),
    ROW(StaticText34, ID_STATICTEXT34, wxStaticText, "T", P(35, 8), DEF),
    ROW(StaticText35, ID_STATICTEXT35, wxStaticText, "S", P(52, 8), DEF),
    ROW(StaticText36, ID_STATICTEXT36, wxStaticText, "INT", P(77, 8), DEF),
    ROW(StaticText37, ID_STATICTEXT37, wxStaticText, "XNZVC", P(122, 8), DEF),
    ROW(StaticText21, ID_STATICTEXT21, wxStaticText, "00000000000000000000", P(192, 16), S(168, 20)),
    ROW(Panel6, ID_PANEL6, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(TextCtrl23, ID_TEXTCTRL23, wxTextCtrl, "", P(0, 16), S(609, 72)),
    ROW(TextCtrlMem, ID_TEXTCTRL24, wxTextCtrl, "000001B0", NOPOS, S(72, 16)),
    ROW(StaticText22, ID_STATICTEXT22, wxStaticText,
        "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 0123456789ABCDEF", P(83, 2), S(864, 13)),
    ROW(ScrollBar1, ID_SCROLLBAR1, wxScrollBar, nullptr, P(608, 16), S(16, 72)),
    ROW(Notebook3, ID_NOTEBOOK3, wxNotebook, nullptr, NOPOS, NOSIZE),
    ROW(Panel4, ID_PANEL4, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel9, ID_PANEL9, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(BitmapButton1, ID_BITMAPBUTTON1, wxBitmapButton, nullptr, P(16, 160), DEF),
    ROW(BitmapButton2, ID_BITMAPBUTTON2, wxBitmapButton, nullptr, P(56, 160), DEF),
    ROW(BitmapButton3, ID_BITMAPBUTTON3, wxBitmapButton, nullptr, P(96, 160), DEF),
    ROW(BitmapButton4, ID_BITMAPBUTTON4, wxBitmapButton, nullptr, P(136, 160), DEF),
    ROW(BitmapButton5, ID_BITMAPBUTTON5, wxBitmapButton, nullptr, P(176, 160), DEF),
    ROW(BitmapButton6, ID_BITMAPBUTTON6, wxBitmapButton, nullptr, P(216, 160), DEF),
    ROW(BitmapButton7, ID_BITMAPBUTTON7, wxBitmapButton, nullptr, P(256, 160), DEF),
    ROW(BitmapButton8, ID_BITMAPBUTTON8, wxBitmapButton, nullptr, P(296, 160), DEF),
    ROW(StaticText23, ID_STATICTEXT23, wxStaticText, "7", P(30, 140), DEF),
    ROW(StaticText24, ID_STATICTEXT24, wxStaticText, "6", P(70, 140), DEF),
    ROW(StaticText25, ID_STATICTEXT25, wxStaticText, "5", P(110, 140), DEF),
    ROW(StaticText26, ID_STATICTEXT26, wxStaticText, "4", P(150, 140), DEF),
    ROW(StaticText27, ID_STATICTEXT27, wxStaticText, "3", P(190, 140), DEF),
    ROW(StaticText28, ID_STATICTEXT28, wxStaticText, "2", P(230, 140), DEF),
    ROW(StaticText29, ID_STATICTEXT29, wxStaticText, "1", P(270, 140), DEF),
    ROW(StaticText30, ID_STATICTEXT30, wxStaticText, "0", P(310, 140), DEF),
    ROW(Panel10, ID_PANEL10, wxPanel, nullptr, P(15, 15), S(329, 71)),
    ROW(TextCtrlLED, ID_TEXTCTRLLED, wxTextCtrl, nullptr, P(355, 45), S(72, 21)),
    ROW(TextCtrlLIGHT, ID_TEXTCTRL_LIGHT, wxTextCtrl, nullptr, P(352, 111), S(72, 21)),
    ROW(StaticText32, ID_STATICTEXT32, wxStaticText, "Address", P(363, 26), DEF),
    ROW(StaticText31, ID_STATICTEXT31, wxStaticText, "Address", P(360, 92), DEF),
    ROW(Panel11, ID_PANEL11, wxPanel, nullptr, P(16, 95), S(329, 32)),
    ROW(TextCtrlSWITCH, ID_TEXTCTRL_SWITCH, wxTextCtrl, nullptr, P(352, 178), S(72, 21)),
    ROW(StaticText33, ID_STATICTEXT33, wxStaticText, "Address", P(360, 159), DEF),
    ROW(Panel7, ID_PANEL7, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(ScrollBar2, ID_SCROLLBAR2, wxScrollBar, nullptr, P(192, 8), S(16, 88)),
    ROW(TextCtrl2, ID_TEXTCTRL18, wxTextCtrl, "", P(16, 8), S(176, 88)),
    ROW(Notebook4, ID_NOTEBOOK4, wxNotebook, nullptr, NOPOS, NOSIZE),
    ROW(ListBox3, ID_LISTBOX3, wxListBox, nullptr, NOPOS, NOSIZE),
    ROW(PanCPUWatch, ID_PANEL26, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel26, ID_PANEL27, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(Panel27, ID_PANEL28, wxPanel, nullptr, NOPOS, NOSIZE),
    ROW(NewWatchBut, ID_BUTTON30, wxButton, "New Watch", P(8, 8), S(75, 30)),
    APART_ROW(ClearAllWatchBut, ID_BUTTON31, wxButton, "Clear All", P(92, 8), S(75, 30)),
    ROW(Panel28, ID_PANEL29, wxPanel, nullptr, P(175, 45), S(1, 1)),
    ROW(Panel22, ID_PANEL22, wxPanel, nullptr, NOPOS, NOSIZE),
    APART_ROW(QuickButReg, ID_BUTTON20, wxButton, "Registers", P(10, 10), S(62, 30)),
    APART_ROW(QuickButMem, ID_BUTTON19, wxButton, "Memory", P(82, 10), S(62, 30)),
    ROW(Panel23, ID_PANEL23, wxPanel, nullptr, P(0, 40), S(82, 10)),
    APART_ROW(QuickButStack, ID_BUTTON21, wxButton, "Stack", P(154, 10), S(62, 30)),
    APART_ROW(QuickButOutput, ID_BUTTON22, wxButton, "Output", P(226, 10), S(62, 30)),
    APART_ROW(QuickButHardware, ID_BUTTON23, wxButton, "Hardware", P(298, 10), S(62, 30)),
    APART_ROW(QuickButSimAction, ID_BUTTON24, wxButton, "Sim Action", P(370, 10), S(62, 30)),
    APART_ROW(QuickButPane1, ID_BUTTON25, wxButton, "Pane 1", P(527, 10), S(62, 30)),
    APART_ROW(QuickButPane3, ID_BUTTON27, wxButton, "Pane 3", P(671, 10), S(62, 30)),
    APART_ROW(QuickButPane2, ID_BUTTON26, wxButton, "Pane 2", P(599, 10), S(62, 30)),
    APART_ROW(QuickButWatches, ID_BUTTON28, wxButton, "Watches", P(442, 10), S(62, 30)),
};

// Finds the text a user sees in a window. The contents of a text box are not its label, and the
// styled box is no wxTextCtrl, so each needs its own cast before the label serves for the rest.
wxString Text(wxWindow* w)
{
    if (wxTextCtrl* box = dynamic_cast<wxTextCtrl*>(w))
        return box->GetValue();
    if (wxStyledTextCtrl* box = dynamic_cast<wxStyledTextCtrl*>(w))
        return box->GetText();
    return w->GetLabel();
}

}  // namespace

using LayoutTest = FrameTest;

TEST_F(LayoutTest, FrameTitleStyleAndName)
{
    EXPECT_EQ(frame->GetTitle(), "Vorlane Port");
    const long style = wxDEFAULT_FRAME_STYLE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE;
    // Masking with the wanted bits lets the frame have other styles too, but fails if even one of
    // the wanted ones is absent.
    EXPECT_EQ(frame->GetWindowStyleFlag() & style, style);
    // The name really is this text, the spelling of a constant, and not the number behind it.
    EXPECT_EQ(frame->GetName(), "wxID_ANY");
    EXPECT_FALSE(frame->IsShown()) << "start-up shows the frame, not its constructor";
    EXPECT_EQ(frame->GetSizer(), frame->BoxSizer1);
    // The sizer's minimum replaces the 640x480 of creation: the notebook's 750x550 and the bars.
    EXPECT_GE(frame->GetMinSize().x, 750);
    // Limits and not exact numbers, since the height of the bars depends on the theme and the
    // fonts.
    EXPECT_GE(frame->GetMinSize().y, 550);
}

TEST_F(LayoutTest, FrameIgnoresTheIdentifierItIsGiven)
{
    // The number is arbitrary; the test needs just a value that the frame would show if it used
    // its argument.
    Frame* other = new Frame(nullptr, 4242);
    wxWeakRef<Frame> otherAlive(other);
    EXPECT_NE(other->GetId(), 4242);
    // The second frame is ended inside the test: a forced close cannot be refused, the idle step
    // deletes the window, and the weak reference shows that it is gone. Otherwise it would live on
    // beside the frames of later tests.
    other->Close(true);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(otherAlive);
}

TEST_F(LayoutTest, MainNotebookHasTheEditorAndSimulatorPages)
{
    wxNotebook* book = frame->Notebook1;
    EXPECT_TRUE(book->HasFlag(wxNB_LEFT));
    // An ASSERT because the next lines ask for page 1, which a shorter notebook does not have.
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPage(0), frame->Panel3);
    EXPECT_EQ(book->GetPageText(0), "Scrivel");
    EXPECT_EQ(book->GetPage(1), frame->Panel24);
    EXPECT_EQ(book->GetPageText(1), "Runvex");
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(book->GetMinSize(), wxSize(750, 550));
}

TEST_F(LayoutTest, PaneNotebooksHaveTheirPagesInOrder)
{
    // One notebook with its pages from first to last, each as the window and the caption on its
    // tab.
    struct Book {
        wxNotebook* book;
        std::vector<std::pair<wxWindow*, const char*>> pages;
    };
    const Book books[] = {
        {frame->Notebook5,
         {{frame->Panel20, "General"}, {frame->Panel15, "Syntax Highlighting"},
          {frame->Panel14, "Assembler Options"}}},
        {frame->Notebook2, {{frame->Panel2, "Registers"}, {frame->Panel6, "Memory"}}},
        {frame->Notebook3,
         {{frame->Panel4, "Output"}, {frame->Panel9, "Hardware"}, {frame->Panel7, "Stack"}}},
        {frame->Notebook4, {{frame->ListBox3, "Sim Action"}, {frame->PanCPUWatch, "Watches"}}},
    };
    for (const Book& b : books) {
        // The count must be right before the loop asks for pages by number. It also catches an
        // extra page at the end, which the loop would not see.
        ASSERT_EQ(b.book->GetPageCount(), b.pages.size()) << b.book->GetName();
        for (size_t i = 0; i < b.pages.size(); ++i) {
            // Compares the window itself, so two pages that changed places are found even if their
            // captions stayed in order.
            EXPECT_EQ(b.book->GetPage(i), b.pages[i].first) << b.book->GetName() << " page " << i;
            EXPECT_EQ(b.book->GetPageText(i), b.pages[i].second) << b.book->GetName() << " page " << i;
        }
        // Every one of these notebooks opens on its first page.
        EXPECT_EQ(b.book->GetSelection(), 0) << b.book->GetName();
    }
    EXPECT_TRUE(frame->Notebook2->HasFlag(wxNB_BOTTOM));
    EXPECT_TRUE(frame->Notebook3->HasFlag(wxNB_BOTTOM));
    EXPECT_TRUE(frame->Notebook4->HasFlag(wxNB_BOTTOM));
    // 958 x 130 at most, grown to the height that shows every register row on GTK.
    const wxSize most = frame->Notebook2->GetMaxSize();
    EXPECT_EQ(most.x, 958);
    EXPECT_GE(most.y, 130);
    // ChildrenExtent measures what the register page holds, and CalcSizeFromPage adds the tabs and
    // borders around a page. The maximum must leave room for the total, or the lowest register row
    // would be cut.
    EXPECT_GE(most.y, frame->Notebook2->CalcSizeFromPage(ChildrenExtent(frame->Panel2)).y);
    // With the minimum height equal to the maximum, the sizer can neither squeeze this notebook
    // nor stretch it upwards or downwards.
    EXPECT_EQ(frame->Notebook2->GetMinSize().y, most.y);
}

TEST_F(LayoutTest, EveryControlHasItsKindNameTextPlaceAndSize)
{
    // Collects the windows met so far. insert reports false for one that is already there, which
    // happens when two members of the frame point to the same window.
    std::set<wxWindow*> seen;
    for (const ControlRow& row : controls) {
        // Adds the member's name to every failure below, since the checks themselves show only
        // values.
        SCOPED_TRACE(row.member);
        wxWindow* w = row.get(frame);
        // The lines below follow this pointer, so a null member ends the whole test here, and the
        // rows after it are not looked at.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(seen.insert(w).second) << "two members share one window";
        EXPECT_TRUE(w->IsKindOf(row.kind)) << "is a " << w->GetClassInfo()->GetClassName();
        EXPECT_EQ(w->GetId(), *row.id);
        EXPECT_EQ(w->GetName(), row.idName);
        // A null text means that nothing is compared, while an empty string is a real demand:
        // TextCtrl23 has to start out empty.
        if (row.text) {
            EXPECT_EQ(Text(w), wxString::FromUTF8(row.text));
        }
        // Limits for controls that may have been moved apart. Choice1 is listed at 117, 38 and may
        // stand further right or lower, at 120, 45 for instance. Its caption StaticText38, listed
        // at 32, 40, may go lower too, but sideways it may go just to the left, because to the
        // right it would run into the box.
        if (row.apart) {
            EXPECT_GE(w->GetPosition().y, row.pos.y);
            if (w->IsKindOf(wxCLASSINFO(wxStaticText)))
                EXPECT_LE(w->GetPosition().x, row.pos.x);
            else
                EXPECT_GE(w->GetPosition().x, row.pos.x);
        } else if (row.pos != NOPOS) {
            // Every other row with a known place must match to the pixel.
            EXPECT_EQ(w->GetPosition(), row.pos);
        }
        // The listed size is a lower limit, since controls may need more room than the layout gave
        // them. A button listed at 35 by 35 passes at 40 by 35 and fails at 34 by 35.
        if (row.size != NOSIZE && row.size != wxDefaultSize) {
            EXPECT_GE(w->GetSize().x, row.size.x);
            EXPECT_GE(w->GetSize().y, row.size.y);
        }
    }
}

TEST_F(LayoutTest, StylesOfTheLayout)
{
    // Each row lists the bits that a window must have. Further bits are accepted, so a style that
    // must be absent needs a check of its own, as below the loop.
    const struct {
        wxWindow* w;
        long style;
    } rows[] = {
        {frame->Panel3, wxTAB_TRAVERSAL},
        {frame->Panel1, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE},
        {frame->Panel22, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE},
        {frame->Panel4, wxTAB_TRAVERSAL | wxWANTS_CHARS},
        {frame->Panel10, wxBORDER_RAISED | wxTAB_TRAVERSAL},
        {frame->Panel11, wxBORDER_RAISED | wxTAB_TRAVERSAL},
        {frame->ListBox1, wxLB_SINGLE},
        {frame->StaticText38, wxALIGN_RIGHT},
        {frame->StaticText21, wxBORDER_SUNKEN | wxALIGN_RIGHT},
        {frame->TextCtrl2, wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxTE_RICH2 | wxTE_NO_VSCROLL},
        {frame->TextCtrl23, wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2 | wxTE_NO_VSCROLL},
        {frame->TextCtrlMem, wxWANTS_CHARS | wxTE_RICH | wxTE_RICH2},
        {frame->TextCtrlD0, wxWANTS_CHARS},
        {frame->ScrollBar1, wxSB_VERTICAL},
        {frame->ScrollBar2, wxSB_VERTICAL},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.w->GetWindowStyleFlag() & row.style, row.style) << row.w->GetName();
    // The row for this box cannot show that a bit is missing. The dump has to stay editable, in
    // contrast to TextCtrl2, whose row demands the read-only style.
    EXPECT_FALSE(frame->TextCtrl23->HasFlag(wxTE_READONLY));
    // The preview is a styled text box: read-only, without a vertical scroll bar, no undo.
    EXPECT_TRUE(frame->SynPreview->GetReadOnly());
    EXPECT_FALSE(frame->SynPreview->GetUseVerticalScrollBar());
    // Nothing to undo although the box already has text: the sample put in at creation must not
    // count as an edit.
    EXPECT_FALSE(frame->SynPreview->CanUndo());
    // Only D0 of the register boxes has a style of its own.
    for (wxTextCtrl* box : {frame->TextCtrlD1, frame->TextCtrlA7, frame->TextCtrlPC})
        EXPECT_FALSE(box->HasFlag(wxWANTS_CHARS)) << box->GetName();
}

TEST_F(LayoutTest, ChoicesListsAndInitialStates)
{
    // Copies the entries in their order. The parameter is the base class that wxChoice and
    // wxListBox share, so the same helper serves both kinds, and comparing whole vectors finds a
    // missing, extra or misplaced entry at once.
    auto items = [](wxItemContainerImmutable* c) {
        std::vector<wxString> out;
        for (unsigned i = 0; i < c->GetCount(); ++i)
            out.push_back(c->GetString(i));
        return out;
    };
    EXPECT_EQ(items(frame->Choice2), (std::vector<wxString>{"8", "9", "10", "11", "12", "13", "14",
                                                            "15", "16", "17", "18"}));
    // The font size, the tab and environment boxes and the assembler options get
    // their start values from the settings (settings_test.cpp).
    EXPECT_EQ(items(frame->SynPresets),
              (std::vector<wxString>{"Color1", "Color2", "No Color", "Custom", "Disabled"}));
    // The list is filled but no entry is chosen yet; the same holds for the element list below.
    EXPECT_EQ(frame->SynPresets->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(items(frame->SynElements),
              (std::vector<wxString>{"Comment", "Directive", "Label", "Macro/Other", "Opcode",
                                     "Operand", "Structured", "Structure Error", "String/Text"}));
    EXPECT_EQ(frame->SynElements->GetSelection(), wxNOT_FOUND);
    // The smallest and the largest tab size the user can choose, and the value the frame starts
    // with, which lies between them.
    EXPECT_EQ(frame->SpinCtrl1->GetMin(), 4);
    EXPECT_EQ(frame->SpinCtrl1->GetMax(), 20);
    EXPECT_EQ(frame->SpinCtrl1->GetValue(), 8);
    for (wxListBox* list : {frame->ListBox1, frame->ListBox2, frame->ListBox3})
        EXPECT_EQ(list->GetCount(), 0u) << list->GetName();
    for (wxCheckBox* box : {frame->SynCkBold, frame->SynCkItalic, frame->SynCkUnderline})
        EXPECT_FALSE(box->GetValue()) << box->GetName();
    // With a range of 10 and a thumb of 1, the bar can stand at positions 0 to 9. The page size of
    // 1 makes a click beside the thumb move it by one position.
    EXPECT_EQ(frame->ScrollBar2->GetRange(), 10);
    EXPECT_EQ(frame->ScrollBar2->GetThumbPosition(), 0);
    EXPECT_EQ(frame->ScrollBar2->GetThumbSize(), 1);
    EXPECT_EQ(frame->ScrollBar2->GetPageSize(), 1);
    // The sizer of the watches exists from the start but is empty, and the next check ties it to
    // Panel26, the panel it has to lay out.
    EXPECT_EQ(frame->WatchFlexGrid->GetItemCount(), 0u);
    EXPECT_EQ(frame->Panel26->GetSizer(), frame->WatchFlexGrid);
    EXPECT_EQ(frame->PanCPUWatch->GetSizer(), frame->FlexGridSizer5);
    EXPECT_EQ(frame->Panel24->GetSizer(), frame->FlexGridSizer1);
    // Equal minimum and maximum widths fix the dump at 624 pixels. The table above lists the 609
    // it is created with, which passes there because listed sizes are lower limits.
    EXPECT_EQ(frame->TextCtrl23->GetMinSize().x, 624);
    EXPECT_EQ(frame->TextCtrl23->GetMaxSize().x, 624);
}

TEST_F(LayoutTest, ColourButtonsFormTheFourByFourPalette)
{
    // The buttons in the order of the grid's cells, each with its colour. Entry i belongs in row i
    // / 4 and column i % 4, counted from 0: the red button is entry 9 and so stands in row 2,
    // column 1.
    const std::pair<wxButton*, wxColour> rows[] = {
        {frame->ButtonColorBlack, wxColour(0, 0, 0)},       {frame->ButtonColorMaroon, wxColour(128, 0, 0)},
        {frame->ButtonColorGreen, wxColour(0, 128, 0)},     {frame->ButtonColorOlive, wxColour(128, 128, 0)},
        {frame->ButtonColorDrkBlue, wxColour(0, 0, 128)},   {frame->ButtonColorPurple, wxColour(128, 0, 128)},
        {frame->ButtonColorTeal, wxColour(0, 128, 128)},    {frame->ButtonColorDrkGray, wxColour(128, 128, 128)},
        {frame->ButtonColorMedGray, wxColour(160, 160, 164)}, {frame->ButtonColorRed, wxColour(255, 0, 0)},
        {frame->ButtonColorLtGreen, wxColour(0, 255, 0)},   {frame->ButtonColorYellow, wxColour(255, 255, 0)},
        {frame->ButtonColorBlue, wxColour(0, 0, 255)},      {frame->ButtonColorLtPurple, wxColour(255, 0, 255)},
        {frame->ButtonColorLtTeal, wxColour(0, 255, 255)},  {frame->ButtonColorLtGray, wxColour(192, 192, 192)},
    };
    // The cast gives null for another kind of sizer as well as for none, and the ASSERT below
    // stops the test before the pointer is used.
    wxGridSizer* grid = dynamic_cast<wxGridSizer*>(frame->Panel18->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 4);
    EXPECT_EQ(grid->GetCols(), 4);
    // The loop reads 16 cells and uses the window of each, so there must be that many before it
    // starts.
    ASSERT_EQ(grid->GetItemCount(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        wxButton* b = rows[i].first;
        EXPECT_EQ(grid->GetItem(i)->GetWindow(), b) << "cell " << i;
        EXPECT_EQ(b->GetBackgroundColour(), rows[i].second) << b->GetName();
        // The letter on the button has the same colour as its background, so the label "S" cannot
        // be seen and the button looks like a plain patch of colour.
        EXPECT_EQ(b->GetForegroundColour(), rows[i].second) << b->GetName();
    }
    // Row by row: black, maroon, green, olive first; blue, light purple, light teal, light gray last.
    EXPECT_LT(frame->ButtonColorBlack->GetPosition().x, frame->ButtonColorOlive->GetPosition().x);
    // Equal heights prove one row, and the strict comparison that follows puts the row of the blue
    // button below this one. Together with the cell order checked above, they show that the sizer
    // has really placed its buttons.
    EXPECT_EQ(frame->ButtonColorBlack->GetPosition().y, frame->ButtonColorOlive->GetPosition().y);
    EXPECT_LT(frame->ButtonColorOlive->GetPosition().y, frame->ButtonColorBlue->GetPosition().y);
    EXPECT_EQ(frame->ButtonColorBlue->GetPosition().y, frame->ButtonColorLtGray->GetPosition().y);
    // Every button stands inside the "Color" box, where the user can reach it.
    const wxRect box = frame->StaticBox5->GetRect();
    for (const auto& row : rows) {
        // A button's position counts from the corner of Panel18, so the panel's own position is
        // added before the comparison with the box. With the panel at 12, 185, a button at 3, 3
        // inside it is tested at 15, 188.
        const wxRect r(frame->Panel18->GetPosition() + row.first->GetPosition(), row.first->GetSize());
        // Contains asks for the whole rectangle, so a button that sticks out of the box by one
        // pixel fails; the message then gives its place and size.
        EXPECT_TRUE(box.Contains(r)) << row.first->GetName() << " at " << r.x << "," << r.y << " " << r.width
                                     << "x" << r.height;
        EXPECT_GE(row.first->GetSize().x, 35);
    }
}

TEST_F(LayoutTest, RegisterGridReadsRowByRow)
{
    wxFlexGridSizer* grid = dynamic_cast<wxFlexGridSizer*>(frame->Panel8->GetSizer());
    ASSERT_NE(grid, nullptr);
    // Eight columns make four pairs of caption and box in a row, so the 32 items fill four rows.
    EXPECT_EQ(grid->GetCols(), 8);
    // Listed as the grid is filled, row by row. Read downwards, the first pair of columns shows D0
    // to D3, the second D4 to D7, and the other two the address registers in the same way.
    const char* order[] = {"D0", "D4", "A0", "A4", "D1", "D5", "A1", "A5",
                           "D2", "D6", "A2", "A6", "D3", "D7", "A3", "A7"};
    ASSERT_EQ(grid->GetItemCount(), 32u);
    for (size_t i = 0; i < 16; ++i) {
        // Captions have the even places and boxes the odd ones. For i = 5 the items are 10 and 11:
        // the caption "D5=" and the box beside it.
        wxWindow* caption = grid->GetItem(2 * i)->GetWindow();
        wxWindow* box = grid->GetItem(2 * i + 1)->GetWindow();
        EXPECT_EQ(caption->GetLabel(), wxString(order[i]) + "=");
        EXPECT_TRUE(box->IsKindOf(wxCLASSINFO(wxTextCtrl))) << order[i];
    }
    // The loop proves only that a text box follows each caption. The first and the last box are
    // also compared with the members of the frame.
    EXPECT_EQ(grid->GetItem(1)->GetWindow(), frame->TextCtrlD0);
    EXPECT_EQ(grid->GetItem(31)->GetWindow(), frame->TextCtrlA7);
    // The last box must have a border below it, which keeps the bottom row off the edge of the
    // panel.
    EXPECT_EQ(grid->GetItem(31)->GetFlag() & wxBOTTOM, wxBOTTOM);
    // Captions above the status register's bits stand left to right: T, S, INT, XNZVC.
    EXPECT_LT(frame->StaticText34->GetPosition().x, frame->StaticText35->GetPosition().x);
    // S and INT are not compared here, but the table of controls fixes the places of all four
    // captions exactly.
    EXPECT_LT(frame->StaticText36->GetPosition().x, frame->StaticText37->GetPosition().x);
}

TEST_F(LayoutTest, FontsFollowTheirRoles)
{
    // One or more windows for each use of a font. A false in the last field means that the width
    // is not checked, not that the font must be proportional.
    const struct {
        wxWindow* w;
        int points;
        wxFontWeight weight;
        bool fixed;
    } rows[] = {
        {frame->ListBox1, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->TextCtrlD0, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->TextCtrlSR, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->TextCtrl23, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->TextCtrl2, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->TextCtrlLED, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->StaticText22, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->StaticText23, 10, wxFONTWEIGHT_BOLD, true},
        {frame->StaticText33, 10, wxFONTWEIGHT_BOLD, true},
        {frame->SynPreview, 10, wxFONTWEIGHT_NORMAL, true},
        {frame->StaticText1, 9, wxFONTWEIGHT_BOLD, false},
        {frame->StaticText17, 9, wxFONTWEIGHT_BOLD, false},
        {frame->Button1, 10, wxFONTWEIGHT_NORMAL, false},
        {frame->NewWatchBut, 8, wxFONTWEIGHT_NORMAL, false},
        {frame->Notebook4, 10, wxFONTWEIGHT_NORMAL, false},
    };
    for (const auto& row : rows) {
        const wxFont font = row.w->GetFont();
        EXPECT_EQ(font.GetPointSize(), row.points) << row.w->GetName();
        EXPECT_EQ(font.GetWeight(), row.weight) << row.w->GetName();
        if (row.fixed) {
            // The face name goes into the message because the face may differ from one machine to
            // another, and a failure here usually means that a substitute was picked.
            EXPECT_TRUE(font.IsFixedWidth()) << row.w->GetName() << " " << font.GetFaceName();
        }
    }
}

TEST_F(LayoutTest, SwitchesShowTheirPictureAndTheLastIsTheDefaultButton)
{
    for (wxBitmapButton* b : {frame->BitmapButton1, frame->BitmapButton2, frame->BitmapButton3,
                              frame->BitmapButton4, frame->BitmapButton5, frame->BitmapButton6,
                              frame->BitmapButton7, frame->BitmapButton8})
        EXPECT_TRUE(b->GetBitmapLabel().IsOk()) << b->GetName();
    // Setting a default button replaces the one set before, so just one of the eight can hold this
    // role.
    EXPECT_EQ(frame->GetDefaultItem(), frame->BitmapButton8);
    // Each caption stands 14 pixels right of its switch's left edge.
    EXPECT_EQ(frame->StaticText23->GetPosition().x - frame->BitmapButton1->GetPosition().x, 14);
    EXPECT_EQ(frame->StaticText30->GetPosition().x - frame->BitmapButton8->GetPosition().x, 14);
}

TEST_F(LayoutTest, QuickButtonsRunLeftToRightInTheirOwnOrder)
{
    // The order on the screen, which is not the order of creation: in the table of controls "Pane
    // 3" comes before "Pane 2", and "Watches" is last.
    std::vector<wxButton*> buttons = {frame->QuickButReg,       frame->QuickButMem,    frame->QuickButStack,
                                      frame->QuickButOutput,    frame->QuickButHardware,
                                      frame->QuickButSimAction, frame->QuickButWatches, frame->QuickButPane1,
                                      frame->QuickButPane2,     frame->QuickButPane3};
    // Starts at 1 because each button is compared with the one before it. Ten buttons give nine
    // comparisons, which together fix the whole order.
    for (size_t i = 1; i < buttons.size(); ++i)
        EXPECT_LT(buttons[i - 1]->GetPosition().x, buttons[i]->GetPosition().x)
            << buttons[i - 1]->GetLabel() << " before " << buttons[i]->GetLabel();
}

TEST_F(LayoutTest, QuickButtonsShowTheirWholeLabelsAndKeepTheirGaps)
{
    std::vector<wxButton*> buttons = {frame->QuickButReg,       frame->QuickButMem,    frame->QuickButStack,
                                      frame->QuickButOutput,    frame->QuickButHardware,
                                      frame->QuickButSimAction, frame->QuickButWatches, frame->QuickButPane1,
                                      frame->QuickButPane2,     frame->QuickButPane3};
    // Gaps as laid out at 62 pixels a button: 10, and 23 before "Pane 1".
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->GetLabel());
        // The best size is what the label needs with the current font and theme, so a button
        // narrower than that would show its text cut off.
        EXPECT_GE(buttons[i]->GetSize().x, buttons[i]->GetBestSize().x) << "the label is cut";
        if (i > 0) {
            // GetRight is the last pixel inside the button, hence the extra 1. With the listed
            // numbers "Registers" starts at 10 and is 62 wide, so it ends at 71, and "Memory" at
            // 82 leaves 82 - 71 - 1 = 10.
            const int gap = buttons[i]->GetPosition().x - buttons[i - 1]->GetRect().GetRight() - 1;
            // "Watches" at 442 ends at 503 and "Pane 1" starts at 527, which gives the wider gap
            // of 23. The gaps are exact while the widths may grow, so a button that gets wider has
            // to push all those to its right along.
            EXPECT_EQ(gap, buttons[i] == frame->QuickButPane1 ? 23 : 10);
        }
    }
}
