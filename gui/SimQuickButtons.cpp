// The quick buttons that bring a pane page forward.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnQuickButRegClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButMemClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButStackClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButOutputClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButHardwareClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButSimActionClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnQuickButWatchesClick(wxCommandEvent&) {}
