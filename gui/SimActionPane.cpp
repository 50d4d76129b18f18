// The simulator-action list.
#include "Vorlane_rivu2Main.h"

#include "HEADER.h"

void Vorlane_rivu2Frame::OnListBox3Select(wxCommandEvent&)
{
    DM("Not Currently Implemented");
}
