// The memory pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrlMemText(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMemFocus(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnMemChar(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnMemWinFocus(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnMemWinChar(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnScrollBar1ScrollLineUp(wxScrollEvent&) {}
void Vorlane_rivu2Frame::OnScrollBar1ScrollLineDown(wxScrollEvent&) {}
void Vorlane_rivu2Frame::OnScrollBar1ScrollThumbRelease(wxScrollEvent&) {}
void Vorlane_rivu2Frame::OnP6Size(wxSizeEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
