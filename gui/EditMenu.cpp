// Edit menu commands on the current editor page.
#include <vector>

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

namespace {

// Where a position of the old text lands once one character was put in
// (delta 1) or taken out (delta -1) at each of `at`, positions of the old text.
int Moved(int position, const std::vector<int>& at, int delta)
{
    int before = 0;
    for (int p : at)
        if (p < position)
            ++before;
    return position + delta * before;
}

// Column 0 of every line the selection touches, and for uncommenting only
// those lines that begin with the mark. A selection that ends at the start of
// a line (whole lines taken with Shift+Down, or Select All) holds nothing of
// that line; a caret alone stands for its own line.
std::vector<int> LineStarts(wxStyledTextCtrl* page, bool markedOnly)
{
    const int from = page->GetSelectionStart();
    const int to = page->GetSelectionEnd();
    const int first = page->LineFromPosition(from);
    int last = page->LineFromPosition(to);
    if (last > first && page->PositionFromLine(last) == to)
        --last;
    std::vector<int> starts;
    for (int line = first; line <= last; ++line) {
        const int start = page->PositionFromLine(line);
        if (!markedOnly || (start < page->GetLength() && page->GetCharAt(start) == '*'))
            starts.push_back(start);
    }
    return starts;
}

// Puts the mark in or takes it out at each start, as one undo step. The
// selection moves with its text, so that the same lines stay selected for
// the opposite command.
void ChangeMarks(wxStyledTextCtrl* page, const std::vector<int>& starts, bool insert)
{
    const int anchor = page->GetAnchor();
    const int caret = page->GetCurrentPos();
    page->BeginUndoAction();
    for (auto p = starts.rbegin(); p != starts.rend(); ++p) {
        if (insert)
            page->InsertText(*p, "*");
        else
            page->DeleteRange(*p, 1);
    }
    page->EndUndoAction();
    const int delta = insert ? 1 : -1;
    page->SetAnchor(Moved(anchor, starts, delta));
    page->SetCurrentPos(Moved(caret, starts, delta));
}

}  // namespace

void Vorlane_rivu2Frame::OnMenuEditCS(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        ChangeMarks(page, LineStarts(page, false), true);
}

void Vorlane_rivu2Frame::OnMenuEditUS(wxCommandEvent&)
{
    if (wxStyledTextCtrl* page = CurrentSourcePage())
        ChangeMarks(page, LineStarts(page, true), false);
}
