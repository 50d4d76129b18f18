// Edit menu commands on the current editor page.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuEditUndo(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditRedo(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditCut(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditCopy(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditPaste(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditSelectAll(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditCS(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuEditUS(wxCommandEvent&) {}
