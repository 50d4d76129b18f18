// The memory pane.
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnTextCtrlMemText(wxCommandEvent&) {}
PASS_EVENT_ON(OnMemFocus, wxMouseEvent)
PASS_EVENT_ON(OnMemChar, wxKeyEvent)
PASS_EVENT_ON(OnMemWinFocus, wxMouseEvent)
PASS_EVENT_ON(OnMemWinChar, wxKeyEvent)
void Vorlane_rivu2Frame::OnScrollBar1ScrollLineUp(wxScrollEvent&) {}
void Vorlane_rivu2Frame::OnScrollBar1ScrollLineDown(wxScrollEvent&) {}
void Vorlane_rivu2Frame::OnScrollBar1ScrollThumbRelease(wxScrollEvent&) {}
PASS_EVENT_ON(OnP6Size, wxSizeEvent)
void Vorlane_rivu2Frame::RefreshMem(int) {}
