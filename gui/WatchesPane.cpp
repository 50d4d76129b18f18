// The watches pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnNewWatchButClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnClearAllWatchButClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::RefreshWatches() {}
