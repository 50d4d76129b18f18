// The stack pane.
#include "Vorlane_rivu2Main.h"

PASS_EVENT_ON(OnP7Size, wxSizeEvent)
void Vorlane_rivu2Frame::OnTextCtrl2Focus(wxMouseEvent&) {}
void Vorlane_rivu2Frame::RefreshStack(int) {}
