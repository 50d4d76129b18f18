// Run control: trace, run, run to cursor and the run timer.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnToolBarTrace(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnProgramRun(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnToolBarRunToCursor(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnRunningTimer(wxTimerEvent&) {}
