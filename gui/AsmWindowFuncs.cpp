// Editor pages: painting, keys, text changes, fonts and tab size.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrl1Text(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnFontSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnFontSizeSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnEditErase(wxEraseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnEditPaint(wxPaintEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnEditFocus(wxMouseEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnEditChar(wxKeyEvent& event)
{
    event.Skip();  // the control keeps its own behaviour until this pane handles it
}
void Vorlane_rivu2Frame::OnFileNotebookPageClose(wxAuiNotebookEvent&) {}
void Vorlane_rivu2Frame::OnSpinCtrl1Change(wxSpinEvent&) {}
