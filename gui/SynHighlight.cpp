// Syntax colouring of the source pages and of the options pane's preview.
// The tokens and their elements come from SynTokenize; here they become
// styles of the control. Styling is not an edit: the text, the undo history
// and the page's change notification are never touched.
#include "SynHighlight.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/fontenum.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "LayoutHelp.h"
#include "LoadProgress.h"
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

// The editing component's message that styles a run of bytes each with its
// own style; the control has no method for it.
const int SCI_SETSTYLINGEX = 2073;

// The control's UTF-8 bytes of one line as the line's characters, one byte
// each (those above 0xFF as "?", as a saved file has them), and the byte
// offset of every column from the line's start, with one past the end.
void LineColumns(const char* bytes, size_t length, std::string& text, std::vector<size_t>& offsets)
{
    text.clear();
    offsets.clear();
    size_t at = 0;
    while (at < length) {
        const unsigned char lead = static_cast<unsigned char>(bytes[at]);
        const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        wxUint32 code = lead;
        if (size == 2 && at + 1 < length)
            code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(bytes[at + 1]) & 0x3Fu);
        offsets.push_back(at);
        text += size == 1 || (size == 2 && code < 0x100) ? static_cast<char>(code) : '?';
        at += size;
    }
    offsets.push_back(length);
}

// Styles one line by its element spans. Columns are characters; the control
// counts bytes of UTF-8, so each column is mapped to its bytes. `styles`
// holds the line's current styles and gets the new ones.
void StyleLine(const char* bytes, size_t length, char* styles, std::string& text, std::vector<size_t>& offsets)
{
    LineColumns(bytes, length, text, offsets);
    for (const SynSpan& span : SynLineSpans(text))
        for (size_t b = offsets[span.start]; b < offsets[span.end]; ++b)
            styles[b] = static_cast<char>(SynStyleNumber(span.element));
}

// Styles the whole lines in the bytes [start, end) of the page with two calls
// to the control, whatever their number.
void StyleLines(wxStyledTextCtrl* txt, int start, int end)
{
    const wxMemoryBuffer styled = txt->GetStyledText(start, end);
    const char* pairs = static_cast<const char*>(styled.GetData());
    const size_t length = styled.GetDataLen() / 2;
    std::string bytes(length, '\0'), styles(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        bytes[i] = pairs[2 * i];
        styles[i] = pairs[2 * i + 1];
    }
    std::string text;
    std::vector<size_t> offsets;
    size_t from = 0;
    while (from < length) {
        // The line ends as the control's lines do: at LF, CR LF or a CR alone.
        size_t to = from;
        while (to < length && bytes[to] != '\n' && bytes[to] != '\r')
            ++to;
        StyleLine(bytes.data() + from, to - from, &styles[from], text, offsets);
        if (to < length && bytes[to] == '\r' && to + 1 < length && bytes[to + 1] == '\n')
            ++to;
        from = to + 1;
    }
    txt->StartStyling(start);
    txt->SendMsg(SCI_SETSTYLINGEX, length, reinterpret_cast<wxIntPtr>(styles.data()));
}

// Lines are coloured in parts of about this many bytes: a part's copies stay small.
const int HIGHLIGHT_PART = 1 << 20;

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
    const int line = static_cast<int>(Line);
    const int next = txt->PositionFromLine(line + 1);
    StyleLines(txt, txt->PositionFromLine(line), next < 0 ? txt->GetLength() : next);
}

void Vorlane_rivu2Frame::Highlight(wxStyledTextCtrl* txt)
{
    if (!txt)
        return;
    const int length = txt->GetLength();
    CanPaintEditor = false;
    ApplySyntaxStyles(txt);
    int start = 0;
    while (start < length) {
        // A part ends at a line's start, or at the end of the text.
        const int next = txt->LineFromPosition(std::min(length, start + HIGHLIGHT_PART)) + 1;
        const int end = next >= txt->GetLineCount() ? length : txt->PositionFromLine(next);
        StyleLines(txt, start, end);
        start = end;
        LoadProgressColouring(static_cast<size_t>(start), static_cast<size_t>(length));
    }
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
