// The assembler's message list.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnListBox2DClick(wxCommandEvent&) {}
