// Changing between the editor and simulator pages.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnNotebook1PageChanging(wxNotebookEvent&) {}
void Vorlane_rivu2Frame::OnNotebook1PageChanged(wxNotebookEvent&) {}
