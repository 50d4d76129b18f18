// The assembler and editor options pane: the syntax styles, their presets and
// the preview, and the pane's Close button.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "OptionsPane.h"
#include "Vorlane_rivu2Main.h"

namespace {

// The styles kept while a printout is coloured with a preset, in element order.
ELEMENT_STYLE CS(cBlack, false, false, false);   // comment
ELEMENT_STYLE DS(cBlack, false, false, false);   // directive
ELEMENT_STYLE LS(cBlack, false, false, false);   // label
ELEMENT_STYLE US(cBlack, false, false, false);   // macro/other
ELEMENT_STYLE OCS(cBlack, false, false, false);  // opcode
ELEMENT_STYLE OES(cBlack, false, false, false);  // operand
ELEMENT_STYLE STS(cBlack, false, false, false);  // structured
ELEMENT_STYLE ES(cBlack, false, false, false);   // structure error
ELEMENT_STYLE SRS(cBlack, false, false, false);  // string
ELEMENT_STYLE* const saved[] = {&CS, &DS, &LS, &US, &OCS, &OES, &STS, &ES, &SRS};

// The preview, then the current page, in the styles as they now are.
void RecolourPreviewAndPage(Vorlane_rivu2Frame* f)
{
    f->Highlight(f->SynPreview);
    const int sel = f->FileNotebook->GetSelection();
    wxStyledTextCtrl* page = nullptr;
    if (sel != wxNOT_FOUND)
        page = dynamic_cast<wxStyledTextCtrl*>(f->FileNotebook->GetPage(static_cast<size_t>(sel)));
    if (!page) {
        ShowMessageBox(_("Dynamic Cast Failure in OnSave()"), _("Error"), wxOK | wxCENTRE, f);
        return;
    }
    f->Highlight(page);
}

// Space between controls moved apart, and inside a box below and right of what it holds.
const int GAP = 4;
const int BOX_MARGIN = 8;
// The colour buttons' picture: what the 35-pixel button holds inside its frame.
const wxSize MARK_SIZE(15, 21);

int Bottom(const wxWindow* w)
{
    return w->GetPosition().y + w->GetSize().y;
}

int Right(const wxWindow* w)
{
    return w->GetPosition().x + w->GetSize().x;
}

// At least at (x, y), never above or left of where it is.
void AtLeast(wxWindow* w, int x, int y)
{
    const wxPoint at = w->GetPosition();
    const wxPoint to(std::max(at.x, x), std::max(at.y, y));
    if (to != at)
        w->Move(to);
}

// Moved by (dx, dy), each of them.
void Shift(std::initializer_list<wxWindow*> windows, int dx, int dy)
{
    for (wxWindow* w : windows)
        w->Move(w->GetPosition() + wxPoint(dx, dy));
}

// Each below the one before, where it would touch it.
void Column(std::initializer_list<wxWindow*> windows)
{
    const wxWindow* above = nullptr;
    for (wxWindow* w : windows) {
        if (above)
            AtLeast(w, 0, Bottom(above));
        above = w;
    }
}

// The box grown, never shrunk, to hold the windows with a margin right and below.
void HoldIn(wxWindow* box, std::initializer_list<wxWindow*> inside)
{
    int right = Right(box), bottom = Bottom(box);
    for (const wxWindow* w : inside) {
        right = std::max(right, Right(w) + BOX_MARGIN);
        bottom = std::max(bottom, Bottom(w) + BOX_MARGIN);
    }
    box->SetSize(right - box->GetPosition().x, bottom - box->GetPosition().y);
}

// Captions and their fields in rows: the fields in one column right of every
// caption, each row below the one before, each caption on its field's middle.
void CaptionRows(std::initializer_list<std::pair<wxWindow*, wxWindow*>> rows)
{
    int fieldX = 0;
    for (const auto& row : rows)
        fieldX = std::max(fieldX, Right(row.first) + GAP);
    int rowY = 0;
    for (const auto& row : rows) {
        wxWindow* field = row.second;
        AtLeast(field, fieldX, rowY);
        AtLeast(row.first, 0, field->GetPosition().y + (field->GetSize().y - row.first->GetSize().y) / 2);
        rowY = Bottom(field) + GAP;
    }
}

void FitGeneralPage(Vorlane_rivu2Frame& f)
{
    CaptionRows({{f.StaticText38, f.Choice1}, {f.StaticText39, f.Choice2}, {f.StaticText40, f.SpinCtrl1}});
    AtLeast(f.RadioAsmTab, 0, Bottom(f.SpinCtrl1) + GAP);
    Column({f.RadioAsmTab, f.RadioFixTab});
    HoldIn(f.StaticBox3, {f.StaticText38, f.StaticText39, f.StaticText40, f.Choice1, f.Choice2, f.SpinCtrl1,
                          f.RadioAsmTab, f.RadioFixTab});
    const int dx = std::max(0, Right(f.StaticBox3) + BOX_MARGIN - f.StaticBox4->GetPosition().x);
    Shift({f.StaticBox4, f.CheckAutoIndent, f.CheckRealTabs}, dx, 0);
    Column({f.CheckAutoIndent, f.CheckRealTabs});
    HoldIn(f.StaticBox4, {f.CheckAutoIndent, f.CheckRealTabs});
}

void FitSyntaxPage(Vorlane_rivu2Frame& f)
{
    // The element list and the attribute boxes.
    AtLeast(f.SynElements, 0, Bottom(f.StaticText41));
    Column({f.SynCkBold, f.SynCkItalic, f.SynCkUnderline});
    HoldIn(f.StaticBox6, {f.SynCkBold, f.SynCkItalic, f.SynCkUnderline});
    // The presets and the print style, right of the attributes.
    const int dx = std::max(0, Right(f.StaticBox6) + 2 * GAP - f.StaticBox7->GetPosition().x);
    Shift({f.StaticText43, f.SynPresets, f.StaticBox7, f.SynPrintDisplay, f.SynPrintNoColor, f.SynPrintBlackWhite},
          dx, 0);
    AtLeast(f.SynPresets, 0, Bottom(f.StaticText43));
    const int dy = std::max(0, Bottom(f.SynPresets) + GAP - f.StaticBox7->GetPosition().y);
    Shift({f.StaticBox7, f.SynPrintDisplay, f.SynPrintNoColor, f.SynPrintBlackWhite}, 0, dy);
    Column({f.SynPrintDisplay, f.SynPrintNoColor, f.SynPrintBlackWhite});
    HoldIn(f.StaticBox7, {f.SynPrintDisplay, f.SynPrintNoColor, f.SynPrintBlackWhite});
    // The palette below the list, the preview below the boxes above it.
    const int colourDy = std::max(0, Bottom(f.SynElements) + GAP - f.StaticBox5->GetPosition().y);
    Shift({f.StaticBox5, f.Panel18}, 0, colourDy);
    HoldIn(f.StaticBox5, {f.Panel18});
    const int previewDy =
        std::max(0, std::max(Bottom(f.StaticBox6), Bottom(f.StaticBox7)) + GAP - f.StaticText42->GetPosition().y);
    Shift({f.StaticText42, f.SynPreview}, 0, previewDy);
    AtLeast(f.SynPreview, 0, Bottom(f.StaticText42));
    // The two empty panels keep clear of what grew.
    AtLeast(f.Panel21, 0, Bottom(f.StaticBox7) + GAP);
    AtLeast(f.Panel21, Right(f.SynPreview) + GAP, 0);
    AtLeast(f.Panel19, 0, Bottom(f.StaticBox5) + GAP);
}

void FitAssemblerPage(Vorlane_rivu2Frame& f)
{
    HoldIn(f.StaticBox1, {f.Panel16});
    const int dy = std::max(0, Bottom(f.StaticBox1) + GAP - f.StaticBox2->GetPosition().y);
    Shift({f.StaticBox2, f.Panel17}, 0, dy);
    HoldIn(f.StaticBox2, {f.Panel17});
    // Both boxes as wide as the wider.
    const int width = std::max(f.StaticBox1->GetSize().x, f.StaticBox2->GetSize().x);
    f.StaticBox1->SetSize(width, f.StaticBox1->GetSize().y);
    f.StaticBox2->SetSize(width, f.StaticBox2->GetSize().y);
}

}  // namespace

void FitOptionsPane(Vorlane_rivu2Frame& f)
{
    FitGeneralPage(f);
    FitSyntaxPage(f);
    FitAssemblerPage(f);
}

namespace {

double Luminance(const wxColour& c)
{
    auto linear = [](unsigned char v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
}

// The contrast of two colours, 1 (the same) to 21 (black on white).
double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

wxColour CaptionColour(const wxColour& wanted)
{
    // The contrast asked of body text.
    const double readable = 4.5;
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return Contrast(wanted, face) >= readable ? wanted : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
}

void HoldWholePane(wxAuiPaneInfo& pane)
{
    if (!pane.IsShown() || !pane.frame || !pane.window)
        return;
    const wxSize need = pane.window->GetBestSize();
    const wxSize have = pane.window->GetSize();
    const wxSize more(std::max(0, need.x - have.x), std::max(0, need.y - have.y));
    if (more == wxSize(0, 0))
        return;
    pane.frame->SetSize(pane.frame->GetSize() + more);
    pane.FloatingSize(pane.frame->GetSize());
}

void ShowColourMark(wxButton* button, bool marked)
{
    const wxColour back = button->GetBackgroundColour();
    button->SetForegroundColour(marked ? *wxWHITE : back);
    wxBitmap picture(MARK_SIZE);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(back));
        dc.Clear();
        if (marked) {
            // White, or black on the light colours where white would not show.
            const int light = back.Red() * 299 + back.Green() * 587 + back.Blue() * 114;
            dc.SetTextForeground(light > 160000 ? *wxBLACK : *wxWHITE);
            dc.SetFont(button->GetFont());
            const wxSize text = dc.GetTextExtent("S");
            dc.DrawText("S", (MARK_SIZE.x - text.x) / 2, (MARK_SIZE.y - text.y) / 2);
        }
    }
    button->SetBitmap(picture);
    button->Refresh();
}

void Vorlane_rivu2Frame::OnSynElementsSelect(wxCommandEvent&)
{
    const int sel = SynElements->GetSelection();
    if (sel < 0 || sel >= NUM_ES)
        return;
    const ELEMENT_STYLE& style = *EStyles[sel];
    SynCkBold->SetValue(style.bold);
    SynCkItalic->SetValue(style.italic);
    SynCkUnderline->SetValue(style.underline);
    // Only the button of the element's colour shows its "S".
    wxButton* const palette[] = {
        ButtonColorBlack,  ButtonColorMaroon, ButtonColorGreen,   ButtonColorOlive,
        ButtonColorDrkBlue, ButtonColorPurple, ButtonColorTeal,   ButtonColorDrkGray,
        ButtonColorMedGray, ButtonColorRed,   ButtonColorLtGreen, ButtonColorYellow,
        ButtonColorBlue,   ButtonColorLtPurple, ButtonColorLtTeal, ButtonColorLtGray,
    };
    for (wxButton* button : palette)
        ShowColourMark(button, button->GetBackgroundColour() == style.color);
}

void Vorlane_rivu2Frame::OnSynColorButton(wxCommandEvent& event)
{
    const int sel = SynElements->GetSelection();
    if (sel < 0 || sel >= NUM_ES)
        return;
    wxButton* button = dynamic_cast<wxButton*>(event.GetEventObject());
    if (!button) {
        ShowMessageBox(_("Dynamic Cast Failure: Unexpected Object"), _("Error"), wxOK | wxCENTRE, this);
        return;
    }
    EStyles[sel]->color = button->GetBackgroundColour();
    OnSynElementsSelect(event);
    SynPresets->SetSelection(3);  // "Custom"
    RecolourPreviewAndPage(this);
}

void Vorlane_rivu2Frame::OnSynCkBoxesClick(wxCommandEvent&)
{
    const int sel = SynElements->GetSelection();
    if (sel < 0 || sel >= NUM_ES)
        return;
    EStyles[sel]->bold = SynCkBold->GetValue();
    EStyles[sel]->italic = SynCkItalic->GetValue();
    EStyles[sel]->underline = SynCkUnderline->GetValue();
    RecolourPreviewAndPage(this);
}

void Vorlane_rivu2Frame::OnSynPresetsSelect(wxCommandEvent& event)
{
    switch (SynPresets->GetSelection()) {
    case 0: SetColor1(); break;
    case 1: SetColor2(); break;
    case 2: SetNoColor(); break;
    case 3: return;  // "Custom" only records that the styles are the user's own
    case 4: SetDisabledColor(); break;
    default: break;
    }
    OnSynElementsSelect(event);
    RecolourPreviewAndPage(this);
}

void Vorlane_rivu2Frame::OnAsmOptionsClose(wxCommandEvent&)
{
    wxCommandEvent none;
    OnMenuAsmOptions(none);
    Menu5->Check(idMenuOptionsAsmOp, false);
}

void Vorlane_rivu2Frame::SetColor1()
{
    ES_ClrAllTextAttr();
    SetDefaultColors();
}

void Vorlane_rivu2Frame::SetDefaultColors()
{
    CommentStyle.color = DEFAULT_COMMENT_COLOR;
    DirectiveStyle.color = DEFAULT_DIRECTIVE_COLOR;
    LabelStyle.color = DEFAULT_LABEL_COLOR;
    UnknownStyle.color = DEFAULT_UNKNOWN_COLOR;
    OpcodeStyle.color = DEFAULT_OPCODE_COLOR;
    OperandStyle.color = DEFAULT_OPERAND_COLOR;
    StructuredStyle.color = DEFAULT_STRUCTURE_COLOR;
    ErrorStyle.color = DEFAULT_ERROR_COLOR;
    StringStyle.color = DEFAULT_STRING_COLOR;
}

void Vorlane_rivu2Frame::SetColor2()
{
    ES_ClrAllTextAttr();
    CommentStyle.color = cGreen;
    DirectiveStyle.color = cBlue;
    LabelStyle.color = cDrkBlue;
    UnknownStyle.color = cPurple;
    OpcodeStyle.color = DEFAULT_OPCODE_COLOR;
    OperandStyle.color = DEFAULT_OPERAND_COLOR;
    StructuredStyle.color = cBlue;
    ErrorStyle.color = cRed;
    StringStyle.color = cMaroon;
}

void Vorlane_rivu2Frame::SetNoColor()
{
    SetDisabledColor();
    // The elements told apart by their attributes alone.
    CommentStyle.italic = true;
    DirectiveStyle.bold = true;
    LabelStyle.bold = true;
    UnknownStyle.italic = true;
    UnknownStyle.underline = true;
    StructuredStyle.bold = true;
    ErrorStyle.underline = true;
}

void Vorlane_rivu2Frame::SetDisabledColor()
{
    ES_ClrAllTextAttr();
    for (ELEMENT_STYLE* style : EStyles)
        style->color = cBlack;
}

void Vorlane_rivu2Frame::SynSaveStyles()
{
    for (int e = 0; e < NUM_ES; ++e)
        *saved[e] = *EStyles[e];
}

void Vorlane_rivu2Frame::SynRestroreStyles()
{
    for (int e = 0; e < NUM_ES; ++e)
        *EStyles[e] = *saved[e];
}
