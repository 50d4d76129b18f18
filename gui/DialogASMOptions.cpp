// The assembler and editor options pane: the syntax styles, their presets and
// the preview, and the pane's Close button.
#include <wx/stc/stc.h>

#include "HEADER.h"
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

}  // namespace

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
    for (wxButton* button : palette) {
        const wxColour back = button->GetBackgroundColour();
        button->SetForegroundColour(back == style.color ? *wxWHITE : back);
        button->Refresh();
    }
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
