// The quick buttons that bring a pane page forward, and the showing and
// hiding of the three docking panes. Pages can move between the notebooks,
// so a page's notebook is looked up at every click.
#include "Vorlane_rivu2Main.h"

#include <algorithm>
#include <iterator>

#include "HEADER.h"
#include "RowFit.h"

// The parent is the notebook that holds the page now, since TabReleased reparents a page it moves.
// Null comes back after a message has been shown, so a caller only has to stop.
wxNotebook* Vorlane_rivu2Frame::GetAUIPane(wxWindow* inter)
{
    wxWindow* parent = inter->GetParent();
    if (!parent) {
        ShowMessageBox(_("Could not retrieve parent"), _("Error"));
        return nullptr;
    }
    wxNotebook* book = dynamic_cast<wxNotebook*>(parent);
    if (!book)
        ShowMessageBox(_("Dynamic Cast Failure"), _("Error"));
    return book;
}

// A sel of 1 shows the pane, 2 hides it and any other value switches it. Returns whether the pane
// is shown afterwards, and false as well when the manager does not know the notebook.
bool Vorlane_rivu2Frame::ShowAUIPane(wxNotebook* note, int sel)
{
    // This is a copy of the manager's record, so the changes below count only once the notebook is
    // detached and added again with it, and Update lays the panes out.
    wxAuiPaneInfo pane = WinMgr.GetPane(note);
    if (!pane.IsOk()) {
        ShowMessageBox(_("Could not retrieve pane info"), _("Error"));
        return false;
    }
    if (sel == 1)
        pane.Show();
    else if (sel == 2)
        pane.Hide();
    else
        pane.Show(!pane.IsShown());
    pane.CloseButton(false);
    WinMgr.DetachPane(note);
    WinMgr.AddPane(note, pane);
    WinMgr.Update();
    return pane.IsShown();
}

// Switches the pane as ShowAUIPane does with 0, but passes over an unknown notebook without a
// message.
void Vorlane_rivu2Frame::TogglePane(wxNotebook* note)
{
    wxAuiPaneInfo pane = WinMgr.GetPane(note);
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    pane.CloseButton(false);
    WinMgr.DetachPane(note);
    WinMgr.AddPane(note, pane);
    WinMgr.Update();
}

// A click for the page already in front switches its pane between shown and hidden; for another
// page the pane is shown and the page selected. Pages are found by their tab text, so testStr must
// equal the label, which TabReleased carries along when it moves a page.
void Vorlane_rivu2Frame::QuickButHelper(wxWindow* wind, const wxString& testStr)
{
    wxNotebook* book = GetAUIPane(wind);
    if (!book)
        return;
    const int selected = book->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    if (book->GetPageText(static_cast<size_t>(selected)) == testStr) {
        ShowAUIPane(book, 0);
        return;
    }
    ShowAUIPane(book, 1);
    for (size_t page = 0; page < book->GetPageCount(); ++page) {
        if (book->GetPageText(page) == testStr) {
            book->SetSelection(page);
            break;
        }
    }
}

void Vorlane_rivu2Frame::OnQuickButRegClick(wxCommandEvent&) { QuickButHelper(Panel2, _("Registers")); }
void Vorlane_rivu2Frame::OnQuickButMemClick(wxCommandEvent&) { QuickButHelper(Panel6, _("Memory")); }
void Vorlane_rivu2Frame::OnQuickButStackClick(wxCommandEvent&) { QuickButHelper(Panel7, _("Stack")); }
void Vorlane_rivu2Frame::OnQuickButOutputClick(wxCommandEvent&) { QuickButHelper(Panel4, _("Output")); }
void Vorlane_rivu2Frame::OnQuickButHardwareClick(wxCommandEvent&) { QuickButHelper(Panel9, _("Hardware")); }
void Vorlane_rivu2Frame::OnQuickButSimActionClick(wxCommandEvent&) { QuickButHelper(ListBox3, _("Sim Action")); }
void Vorlane_rivu2Frame::OnQuickButWatchesClick(wxCommandEvent&) { QuickButHelper(PanCPUWatch, _("Watches")); }

void Vorlane_rivu2Frame::LayoutQuickButtons()
{
    // Left to right as shown, with the places they were designed at (62 x 30 each).
    wxButton* const row[] = {QuickButReg,       QuickButMem,     QuickButStack, QuickButOutput,
                             QuickButHardware,  QuickButSimAction, QuickButWatches, QuickButPane1,
                             QuickButPane2,     QuickButPane3};
    static const int designedX[] = {10, 82, 154, 226, 298, 370, 442, 527, 599, 671};
    const int designedWidth = 62, designedHeight = 30, top = 10;
    std::vector<int> least, wanted, gaps;
    int height = designedHeight;
    for (size_t i = 0; i < std::size(row); ++i) {
        const wxSize exact = row[i]->GetBestSize();  // the label and the button's frame
        // The least width leaves 8 pixels beyond the best size and the wanted one 24, but no less
        // than the designed 62.
        least.push_back(exact.x + 8);
        wanted.push_back(std::max(designedWidth, exact.x + 24));
        // The gap is what the design leaves after the previous button: 82 - (10 + 62) = 10 for the
        // second and 527 - (442 + 62) = 23 for the eighth. The first is the left margin of 10.
        gaps.push_back(designedX[i] - (i ? designedX[i - 1] + designedWidth : 0));
        height = std::max(height, exact.y);
    }
    // The three lists have one entry for each button, so FitRow returns a place for every index
    // used below.
    const std::vector<rowfit::Place> places = rowfit::FitRow(Panel22->GetClientSize().x, least, wanted, gaps);
    for (size_t i = 0; i < std::size(row); ++i)
        row[i]->SetSize(places[i].x, top, places[i].width, height);
}

// The row is fitted anew at each size change, and Skip lets the bar's other size handling run too.
void Vorlane_rivu2Frame::OnQuickBarSize(wxSizeEvent& event)
{
    LayoutQuickButtons();
    event.Skip();
}
