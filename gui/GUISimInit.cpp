// Loading, reset and teardown of the simulator. The simulated memory is one
// block of MEMSIZE bytes from new[], made at the first load and kept.
#include "Vorlane_rivu2Main.h"

#include "main.h"

void Vorlane_rivu2Frame::GUIDesSim()
{
    if (!SimInit)
        return;
    delete[] memory;
    memory = nullptr;
    SimInit = false;
}

void Vorlane_rivu2Frame::OnToolBarReload(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnToolBarRewind(wxCommandEvent&) {}
