// The watches pane: rows of memory values in chosen formats. The rows are the
// frame's own, so a second frame starts without any and nothing refers to the
// controls of a closed frame.
#include "Vorlane_rivu2Main.h"

#include <algorithm>

#include <wx/scrolwin.h>

#include "HEADER.h"
#include "HexBoxCtrl.h"
#include "LayoutHelp.h"
#include "WatchFormat.h"
#include "main.h"

WATCH_GUI Vorlane_rivu2Frame::AddNewWatch()
{
    WATCH_GUI w;
    w.WatchPane = new wxPanel(Panel26, wxID_ANY, wxDefaultPosition, wxSize(386, 32), wxTAB_TRAVERSAL,
                              "ID_PANEL24");
    w.TextWatch = new wxTextCtrl(w.WatchPane, wxID_ANY, _("00000000"), wxPoint(238, 8), wxSize(72, 24), 0,
                                 wxDefaultValidator, "ID_TEXTCTRL25");
    w.TextWatch->SetFont(LayoutFont(10, wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_NORMAL, "Monospace"));
    w.StaticColon = new wxStaticText(w.WatchPane, wxID_ANY, _(":"), wxPoint(317, 12), wxDefaultSize, 0,
                                     "ID_STATICTEXT45");
    w.StaticWatchVal = new wxStaticText(w.WatchPane, wxID_ANY, wxEmptyString, wxPoint(336, 12),
                                        wxDefaultSize, 0, "ID_STATICTEXT46");
    w.WatchType = new wxChoice(w.WatchPane, wxID_ANY, wxPoint(126, 8), wxSize(112, 24), 0, nullptr, 0,
                               wxDefaultValidator, "ID_CHOICE4");
    for (const char* name : watchformat::FORMAT_NAMES)
        w.WatchType->Append(name[0] ? wxGetTranslation(name) : wxString());
    w.WatchName = new wxTextCtrl(w.WatchPane, wxID_ANY, _("New Watch"), wxPoint(25, 8), wxDefaultSize, 0,
                                 wxDefaultValidator, "ID_TEXTCTRL26");
    // Exact fit: GTK's default button width would dwarf the "x".
    w.WatchClose = new wxButton(w.WatchPane, wxID_ANY, _("x"), wxPoint(4, 12), wxSize(17, 17), wxBU_EXACTFIT,
                                wxDefaultValidator, "ID_BUTTON29");
    w.SpacerPanel = new wxPanel(w.WatchPane, wxID_ANY, wxPoint(10000, 0), wxSize(1, 1), wxTAB_TRAVERSAL,
                                "ID_PANEL30");
    w.SpacerPanel->Hide();  // the row's sizer gives its width
    // The designed positions clip on GTK: the row is laid out left to right at best sizes.
    KeepGivenOrBest(w.TextWatch, wxSize(72, 24));
    KeepGivenOrBest(w.WatchType, wxSize(112, 24));
    KeepGivenOrBest(w.WatchClose, wxSize(17, 17));
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(w.WatchClose, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    row->Add(w.WatchName, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(w.WatchType, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(w.TextWatch, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(w.StaticColon, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(w.StaticWatchVal, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    w.WatchPane->SetSizerAndFit(row);

    WatchFlexGrid->Add(w.WatchPane, 1, wxEXPAND | wxBOTTOM, 5);
    WatchFlexGrid->FitInside(Panel26);
    PanCPUWatch->Layout();

    w.TextWatch->Bind(wxEVT_LEFT_DOWN, &Vorlane_rivu2Frame::OnRegFocus, this);
    w.TextWatch->Bind(wxEVT_KEY_DOWN, &Vorlane_rivu2Frame::OnRegChar, this);
    w.TextWatch->Bind(wxEVT_TEXT, &Vorlane_rivu2Frame::OnTextWatchText, this);
    GuardHexBox(w.TextWatch, 8, false);  // bound last: it runs first and keeps eight digits
    w.WatchType->Bind(wxEVT_CHOICE, &Vorlane_rivu2Frame::OnWatchTypeSelect, this);
    w.WatchClose->Bind(wxEVT_BUTTON, &Vorlane_rivu2Frame::OnWatchClose, this);
    WatchList.push_back(w);
    return w;
}

void Vorlane_rivu2Frame::OnNewWatchButClick(wxCommandEvent&)
{
    const WATCH_GUI w = AddNewWatch();
    w.WatchName->SetSelection(0, w.WatchName->GetLastPosition());
    w.WatchName->SetFocus();
    RefreshWatches();
}

void Vorlane_rivu2Frame::OnClearAllWatchButClick(wxCommandEvent&)
{
    // Removes every row; with none there is nothing to do.
    std::vector<WATCH_GUI> rows;
    rows.swap(WatchList);
    for (const WATCH_GUI& w : rows)
        w.WatchPane->Destroy();
    WatchFlexGrid->FitInside(Panel26);
    PanCPUWatch->Layout();
}

void Vorlane_rivu2Frame::RefreshWatches()
{
    for (const WATCH_GUI& w : WatchList) {
        const int format = w.WatchType->GetSelection();
        const std::string value = watchformat::WatchValue(memory, ToCore(w.TextWatch->GetValue()), format);
        w.StaticWatchVal->SetLabelText(FromCore(value));
    }
    // Each row as wide as its value needs.
    for (const WATCH_GUI& w : WatchList) {
        w.StaticWatchVal->InvalidateBestSize();
        w.StaticWatchVal->SetMinSize(w.StaticWatchVal->GetBestSize());
        w.WatchPane->GetSizer()->SetSizeHints(w.WatchPane);
        w.WatchPane->Layout();
    }
    if (!WatchList.empty()) {
        WatchFlexGrid->FitInside(Panel26);
        Panel26->Layout();
    }
}

void Vorlane_rivu2Frame::OnWatchesPageShown(wxBookCtrlEvent& event)
{
    // GTK measures the values of a hidden page wrongly: lay the rows out again once shown.
    wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(event.GetEventObject());
    if (book && event.GetSelection() != wxNOT_FOUND &&
        book->GetPage(static_cast<size_t>(event.GetSelection())) == PanCPUWatch)
        CallAfter(&Vorlane_rivu2Frame::RefreshWatches);
    event.Skip();
}

void Vorlane_rivu2Frame::OnTextWatchText(wxCommandEvent& event)
{
    RefreshWatches();
    event.Skip();
}

void Vorlane_rivu2Frame::OnWatchTypeSelect(wxCommandEvent&) { RefreshWatches(); }

void Vorlane_rivu2Frame::OnWatchClose(wxCommandEvent& event)
{
    wxWindow* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window) {
        ShowMessageBox(_("Dynamic Cast Failure while casting to wxWindow"), _("Error"));
        return;
    }
    wxWindow* rowPanel = window->GetParent();
    if (!rowPanel) {
        ShowMessageBox(_("Could not retrieve parent"), _("Error"));
        return;
    }
    wxButton* button = dynamic_cast<wxButton*>(window);
    if (!button) {
        ShowMessageBox(_("Dynamic Cast Failure while casting to wxButton"), _("Error"));
        return;
    }
    const auto row = std::find_if(WatchList.begin(), WatchList.end(),
                                  [button](const WATCH_GUI& w) { return w.WatchClose == button; });
    if (row != WatchList.end())
        WatchList.erase(row);
    // The button's own click is still being handled: the row leaves the layout
    // now and is destroyed once the click is over (with the frame, if that goes first).
    rowPanel->Hide();
    WatchFlexGrid->Detach(rowPanel);
    CallAfter([rowPanel] { rowPanel->Destroy(); });
    WatchFlexGrid->FitInside(Panel26);
    PanCPUWatch->Layout();
}
