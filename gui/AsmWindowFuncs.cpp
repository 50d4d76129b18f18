// Editor pages: painting, keys, text changes, fonts and tab size.
#include <wx/stc/stc.h>

#include "EditRules.h"
#include "HEADER.h"
#include "PageLayout.h"
#include "Vorlane_rivu2Main.h"

namespace {

// The column (in characters) and line of a position of the page, both from 0.
void ColumnAndLine(wxStyledTextCtrl* page, int pos, int& column, int& line)
{
    line = page->LineFromPosition(pos);
    column = page->CountCharacters(page->PositionFromLine(line), pos);
}

wxString LineBreak(wxStyledTextCtrl* page)
{
    switch (page->GetEOLMode()) {
    case wxSTC_EOL_CRLF:
        return "\r\n";
    case wxSTC_EOL_CR:
        return "\r";
    default:
        return "\n";
    }
}

}  // namespace

void Vorlane_rivu2Frame::OnTextCtrl1Text(wxCommandEvent&) {}

bool Vorlane_rivu2Frame::EditKey(wxKeyEvent& event, int code)
{
    CanPaintEditor = false;
    wxStyledTextCtrl* page = SelectedSourcePage(FileNotebook);
    if (!page) {
        ReportNoSourcePage();
        CanPaintEditor = true;
        return false;
    }
    const int caret = page->GetCurrentPos();
    int column = 0, line = 0;
    ColumnAndLine(page, caret, column, line);
    bool handled = true;
    if (event.ControlDown() || event.AltDown() || event.MetaDown()) {
        // Keys held with Ctrl or Alt are commands, never text; with both, the
        // page itself would write them as text or control characters.
        handled = event.ControlDown() && event.AltDown();
    } else if (code == WXK_TAB && !CheckRealTabs->GetValue()) {
        // Blanks at the caret; a selection stays in the text.
        const int blanks = RadioFixTab->GetValue() ? SpinCtrl1->GetValue() : AsmTabBlanks(column);
        page->InsertText(caret, wxString(' ', static_cast<size_t>(blanks)));
        page->GotoPos(caret + blanks);
    } else if (code == WXK_RETURN && CheckAutoIndent->GetValue()) {
        // The page breaks no line for a key it does not get: break it here,
        // and start the new line with the indentation of the one ended.
        const int start = page->GetSelectionStart();
        const int from = page->PositionFromLine(page->LineFromPosition(start));
        page->ReplaceSelection(LineBreak(page) + FromCore(LeadingIndent(ToCore(page->GetTextRange(from, start)))));
    } else if (code >= 32 && code <= 126) {
        // Plain typing joins the previous insertion, so that one undo takes back a word.
        const wxString typed(static_cast<char>(code));
        if (page->GetSelectionEmpty())
            page->AddText(typed);
        else
            page->ReplaceSelection(typed);
    } else {
        handled = false;
    }
    ColorLine(page, line);
    CanPaintEditor = true;
    return handled;
}

void Vorlane_rivu2Frame::OnEditChar(wxKeyEvent& event)
{
    int code = event.GetUnicodeKey();
    if (code == WXK_NONE)
        code = event.GetKeyCode();
    if (!EditKey(event, code))
        event.Skip();
}

void Vorlane_rivu2Frame::OnEditKeyDown(wxKeyEvent& event)
{
    // The page acts on Tab and Enter when they go down, before any character event.
    int code = WXK_NONE;
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        code = WXK_TAB;
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        code = WXK_RETURN;
        break;
    default:
        event.Skip();
        return;
    }
    if (!EditKey(event, code))
        event.Skip();
}

void Vorlane_rivu2Frame::OnEditFocus(wxMouseEvent& event)
{
    if (wxStyledTextCtrl* page = SelectedSourcePage(FileNotebook)) {
        int column = 0, line = 0;
        ColumnAndLine(page, page->GetCurrentPos(), column, line);
        StatusBar1->SetStatusText(wxString::Format("%d:%d", column + 1, line + 1), 0);
    } else {
        ReportNoSourcePage();
    }
    event.Skip();
}

PASS_EVENT_ON(OnEditErase, wxEraseEvent)
PASS_EVENT_ON(OnEditPaint, wxPaintEvent)
void Vorlane_rivu2Frame::OnFileNotebookPageClose(wxAuiNotebookEvent&) {}

void Vorlane_rivu2Frame::OnSpinCtrl1Change(wxSpinEvent&)
{
    SpinCtrl1->SetValue(RoundTabSize(SpinCtrl1->GetValue()));
}

void Vorlane_rivu2Frame::UpdateTabSpacing()
{
    wxStyledTextCtrl* page = SelectedSourcePage(FileNotebook);
    if (!page) {
        ReportNoSourcePage();
        return;
    }
    const int size = SpinCtrl1->GetValue();
    SetPageTabStops(page, TabStopTenths(RadioFixTab->GetValue(), size), size);
}

void Vorlane_rivu2Frame::UpdateFont()
{
    wxStyledTextCtrl* page = SelectedSourcePage(FileNotebook);
    if (!page) {
        ReportNoSourcePage();
        return;
    }
    long size = 0;
    if (!Choice2->GetStringSelection().ToLong(&size) || size <= 0)
        return;  // no size chosen yet
    // No face chosen yet: the page keeps its own.
    wxString face = Choice1->GetStringSelection();
    if (face.empty())
        face = page->StyleGetFaceName(wxSTC_STYLE_DEFAULT);
    SetPageFont(page, face, static_cast<int>(size));
}

void Vorlane_rivu2Frame::OnFontSelect(wxCommandEvent&)
{
    UpdateFont();
}

void Vorlane_rivu2Frame::OnFontSizeSelect(wxCommandEvent&)
{
    UpdateFont();
}
