// Edit menu commands on the current editor page.
#include <wx/stc/stc.h>

#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuEditUndo(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->Undo();
}

void Vorlane_rivu2Frame::OnMenuEditRedo(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->Redo();
}

void Vorlane_rivu2Frame::OnMenuEditCut(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->Cut();
}

void Vorlane_rivu2Frame::OnMenuEditCopy(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->Copy();
}

void Vorlane_rivu2Frame::OnMenuEditPaste(wxCommandEvent&)
{
    // The page takes the clipboard's text only.
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->Paste();
}

void Vorlane_rivu2Frame::OnMenuEditSelectAll(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        page->SelectAll();
}

// The marks go in and out as one undo step. The selection moves with its
// text, so that the same lines stay selected for the opposite command.
void Vorlane_rivu2Frame::OnMenuEditCS(wxCommandEvent&)
{
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page)
        return;
    const int first = page->LineFromPosition(page->GetSelectionStart());
    const int last = page->LineFromPosition(page->GetSelectionEnd());
    page->BeginUndoAction();
    for (int line = first; line <= last; ++line)
        page->InsertText(page->PositionFromLine(line), "*");
    page->EndUndoAction();
}

void Vorlane_rivu2Frame::OnMenuEditUS(wxCommandEvent&)
{
    wxStyledTextCtrl* page = CurrentSourcePage();
    if (!page)
        return;
    const int first = page->LineFromPosition(page->GetSelectionStart());
    const int last = page->LineFromPosition(page->GetSelectionEnd());
    page->BeginUndoAction();
    for (int line = first; line <= last; ++line) {
        const int start = page->PositionFromLine(line);
        if (start < page->GetLength() && page->GetCharAt(start) == '*')
            page->DeleteRange(start, 1);
    }
    page->EndUndoAction();
}
