// The Assemble command.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuProjectAssemble(wxCommandEvent&) {}
