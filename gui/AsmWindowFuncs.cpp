// Editor pages: painting, keys, text changes, fonts and tab size.
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/stc/stc.h>

#include "EditRules.h"
#include "HEADER.h"
#include "PageLayout.h"
#include "SourceFiles.h"
#include "SynHighlight.h"
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrl1Text(wxCommandEvent& event)
{
    // The page whose text changed gets the mark, never another one.
    wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    int index = source ? FileNotebook->GetPageIndex(source) : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        index = FileNotebook->GetSelection();
    if (index < 0)
        return;
    const wxString title = FileNotebook->GetPageText(index);
    const wxString marked = TitleAfterTextChange(title);
    if (marked != title)
        FileNotebook->SetPageText(index, marked);
}

void Vorlane_rivu2Frame::OnEditErase(wxEraseEvent& event)
{
    if (CanPaintEditor)
        event.Skip();
}

void Vorlane_rivu2Frame::OnEditPaint(wxPaintEvent& event)
{
    if (CanPaintEditor) {
        event.Skip();
        return;
    }
    // Held back while the page is restyled; drawn once that is over: by the
    // key handler as it ends, else at the next idle time, which is asked for
    // now (without that it comes only with the next event, a blink later).
    if (wxWindow* page = dynamic_cast<wxWindow*>(event.GetEventObject())) {
        page->Unbind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
        page->Bind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
        wxWakeUpIdle();
    }
}

void Vorlane_rivu2Frame::OnEditIdle(wxIdleEvent& event)
{
    event.Skip();
    wxWindow* page = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!CanPaintEditor || !page)
        return;
    page->Unbind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
    page->Refresh(false);
}

namespace {

// The column (in characters) and line of a position of the page, both from 0.
void ColumnAndLine(wxStyledTextCtrl* page, int pos, int& column, int& line)
{
    line = page->LineFromPosition(pos);
    column = page->CountCharacters(page->PositionFromLine(line), pos);
}

// Gives a line plain text only, as a line that was never coloured has.
void ClearLineStyle(wxStyledTextCtrl* page, int line)
{
    const int start = page->PositionFromLine(line);
    page->StartStyling(start);
    page->SetStyling(page->GetLineEndPosition(line) - start, 0);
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

// Every accelerator of a menu and its submenus.
void CollectAccelerators(wxMenu* menu, std::vector<AcceleratorRow>& rows)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu()) {
            CollectAccelerators(item->GetSubMenu(), rows);
            continue;
        }
        wxAcceleratorEntry* accel = item->GetAccel();
        if (!accel)
            continue;
        rows.push_back({accel->GetFlags(), accel->GetKeyCode(), item->GetId()});
        delete accel;
    }
}

}  // namespace

void Vorlane_rivu2Frame::OnEditKeyDown(wxKeyEvent& event)
{
    // The page acts on Tab and Enter when they go down, before any character
    // event: the editor options decide them here.
    const int key = event.GetKeyCode();
    if ((key == WXK_TAB || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) &&
        !(event.GetModifiers() & ~wxMOD_SHIFT)) {
        if (!EditKey(event, key == WXK_TAB ? WXK_TAB : WXK_RETURN))
            event.Skip();
        return;
    }
    // Backspace and Delete too, so that the line is coloured after them.
    if ((key == WXK_BACK || key == WXK_DELETE || key == WXK_NUMPAD_DELETE) && !event.GetModifiers()) {
        if (!EditKey(event, key == WXK_BACK ? WXK_BACK : WXK_DELETE))
            event.Skip();
        return;
    }
    // A focused page takes every key before the menus see it: the keys of the
    // menus' accelerators are sent to their commands from here.
    wxMenuBar* bar = GetMenuBar();
    if (!bar) {
        event.Skip();
        return;
    }
    std::vector<AcceleratorRow> rows;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectAccelerators(bar->GetMenu(i), rows);
    const int command = FindAccelerator(rows, event.GetModifiers(), event.GetKeyCode());
    if (!command) {
        event.Skip();
        return;
    }
    wxMenuItem* item = bar->FindItem(command);
    if (item && !item->IsEnabled())
        return;
    wxCommandEvent* posted = new wxCommandEvent(wxEVT_MENU, command);
    posted->SetEventObject(this);
    if (item && item->IsCheckable()) {
        item->Check(!item->IsChecked());
        posted->SetInt(item->IsChecked());
    }
    wxQueueEvent(this, posted);
}

void Vorlane_rivu2Frame::OnFileNotebookPageClose(wxAuiNotebookEvent& event)
{
    SyncPageLists();
    const int index = event.GetSelection();
    if (index < 0 || static_cast<size_t>(index) >= FileNotebook->GetPageCount())
        return;
    if (!ConfirmClosePage(index)) {
        event.Veto();
        return;
    }
    RemovePageEntries(index);
}

bool Vorlane_rivu2Frame::EditKey(wxKeyEvent& event, int code)
{
    CanPaintEditor = false;
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page) {
        CanPaintEditor = true;
        return false;
    }
    const int caret = page->GetCurrentPos();
    int column = 0, line = 0;
    ColumnAndLine(page, caret, column, line);
    bool handled = true;
    bool split = false;  // Enter broke the caret's line in two
    bool fresh = false;  // the caret's line holds text coloured for another line
    if (event.ControlDown() || event.AltDown() || event.MetaDown()) {
        // Keys held with Ctrl or Alt are commands, never text; with both, the
        // page itself would write them as text or control characters.
        handled = event.ControlDown() && event.AltDown();
    } else if (code == WXK_TAB && !CheckRealTabs->GetValue()) {
        // Blanks at the caret; a selection stays in the text.
        const int blanks = RadioFixTab->GetValue() ? SpinCtrl1->GetValue() : AsmTabBlanks(column);
        page->InsertText(caret, wxString(' ', static_cast<size_t>(blanks)));
        page->GotoPos(caret + blanks);
    } else if (code == WXK_RETURN) {
        // The line is broken here, not by the page, so that both halves are
        // coloured after the break; the page's own line end is written, and
        // with "Auto Indent" the indentation of the line ended.
        const int start = page->GetSelectionStart();
        const int from = page->PositionFromLine(page->LineFromPosition(start));
        const std::string indent =
            CheckAutoIndent->GetValue() ? LeadingIndent(ToCore(page->GetTextRange(from, start))) : std::string();
        page->ReplaceSelection(LineBreak(page) + FromCore(indent));
        split = fresh = true;
    } else if (code == WXK_BACK || code == WXK_DELETE) {
        // What the page's own keys do; the line may have joined the next.
        if (code == WXK_BACK)
            page->DeleteBack();
        else
            page->Clear();
        fresh = true;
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
    if (handled) {
        // The key has acted: colour the caret's line as it is now, and both
        // halves of a split afresh (each kept the colours of the whole line).
        const int now = page->LineFromPosition(page->GetCurrentPos());
        for (int l = split ? now - 1 : now; l <= now; ++l) {
            if (fresh)
                ClearLineStyle(page, l);
            ColorLine(page, l);
        }
        // A font chosen while another page was current reaches this page's
        // colours with its first coloured line: its plain text and tab stops follow.
        const int coloured = SynStyleNumber(0);
        if (page->StyleGetSize(coloured) != page->StyleGetSize(wxSTC_STYLE_DEFAULT) ||
            page->StyleGetFaceName(coloured) != page->StyleGetFaceName(wxSTC_STYLE_DEFAULT)) {
            SetPageFont(page, page->StyleGetFaceName(coloured), page->StyleGetSize(coloured));
            ApplySyntaxStyles(page);
        }
        page->EnsureCaretVisible();
    } else {
        // The page acts on the key after this: its line as it is before the key.
        ColorLine(page, line);
    }
    CanPaintEditor = true;
    // A paint that came meanwhile is drawn now, not at some later idle time.
    if (page->Unbind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this))
        page->Refresh(false);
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

void Vorlane_rivu2Frame::ShowCaretPosition(wxStyledTextCtrl* page)
{
    int column = 0, line = 0;
    ColumnAndLine(page, page->GetCurrentPos(), column, line);
    const wxString shown = wxString::Format("%d:%d", column + 1, line + 1);
    if (StatusBar1->GetStatusText(0) != shown)
        StatusBar1->SetStatusText(shown, 0);
}

void Vorlane_rivu2Frame::OnEditFocus(wxMouseEvent& event)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        ShowCaretPosition(page);
    event.Skip();
}

void Vorlane_rivu2Frame::OnEditCaretMove(wxCommandEvent& event)
{
    // Sent by a page after its text or selection changed, whoever moved the
    // caret (keys, the mouse, Undo, a jump to a message's line); only the
    // current page's caret is shown.
    event.Skip();
    wxWindow* page = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (FileNotebook && page && page == FileNotebook->GetCurrentPage())
        if (wxStyledTextCtrl* source = dynamic_cast<wxStyledTextCtrl*>(page))
            ShowCaretPosition(source);
}

void Vorlane_rivu2Frame::OnSpinCtrl1Change(wxSpinEvent&)
{
    SpinCtrl1->SetValue(RoundTabSize(SpinCtrl1->GetValue()));
}

void Vorlane_rivu2Frame::UpdateTabSpacing()
{
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page) {
        return;
    }
    const int size = SpinCtrl1->GetValue();
    SetPageTabStops(page, TabStopTenths(RadioFixTab->GetValue(), size), size);
}

void Vorlane_rivu2Frame::UpdateFont()
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        ApplyChosenFont(page);
}

void Vorlane_rivu2Frame::ApplyChosenFont(wxStyledTextCtrl* page)
{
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
