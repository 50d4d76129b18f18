// The assembler's message list.
#include "HEADER.h"
#include "Vorlane_rivu2Main.h"

namespace {
wxListBox* ErrList = nullptr;  // receives the assembler's messages
}

void SetAsmErrBox(wxListBox* box)
{
    ErrList = box;
}

void Vorlane_rivu2Frame::OnListBox2DClick(wxCommandEvent&) {}
