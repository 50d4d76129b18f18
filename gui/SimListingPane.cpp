// The listing pane: the data item menu (show the item in memory, add it as a
// watch, or both) and the double click that sets the program counter.
#include "Vorlane_rivu2Main.h"

#include <memory>

#include <wx/bookctrl.h>

#include "HEADER.h"
#include "ListingItems.h"
#include "PopupHook.h"
#include "WatchFormat.h"

namespace {

// While this is null, ShowPopupMenu opens the real menu.
PopupMenuHook popupHook = nullptr;

std::vector<std::string> ListingTexts(wxListBox* list)
{
    std::vector<std::string> lines;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        lines.push_back(ToCore(list->GetString(i)));
    return lines;
}

// Brings a page forward in whichever notebook holds it now.
void BringForward(wxWindow* page, const wxString& noParent)
{
    wxWindow* parent = page->GetParent();
    if (!parent) {
        ShowMessageBox(noParent, _("Error"));
        return;
    }
    wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(parent);
    if (!book) {
        ShowMessageBox(_("Error casting to wxNotebook"), _("Error"));
        return;
    }
    const int index = book->FindPage(page);
    if (index != wxNOT_FOUND)
        book->SetSelection(static_cast<size_t>(index));
}

}  // namespace

// The previous hook is returned so that the caller can put it back afterwards.
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook)
{
    const PopupMenuHook previous = popupHook;
    popupHook = hook;
    return previous;
}

// With a hook installed, the id it returns is sent as the same menu event that a real choice would
// cause, so the usual handlers run; wxID_NONE stands for a menu closed without a choice.
void ShowPopupMenu(wxWindow* win, wxMenu* menu, const wxPoint& pos)
{
    if (!popupHook) {
        win->PopupMenu(menu, pos);
        return;
    }
    const int id = popupHook(win, menu, pos);
    if (id != wxID_NONE) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(menu);
        win->GetEventHandler()->ProcessEvent(command);
    }
}

// The line under the pointer is selected before the menu opens, because the menu's handlers take
// their item from the selection.
void Vorlane_rivu2Frame::OnSimListFileRDown(wxMouseEvent& event)
{
    const int item = ListBox1->HitTest(event.GetPosition());
    if (item == wxNOT_FOUND)
        return;
    ListBox1->SetSelection(item);
    if (listingitems::HasItemMenu(ListingTexts(ListBox1), static_cast<size_t>(item)))
        ShowPopupMenu(ListBox1, SimMenu, event.GetPosition());
}

void Vorlane_rivu2Frame::OnSimListMenuMem(wxCommandEvent&)
{
    const int item = ListBox1->GetSelection();
    if (item == wxNOT_FOUND)
        return;
    const std::vector<std::string> lines = ListingTexts(ListBox1);
    const std::string& line = lines[static_cast<size_t>(item)];
    const uint32_t start = listingitems::LineAddress(line);
    // The counts, not the shown text: the small listing shows no code.
    const uint32_t size = listingitems::ItemSize(lines, static_cast<size_t>(item), ListingCodeBytes);
    std::string row = line.substr(0, 8);
    row.resize(8, '0');
    row[7] = '0';
    TextCtrlMem->SetValue(FromCore(row));  // rewrites the dump from the item's row
    const int rowsShown = static_cast<int>(TextCtrl23->GetLastPosition() / 75);
    const wxTextAttr yellow(wxNullColour, wxColour(255, 255, 153));
    for (const listingitems::RowSpan& span : listingitems::ItemRows(start, size, rowsShown))
        TextCtrl23->SetStyle(span.row * 75 + 10 + 3 * span.first, span.row * 75 + 12 + 3 * span.last, yellow);
    MemHighSet = true;
    BringForward(Panel6, _("Error getting mem window parent"));
}

void Vorlane_rivu2Frame::OnSimListMenuWatch(wxCommandEvent&)
{
    const int item = ListBox1->GetSelection();
    if (item == wxNOT_FOUND)
        return;
    const std::string line = ToCore(ListBox1->GetString(static_cast<unsigned>(item)));
    const WATCH_GUI w = AddNewWatch();
    const bool small = MenuItem20->IsChecked();  // the small listing shows the source further left
    if (listingitems::IsTextItem(line, small))
        w.WatchType->SetSelection(watchformat::STRING_FORMAT);
    const std::string label = listingitems::ItemLabel(line, small);
    if (!label.empty()) {
        w.WatchName->ChangeValue(FromCore(label));
    } else {
        w.WatchName->ChangeValue(_("New Watch"));
        w.WatchName->SetSelection(-1, -1);
        w.WatchName->SetFocus();
    }
    w.TextWatch->SetValue(FromCore(line.substr(0, 8)));  // its value follows
    BringForward(PanCPUWatch, _("Error getting 'watch' parent"));
}

// The order matters when both pages share a notebook: the watch page is the one left in front.
void Vorlane_rivu2Frame::OnSimListMenuBoth(wxCommandEvent& event)
{
    OnSimListMenuMem(event);
    OnSimListMenuWatch(event);
}

// Only the PC box changes here; the core takes the address when LOAD_REGS reads the boxes before
// the next step or run.
void Vorlane_rivu2Frame::OnListBox1DClick(wxCommandEvent&)
{
    const int item = ListBox1->GetSelection();
    if (item == wxNOT_FOUND)
        return;
    TextCtrlPC->SetValue(ListBox1->GetString(static_cast<unsigned>(item)).Left(8));
}

void Vorlane_rivu2Frame::TakeAltEnterFromList(wxListBox* list)
{
    // GTK takes Enter on a list box with a selected row as the row's
    // activation, before any key handler or the menu accelerator sees it:
    // Alt+Enter would arrive as a double click. The Alt key's own press and
    // release still come as key events, so the list remembers whether Alt
    // is held, and an activation meanwhile is the full-screen command.
    const std::shared_ptr<bool> altHeld = std::make_shared<bool>(false);
    list->Bind(wxEVT_KEY_DOWN, [altHeld](wxKeyEvent& event) {
        *altHeld = event.GetKeyCode() == WXK_ALT || event.AltDown();
        event.Skip();
    });
    list->Bind(wxEVT_KEY_UP, [altHeld](wxKeyEvent& event) {
        *altHeld = event.GetKeyCode() != WXK_ALT && event.AltDown();
        event.Skip();
    });
    list->Bind(wxEVT_KILL_FOCUS, [altHeld](wxFocusEvent& event) {
        *altHeld = false;
        event.Skip();
    });
    list->Bind(wxEVT_LISTBOX_DCLICK, [this, altHeld](wxCommandEvent& event) {
        if (!*altHeld) {
            event.Skip();
            return;
        }
        wxCommandEvent command(wxEVT_MENU, idMenuOptionsFullscreen);
        command.SetEventObject(this);
        CallAfter([this, command]() mutable { ProcessWindowEvent(command); });
    });
}
