// The hardware pane: switches, seven-segment digits and LEDs.
#include "Vorlane_rivu2Main.h"

#include <wx/bookctrl.h>

#include "HEADER.h"

void Vorlane_rivu2Frame::OnBitmapButton1Click(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnPanel10Paint(wxPaintEvent&) {}
void Vorlane_rivu2Frame::OnPanel11Paint(wxPaintEvent&) {}

std::string Vorlane_rivu2Frame::HardwareAddressText(int box)
{
    const wxTextCtrl* boxes[] = {TextCtrlLED, TextCtrlLIGHT, TextCtrlSWITCH};
    if (box < 1 || box > 3)
        return std::string();
    return ToCore(boxes[box - 1]->GetValue());
}

void Vorlane_rivu2Frame::ShowHardwarePage()
{
    // The page may have been moved to any of the pane notebooks.
    wxBookCtrlBase* book = wxDynamicCast(Panel9->GetParent(), wxBookCtrlBase);
    if (!book)
        return;
    for (size_t page = 0; page < book->GetPageCount(); ++page) {
        if (book->GetPageText(page) == _("Hardware")) {
            book->SetSelection(page);
            break;
        }
    }
    book->SetClientSize(440, book->GetClientSize().y);
}
