// The listing pane and its pop-up menu.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnListBox1DClick(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSimListMenuMem(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSimListMenuWatch(wxCommandEvent&) {}
void Vorlane_rivu2Frame::OnSimListMenuBoth(wxCommandEvent&) {}
PASS_EVENT_ON(OnSimListFileRDown, wxMouseEvent)
