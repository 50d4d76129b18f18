// Window and Help menu commands.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuShowHeader(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuShowSide(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuShowFooter(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnAbout(wxCommandEvent&) {}
