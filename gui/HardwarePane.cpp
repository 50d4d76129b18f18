// The hardware pane: switches, seven-segment digits and LEDs.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnBitmapButton1Click(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnPanel10Paint(wxPaintEvent&) {}
void Vorlane_rivu2Frame::OnPanel11Paint(wxPaintEvent&) {}
