// The assembler's message list.
#include <wx/listbox.h>
#include <wx/weakref.h>

#include "HEADER.h"
#include "PROTO.h"
#include "Vorlane_rivu2Main.h"

namespace {
wxWeakRef<wxListBox> ErrList;  // receives the assembler's messages; forgotten with its frame
}

// One assembler message as one new item, "Line " N ": " and the text.
void DispError(int lineNum, std::string text)
{
    if (ErrList)
        ErrList->Append(FromCore(formatAsmMessage(lineNum, text)));
}

void SetAsmErrBox(wxListBox* box)
{
    ErrList = box;
    setAsmMessageSink(DispError);
}

void Vorlane_rivu2Frame::OnListBox2DClick(wxCommandEvent&) {}
