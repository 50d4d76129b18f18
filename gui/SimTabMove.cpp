// Dragging pages between the three pane notebooks. On GTK the release
// reaches the notebook that had the press, so the target is the notebook
// under the pointer. The pending move is the frame's own state.
#include "Vorlane_rivu2Main.h"

#include <wx/utils.h>

void Vorlane_rivu2Frame::TabPressed(wxNotebook* book, int number, wxMouseEvent& event)
{
    const int tab = book->HitTest(event.GetPosition());
    MouseDown = tab != wxNOT_FOUND;
    if (MouseDown) {
        NoteSelect = number;
        TabSelect = tab;
    }
    event.Skip();  // the notebook still selects the pressed tab
}

void Vorlane_rivu2Frame::TabReleased(wxMouseEvent& event)
{
    event.Skip();
    wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!MouseDown || !source)
        return;
    wxNotebook* const books[] = {Notebook2, Notebook3, Notebook4};
    wxNotebook* target = nullptr;
    for (wxWindow* w = wxFindWindowAtPoint(source->ClientToScreen(event.GetPosition())); w && !target;
         w = w->GetParent())
        for (wxNotebook* book : books)
            if (w == book)
                target = book;
    if (!target || NoteSelect < 1 || NoteSelect > 3 || target == books[NoteSelect - 1])
        return;  // not over another notebook: the move stays pending
    wxNotebook* from = books[NoteSelect - 1];
    MouseDown = false;
    if (TabSelect < 0 || static_cast<size_t>(TabSelect) >= from->GetPageCount())
        return;  // the recorded tab is gone
    wxWindow* page = from->GetPage(static_cast<size_t>(TabSelect));
    const wxString label = from->GetPageText(static_cast<size_t>(TabSelect));
    from->RemovePage(static_cast<size_t>(TabSelect));
    page->Reparent(target);
    target->AddPage(page, label, false);
}

void Vorlane_rivu2Frame::OnNotebook2Down(wxMouseEvent& event) { TabPressed(Notebook2, 1, event); }
void Vorlane_rivu2Frame::OnNotebook3Down(wxMouseEvent& event) { TabPressed(Notebook3, 2, event); }
void Vorlane_rivu2Frame::OnNotebook4Down(wxMouseEvent& event) { TabPressed(Notebook4, 3, event); }
void Vorlane_rivu2Frame::OnNotebook2Up(wxMouseEvent& event) { TabReleased(event); }
void Vorlane_rivu2Frame::OnNotebook3Up(wxMouseEvent& event) { TabReleased(event); }
void Vorlane_rivu2Frame::OnNotebook4Up(wxMouseEvent& event) { TabReleased(event); }
