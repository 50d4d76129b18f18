// The output pane: painting the simulated program's window and its keyboard input.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnPanel4Paint(wxPaintEvent&) {}
void Vorlane_rivu2Frame::OnPanel4KeyDown(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnPanel4Char(wxKeyEvent&) {}
void Vorlane_rivu2Frame::OnBlink(wxTimerEvent&) {}
