// The register pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrlD0Text1(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnButton1Click(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnRegFocus(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnRegChar(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnSRFocus(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnSRChar(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
