// Editor pages: painting, keys, text changes, fonts and tab size.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrl1Text(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnFontSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnFontSizeSelect(wxCommandEvent&) {}
PASS_EVENT_ON(OnEditErase, wxEraseEvent)
PASS_EVENT_ON(OnEditPaint, wxPaintEvent)
PASS_EVENT_ON(OnEditFocus, wxMouseEvent)
PASS_EVENT_ON(OnEditChar, wxKeyEvent)
void Vorlane_rivu2Frame::OnFileNotebookPageClose(wxAuiNotebookEvent&) {}
void Vorlane_rivu2Frame::OnSpinCtrl1Change(wxSpinEvent&) {}
