// Syntax colouring of the source pages and of the options pane's preview.
// The tokens and their elements come from SynTokenize; here they become
// styles of the control. Styling is not an edit: the text, the undo history
// and the page's change notification are never touched.
#include "SynHighlight.h"

#include <vector>

#include <wx/fontenum.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "LayoutHelp.h"
#include "SynTokenize.h"
#include "Vorlane_rivu2Main.h"

unsigned long ELEMENT_STYLE::colorOut() const
{
    return static_cast<unsigned long>(color.Red()) * 65536 + static_cast<unsigned long>(color.Green()) * 256 +
           color.Blue();
}

void ELEMENT_STYLE::colorIn(unsigned long v)
{
    color = wxColour((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

wxString SynFaceName(const wxString& face)
{
    if (!face.empty() && wxFontEnumerator::IsValidFacename(face))
        return face;
    // The pages' own face, as the layout resolves it on this system.
    static const wxString pageFace =
        LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Courier New").GetFaceName();
    return pageFace;
}

wxTextAttr ELEMENT_STYLE::Get(wxStyledTextCtrl* txt, const wxString& FntName, int FntSize) const
{
    wxTextAttr attr;
    attr.SetTextColour(color);
    wxFont font = txt->GetFont();
    if (!font.IsOk())
        font = LayoutFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL, "Courier New");
    if (bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    if (italic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    if (underline)
        font.SetUnderlined(true);
    // An unknown face would make the font invalid and lose the attributes.
    font.SetFaceName(SynFaceName(FntName));
    if (FntSize > 0)  // no size chosen: the control's own
        font.SetPointSize(FntSize);
    attr.SetFont(font);
    return attr;
}

namespace {

// Gives the control's style `number` the colour and font of attr; only what
// differs is set, so that recolouring a line costs no redraw of the page.
void SetStyleFromAttr(wxStyledTextCtrl* txt, int number, const wxTextAttr& attr)
{
    const wxFont font = attr.GetFont();
    const wxColour colour = attr.GetTextColour();
    if (txt->StyleGetForeground(number) != colour)
        txt->StyleSetForeground(number, colour);
    if (txt->StyleGetSize(number) != font.GetPointSize())
        txt->StyleSetSize(number, font.GetPointSize());
    if (txt->StyleGetFaceName(number) != font.GetFaceName())
        txt->StyleSetFaceName(number, font.GetFaceName());
    const bool bold = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    if (txt->StyleGetBold(number) != bold)
        txt->StyleSetBold(number, bold);
    const bool italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    if (txt->StyleGetItalic(number) != italic)
        txt->StyleSetItalic(number, italic);
    if (txt->StyleGetUnderline(number) != font.GetUnderlined())
        txt->StyleSetUnderline(number, font.GetUnderlined());
}

// Styles one line by its element spans. Columns are characters; the control
// counts bytes of UTF-8, so each column is mapped to its position.
void StyleLine(wxStyledTextCtrl* txt, int line)
{
    const int start = txt->PositionFromLine(line);
    if (start < 0)
        return;
    const wxString text = txt->GetLineText(line);
    std::vector<int> pos(text.length() + 1);
    int at = start;
    size_t i = 0;
    for (wxString::const_iterator c = text.begin(); c != text.end(); ++c, ++i) {
        pos[i] = at;
        const wxUint32 code = static_cast<wxUint32>((*c).GetValue());
        at += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    pos[i] = at;
    // One byte per character, so that the columns of the line stay its columns.
    for (const SynSpan& span : SynLineSpans(ToCore(text))) {
        txt->StartStyling(pos[span.start]);
        txt->SetStyling(pos[span.end] - pos[span.start], SynStyleNumber(span.element));
    }
}

}  // namespace

void Vorlane_rivu2Frame::ApplySyntaxStyles(wxStyledTextCtrl* txt)
{
    const int sel = Choice1->GetSelection();
    const wxString face = sel == wxNOT_FOUND ? wxString() : Choice1->GetString(sel);
    long size = 0;
    const int sizeSel = Choice2->GetSelection();
    if (sizeSel != wxNOT_FOUND)
        Choice2->GetString(sizeSel).ToLong(&size);
    for (int e = 0; e < NUM_ES; ++e)
        SetStyleFromAttr(txt, SynStyleNumber(e), EStyles[e]->Get(txt, face, static_cast<int>(size)));
}

void Vorlane_rivu2Frame::ColorLine(wxStyledTextCtrl* txt, long Line)
{
    if (!txt || Line < 0 || Line >= txt->GetLineCount())
        return;
    ApplySyntaxStyles(txt);
    StyleLine(txt, static_cast<int>(Line));
}

void Vorlane_rivu2Frame::Highlight(wxStyledTextCtrl* txt)
{
    if (!txt)
        return;
    const int lines = txt->GetLineCount();
    CanPaintEditor = false;
    ApplySyntaxStyles(txt);
    for (int line = 0; line < lines; ++line)
        StyleLine(txt, line);
    CanPaintEditor = true;
}

void Vorlane_rivu2Frame::ES_ClrAllTextAttr()
{
    for (ELEMENT_STYLE* style : EStyles) {
        style->bold = false;
        style->italic = false;
        style->underline = false;
    }
}
