// The stack pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnP7Size(wxSizeEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnTextCtrl2Focus(wxMouseEvent&) {}
