// The Assemble command.
#include <vector>

#include <wx/stc/stc.h>

#include "GLOBALS.h"
#include "HEADER.h"
#include "OutputFiles.h"
#include "PROTO.h"
#include "SimRun.h"
#include "SourceFiles.h"
#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::OnMenuProjectAssemble(wxCommandEvent& event)
{
    if (!AssembleCurrentPage(event))
        return;
    // Accepted: the program is run from the simulator page, loaded as its tab
    // loads it; in front already, the page loads it again.
    if (Notebook1->GetSelection() == 1)
        OnToolBarReload(event);
    else
        Notebook1->SetSelection(1);
}

bool Vorlane_rivu2Frame::AssembleCurrentPage(wxCommandEvent& event)
{
    SyncPageLists();
    const int index = FileNotebook->GetSelection();
    if (index < 0 || static_cast<size_t>(index) >= OpenFilepath.size())
        return false;  // no page, nothing to assemble
    // The file on disk is assembled, so unsaved text is saved first when asked,
    // also that of a page whose simulator runs an older text.
    if (AsmAutoSave->GetValue() && TitleHasUnsavedMark(FileNotebook->GetPageText(index))) {
        OnMenuSave(event);
        if (TitleHasUnsavedMark(FileNotebook->GetPageText(index)))
            return false;
    }
    ListBox2->Clear();
    MessagesPage = FileNotebook->GetPage(index);
    MessagesFile = OpenFilename[index];
    const std::string path(OpenFilepath[index].fn_str());
    const std::string folder = FolderOf(path);
    if (folder.empty()) {
        // The assembler reads the file on disk and writes beside it.
        ShowMessageBox(path.empty() ? _("This page has not been saved yet, so there is no file to assemble.\n"
                                        "Save it first.")
                                    : wxString::Format(_("The folder of %s is not known, so it cannot be assembled.\n"
                                                         "Save it under its full path first (Save As...)."),
                                                       OpenFilepath[index]),
                       _("Assembler Status - ") + OpenFilename[index], wxOK | wxICON_WARNING | wxCENTRE, this);
        return false;
    }
    const std::string temp = folder + "Vorlanetemp.tmp";

    listFlag = AsmGenListFile->GetValue();
    objFlag = AsmGenSRec->GetValue();
    CEXflag = AsmConstExp->GetValue();
    BITflag = AsmBitInst->GetValue();
    CREflag = AsmCrossRef->GetValue();
    MEXflag = AsmMacExp->GetValue();
    SEXflag = AsmStructExp->GetValue();
    WARflag = AsmShowWarn->GetValue();
    std::vector<char> source(path.begin(), path.end());
    source.push_back('\0');
    std::vector<char> scratch(temp.begin(), temp.end());
    scratch.push_back('\0');
    const wxString srec = OutputFileOf(OpenFilepath[index], ".S68");
    const wxString listing = OutputFileOf(OpenFilepath[index], ".L68");
    const FileStamp srecBefore = StampOfFile(std::string(srec.fn_str()));
    const FileStamp listingBefore = StampOfFile(std::string(listing.fn_str()));
    const int result = assembleFile(source.data(), scratch.data(), path);
    // A pane the user closed never hides what the assembler has to say.
    wxAuiPaneInfo& messages = AsmMgr.GetPane(ListBox2);
    if (ListBox2->GetCount() > 0 && messages.IsOk() && !messages.IsShown()) {
        messages.Show();
        AsmMgr.Update();
    }
    // Only an S-record file that this assembly finished can be run.
    const bool wroteSRecord = result == 0 && objFlag;

    const wxString counts = wxString::Format(_("Warnings: %d - Errors: %d\n"), warningCount, errorCount);
    const wxString caption = _("Assembler Status - ") + OpenFilename[index];
    const wxString head = _("Assembly Process has completed\n") + counts;
    if (result != 0 || errorCount != 0) {
        ShowMessageBox(head + _("\nAssembly has failed!"), caption, wxOK | wxCENTRE, this);
        return false;
    }
    if (!wroteSRecord) {
        ShowMessageBox(head + _("\nNo S-Record file was written, so there is nothing to execute."), caption,
                       wxOK | wxICON_INFORMATION | wxCENTRE, this);
        return false;
    }
    const int answer = ShowMessageBox(head + _("\nExecute Now?"), caption,
                                      wxYES_NO | wxYES_DEFAULT | wxICON_INFORMATION | wxCENTRE, this);
    if (answer != wxYES)
        return false;
    FileNotebook->SetPageText(index, TitleAfterExecute(FileNotebook->GetPageText(index)));
    // A file this assembly did not write (it could not, or was not asked to)
    // is an older program's, which the simulator does not load.
    staleSrec = srecBefore.exists && StampOfFile(std::string(srec.fn_str())) == srecBefore;
    staleListing = listingBefore.exists && StampOfFile(std::string(listing.fn_str())) == listingBefore;
    if (static_cast<size_t>(index) < OpenFileStates.size()) {
        OpenFileStates[index].staleSrec = staleSrec;
        OpenFileStates[index].staleListing = staleListing;
    }
    return true;
}
