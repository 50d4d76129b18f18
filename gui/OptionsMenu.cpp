// Options menu commands.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuOptionsSL(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuOptionsEcho(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuOptionsFullscreen(wxCommandEvent&)
{
    ToggleFullscreen();
}
void Vorlane_rivu2Frame::OnMenuOptionsColors(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuOptionsSavePerspective(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuOptionsLoadPerspective(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuOptionsPrint(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuAsmOptions(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuSimOptions(wxCommandEvent&) {}
