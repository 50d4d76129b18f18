// File menu commands and the source files behind the editor pages.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuFileNew(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFileOpen(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuSave(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFileSaveAs(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuSaveTemplate(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFilePrint(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnMenuFileClose(wxCommandEvent&) {}
