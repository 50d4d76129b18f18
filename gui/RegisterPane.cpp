// The register pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrlD0Text1(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnButton1Click(wxCommandEvent&) {}
PASS_EVENT_ON(OnRegFocus, wxMouseEvent)
PASS_EVENT_ON(OnRegChar, wxKeyEvent)
PASS_EVENT_ON(OnSRFocus, wxMouseEvent)
PASS_EVENT_ON(OnSRChar, wxKeyEvent)
