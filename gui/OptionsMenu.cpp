// Options menu commands.
#include <string>
#include <vector>

#include <wx/stc/stc.h>

#include "EditRules.h"
#include "HEADER.h"
#include "ListingItems.h"
#include "OptionsPane.h"
#include "OutputFiles.h"
#include "PageLayout.h"
#include "Printing.h"
#include "Vorlane_rivu2Main.h"

namespace {
wxString WPres;  // the kept layout of the simulator page's panes; empty until kept
wxString APres;  // the kept layout of the editor page's panes; empty until kept
}  // namespace

void Vorlane_rivu2Frame::OnMenuOptionsSL(wxCommandEvent&)
{
    const int top = ListBox1->GetTopItem();
    const int selected = ListBox1->GetSelection();
    if (MenuItem20->IsChecked()) {
        std::vector<std::string> lines;
        for (unsigned int i = 0; i < ListBox1->GetCount(); ++i)
            lines.push_back(ToCore(ListBox1->GetString(i)));
        const std::vector<std::string> full = lines;
        ShortenListing(lines);
        if (lines == full)
            return;
        wxArrayString items;
        for (const std::string& line : lines)
            items.Add(FromCore(line));
        ListBox1->Set(items);
    } else {
        // The full form comes from the listing file of the current page.
        SyncPageLists();
        const int page = FileNotebook->GetSelection();
        if (page == wxNOT_FOUND || static_cast<size_t>(page) >= OpenFilepath.size())
            return;
        const wxString name = OutputFileOf(OpenFilepath[static_cast<size_t>(page)], ".L68");
        if (name.empty())
            return;  // never saved: there is no listing
        const std::vector<std::string> full = listingitems::ReadListingFile(static_cast<const char*>(name.fn_str()));
        wxArrayString items;
        for (const std::string& line : full)
            items.Add(FromCore(line));
        ListBox1->Set(items);
        ListingCodeBytes = listingitems::ListedCounts(full);
    }
    const int count = static_cast<int>(ListBox1->GetCount());
    if (selected != wxNOT_FOUND && selected < count)
        ListBox1->SetSelection(selected);
    if (top >= 0 && top < count)
        ListBox1->SetFirstItem(top);
}

void Vorlane_rivu2Frame::OnMenuOptionsEcho(wxCommandEvent&) {}

void Vorlane_rivu2Frame::OnMenuOptionsFullscreen(wxCommandEvent&)
{
    ToggleFullscreen();
}

void Vorlane_rivu2Frame::OnMenuOptionsColors(wxCommandEvent&)
{
    RunColourDialog(ColourDialog1);  // the choice is not used
}

void Vorlane_rivu2Frame::OnMenuOptionsSavePerspective(wxCommandEvent&)
{
    WPres = WinMgr.SavePerspective();
    APres = AsmMgr.SavePerspective();
}

void Vorlane_rivu2Frame::OnMenuOptionsLoadPerspective(wxCommandEvent&)
{
    if (!WPres.empty())
        WinMgr.LoadPerspective(WPres, true);
    if (APres.empty())
        return;
    const bool wasShown = AsmMgr.GetPane(Panel12).IsShown();
    AsmMgr.LoadPerspective(APres, true);
    // The options pane, its menu tick and the settings file follow the restored layout;
    // a size saved before the pane grew must not cut it off.
    HoldWholePane(AsmMgr.GetPane(Panel12));
    AsmOptions = AsmMgr.GetPane(Panel12);
    MenuItem29->Check(AsmOptions.IsShown());
    if (wasShown && !AsmOptions.IsShown()) {
        SaveSettings();
        UpdateTabSpacing();
    }
}

void Vorlane_rivu2Frame::OnMenuAsmOptions(wxCommandEvent&)
{
    // The pane as it is now, whatever moved it last (a restored layout, say).
    wxAuiPaneInfo& pane = AsmMgr.GetPane(Panel12);
    if (!pane.IsShown()) {
        pane.Show().Resizable(true);
        pane.FloatingPosition(GetPosition() + wxPoint(200, 200));
        Highlight(SynPreview);
    } else {
        pane.Hide();
        SaveSettings();
        UpdateTabSpacing();
    }
    AsmMgr.Update();
    HoldWholePane(pane);
    AsmOptions = pane;
    MenuItem29->Check(pane.IsShown());
}

void Vorlane_rivu2Frame::OnMenuSimOptions(wxCommandEvent&)
{
    DM("Not Currently Implemented");
}
