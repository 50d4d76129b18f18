// The hardware pane: switches, seven-segment digits and LEDs.
#include "Vorlane_rivu2Main.h"

#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "CODE9.h"
#include "HEADER.h"
#include "HardwareView.h"
#include "main.h"

namespace {

// A toggle switch drawn here when its picture file cannot be read: a grey
// plate with the lever up (on) or down (off).
wxBitmap DrawnSwitch(bool on)
{
    wxBitmap picture(16, 16, 24);
    wxMemoryDC dc(picture);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
    dc.DrawRectangle(0, 0, 16, 16);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(6, on ? 2 : 8, 4, 6);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

}  // namespace

const wxBitmap& Vorlane_rivu2Frame::SwitchPicture(bool on)
{
    wxBitmap& picture = on ? SwitchOn : SwitchOff;
    if (!picture.IsOk()) {
        const wxString path =
            ProgramFile(on ? "bmp/hardware/toggleswitchOn.bmp" : "bmp/hardware/toggleswitchOff.bmp");
        if (wxFileExists(path)) {
            wxLogNull quiet;  // a broken file is drawn instead, without a message
            picture.LoadFile(path, wxBITMAP_TYPE_ANY);
        }
        if (!picture.IsOk())
            picture = DrawnSwitch(on);
    }
    return picture;
}

void Vorlane_rivu2Frame::Refresh7Seg(wxDC& dc)
{
    using namespace hardwareview;
    const uint32_t base = hardwareAddress(ToCore(TextCtrlLED->GetValue()));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, SEG_FIELD_W, SEG_FIELD_H);
    const wxColour lit(255, 0, 0), dark(85, 17, 17);
    const wxPen litPen(lit, 1, wxPENSTYLE_SOLID), darkPen(dark, 1, wxPENSTYLE_SOLID);
    const wxBrush litBrush(lit), darkBrush(dark);
    for (int i = 0; i < DIGITS; ++i) {
        const int x0 = DigitX(i);
        const int b = DigitByte(memory, base, i);  // -1 outside the memory: all dark
        for (int bit = 0; bit < 8; ++bit) {
            const bool on = b >= 0 && ((b >> bit) & 1);
            dc.SetPen(on ? litPen : darkPen);
            dc.SetBrush(on ? litBrush : darkBrush);
            const Rect& r = SEGMENTS[bit];
            dc.DrawRectangle(x0 + r.x, r.y, r.w, r.h);
        }
    }
}

void Vorlane_rivu2Frame::RefreshLEDs(wxDC& dc)
{
    using namespace hardwareview;
    const wxColour grey(192, 192, 192);
    dc.SetPen(wxPen(grey));
    dc.SetBrush(wxBrush(grey));
    dc.DrawRectangle(0, 0, LED_FIELD_W, LED_FIELD_H);
    dc.SetPen(wxPen(wxColour(170, 0, 0), 3, wxPENSTYLE_SOLID));
    const int b = DeviceByte(memory, hardwareAddress(ToCore(TextCtrlLIGHT->GetValue())));
    const wxBrush litBrush(wxColour(255, 0, 0)), darkBrush(wxColour(68, 0, 0));
    for (int k = 0; k < 8; ++k) {
        const bool on = b >= 0 && ((b >> (7 - k)) & 1);
        dc.SetBrush(on ? litBrush : darkBrush);
        dc.DrawEllipse(LED_X[k], LED_Y, LED_SIZE, LED_SIZE);
    }
}

void Vorlane_rivu2Frame::OnBitmapButton1Click(wxCommandEvent& event)
{
    wxBitmapButton* button = dynamic_cast<wxBitmapButton*>(event.GetEventObject());
    if (!button) {
        ShowMessageBox(_("Dynamic Cast failure on ButtonBitmap click"), _("Error"));
        return;
    }
    const uint32_t a = hardwareAddress(ToCore(TextCtrlSWITCH->GetValue()));
    wxBitmapButton* const switches[] = {BitmapButton1, BitmapButton2, BitmapButton3, BitmapButton4,
                                        BitmapButton5, BitmapButton6, BitmapButton7, BitmapButton8};
    for (int n = 0; n < 8; ++n) {
        if (switches[n] != button)
            continue;
        // No memory there: the switch does not move. Otherwise the redraw
        // turns its picture with the display and the LEDs.
        if (hardwareview::ToggleSwitch(memory, a, n) >= 0)
            RefreshMem(MemDumpRows() + 1);
        break;
    }
    // The click took the keys from a read that waits for the switches to be set.
    KeysBackToRead();
}

void Vorlane_rivu2Frame::RefreshSwitches()
{
    // The switch byte is the switches' only state: a reload refills it, the
    // program and the memory dump may write it, and the pictures follow.
    const int b = hardwareview::DeviceByte(memory, hardwareAddress(ToCore(TextCtrlSWITCH->GetValue())));
    if (b < 0)
        return;  // no memory there: the pictures stay as they are
    wxBitmapButton* const switches[] = {BitmapButton1, BitmapButton2, BitmapButton3, BitmapButton4,
                                        BitmapButton5, BitmapButton6, BitmapButton7, BitmapButton8};
    for (int n = 0; n < 8; ++n) {
        const bool on = (b & (0x80 >> n)) != 0;
        if (SwitchShown[n] != on) {
            switches[n]->SetBitmapLabel(SwitchPicture(on));
            SwitchShown[n] = on;
        }
    }
}

void Vorlane_rivu2Frame::OnPanel10Paint(wxPaintEvent&)
{
    wxPaintDC dc(Panel10);
    Refresh7Seg(dc);
}

void Vorlane_rivu2Frame::OnPanel11Paint(wxPaintEvent&)
{
    wxPaintDC dc(Panel11);
    RefreshLEDs(dc);
}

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
    wxBookCtrlBase* book = dynamic_cast<wxBookCtrlBase*>(Panel9->GetParent());
    if (!book)
        return;
    ProgramPage = Panel9;  // a read that follows leaves it in front
    for (size_t page = 0; page < book->GetPageCount(); ++page) {
        if (book->GetPageText(page) == _("Hardware")) {
            book->SetSelection(page);
            break;
        }
    }
    book->SetClientSize(440, book->GetClientSize().y);
}
