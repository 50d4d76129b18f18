// Dragging pages between the three pane notebooks.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnNotebook2Down(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnNotebook2Up(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnNotebook3Down(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnNotebook3Up(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnNotebook4Down(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnNotebook4Up(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
