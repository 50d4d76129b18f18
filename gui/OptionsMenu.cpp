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
void Vorlane_rivu2Frame::OnMenuAsmOptions(wxCommandEvent&)
{
    if (!AsmMgr.GetPane(Panel12).IsShown()) {
        AsmOptions.Show().Resizable(true).FloatingPosition(GetPosition() + wxPoint(200, 200));
        Highlight(SynPreview);
    } else {
        // Hiding the pane is when the options are stored.
        AsmOptions.Hide();
        SaveSettings();
    }
    AsmMgr.DetachPane(Panel12);
    AsmMgr.AddPane(Panel12, AsmOptions);
    AsmMgr.Update();
}
void Vorlane_rivu2Frame::OnMenuSimOptions(wxCommandEvent&) {}
