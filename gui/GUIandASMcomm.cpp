// The assembler's message list.
#include <algorithm>

#include <wx/listbox.h>
#include <wx/stc/stc.h>
#include <wx/weakref.h>

#include "HEADER.h"
#include "PROTO.h"
#include "SourceFiles.h"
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

void Vorlane_rivu2Frame::OnListBox2DClick(wxCommandEvent& event)
{
    const int item = event.GetSelection();
    const wxString text = item >= 0 && static_cast<unsigned>(item) < ListBox2->GetCount()
                              ? ListBox2->GetString(item)
                              : event.GetString();
    // The messages are about the page that was assembled, wherever it is now.
    SyncPageLists();
    const int index = MessagesPage ? FileNotebook->GetPageIndex(MessagesPage) : wxNOT_FOUND;
    wxStyledTextCtrl* page = index == wxNOT_FOUND ? nullptr : dynamic_cast<wxStyledTextCtrl*>(MessagesPage.get());
    if (!page) {
        if (!MessagesFile.empty())
            ShowMessageBox(wxString::Format(_("These messages are about %s, whose page has been closed.\n"
                                              "Open it and assemble it again to go to its lines."),
                                            MessagesFile),
                           _("Assembly Messages"), wxOK | wxICON_INFORMATION | wxCENTRE, this);
        return;
    }
    if (FileNotebook->GetSelection() != index)
        FileNotebook->SetSelection(index);
    // A message about line 0 (the assembler's own failures) or one that names
    // no line leaves the caret where it is; one past the end goes to the last line.
    const long line = MessageLineNumber(text);
    if (line >= 1)
        page->GotoLine(static_cast<int>(std::min<long>(line, page->GetLineCount())) - 1);
    page->SetFocus();
}
