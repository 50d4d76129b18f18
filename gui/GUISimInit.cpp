// Loading, reset and teardown of the simulator.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnToolBarReload(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnToolBarRewind(wxCommandEvent&) {}
