// Editor pages: painting, keys, text changes, fonts and tab size.
#include <wx/menu.h>
#include <wx/stc/stc.h>

#include "SourceFiles.h"
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrl1Text(wxCommandEvent& event)
{
    // The page whose text changed gets the mark, never another one.
    wxWindow* source = wxDynamicCast(event.GetEventObject(), wxWindow);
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

void Vorlane_rivu2Frame::OnFontSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnFontSizeSelect(wxCommandEvent&) {}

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
    // Held back while the page is restyled; drawn once that is over.
    if (wxWindow* page = wxDynamicCast(event.GetEventObject(), wxWindow)) {
        page->Unbind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
        page->Bind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
    }
}

void Vorlane_rivu2Frame::OnEditIdle(wxIdleEvent& event)
{
    event.Skip();
    wxWindow* page = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!CanPaintEditor || !page)
        return;
    page->Unbind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnEditIdle, this);
    page->Refresh(false);
}

PASS_EVENT_ON(OnEditFocus, wxMouseEvent)
PASS_EVENT_ON(OnEditChar, wxKeyEvent)

namespace {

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

void Vorlane_rivu2Frame::OnSpinCtrl1Change(wxSpinEvent&) {}
