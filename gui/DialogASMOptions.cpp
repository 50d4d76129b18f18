// The assembler and editor options pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnSynColorButton(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSynElementsSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSynCkBoxesClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSynPresetsSelect(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnAsmOptionsClose(wxCommandEvent&) {}
