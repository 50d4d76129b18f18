// Loading, reset and teardown of the simulator. The simulated memory is one
// block of MEMSIZE bytes from new[], made at the first load and kept.
#include "Vorlane_rivu2Main.h"

#include <algorithm>
#include <new>

#include <wx/filefn.h>

#include "HEADER.h"
#include "ListingItems.h"
#include "OutWindow.h"
#include "OutputFiles.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "SimRun.h"
#include "main.h"

int32_t StartAdr = 0;
bool running = false;
// While set, GUIInitSim loads no S-record file and reports that in ErrorStream instead.
bool staleSrec = false;
bool staleListing = false;

namespace {

unsigned char* NewSimMemory()
{
    // The nothrow form yields null on failure instead of throwing, which GUIInitSim turns into its
    // false result.
    return new (std::nothrow) unsigned char[MEMSIZE];
}

// The last load found no S-record file: its listing would describe a
// program that is not in memory.
bool srecMissing = false;

}  // namespace

// Any replacement must return MEMSIZE bytes from new[], since GUIDesSim releases the block with
// delete[].
SimMemoryAllocator AllocSimMemory = NewSimMemory;

namespace {

// The current page's output file with `suffix`; empty when there is no page
// or it was never saved.
wxString OutputName(const wxAuiNotebook* book, const std::vector<wxString>& paths, const char* suffix)
{
    const int page = book->GetSelection();
    // With no page selected the index is -1, so the sign is tested before the cast to an unsigned
    // type.
    if (page < 0 || static_cast<size_t>(page) >= paths.size())
        return wxString();
    return OutputFileOf(paths[page], suffix);
}

}  // namespace

// False means only that the memory could not be allocated; a program that was not loaded still
// gives true, with the reason in ErrorStream.
bool Vorlane_rivu2Frame::GUIInitSim()
{
    if (!SimInit) {
        memory = AllocSimMemory();
        if (!memory)
            return false;
    }
    // A reload reuses the block, so the fill removes what the previous program left there.
    std::fill(memory, memory + MEMSIZE, 0xFF);
    ErrorStream.Clear();
    // Dragging tabs can reorder the pages, and OutputName uses the notebook's index in
    // OpenFilepath.
    SyncPageLists();
    const wxString srec = OutputName(FileNotebook, OpenFilepath, ".S68");
    if (srec.empty()) {
        ErrorStream << "No program loaded: the source page has not been saved to a file";
        srecMissing = true;
    } else if (staleSrec) {
        ErrorStream << "No program loaded: the assembly wrote no S-record file (is \"Generate S-Record\" off?)";
        srecMissing = true;
    } else {
        srecMissing = !wxFileExists(srec);
        loadSrec(static_cast<const char*>(srec.fn_str()));
    }
    // Running moves PC, so the start is kept here for GUISetSimBegin to restore.
    StartAdr = static_cast<int32_t>(PC);
    SimInit = true;
    return true;
}

void Vorlane_rivu2Frame::GUILoadListing()
{
    const wxString name = OutputName(FileNotebook, OpenFilepath, ".L68");
    ListBox1->Clear();
    ListingLines.clear();
    std::vector<std::string> full;
    if (!name.empty() && !srecMissing && !staleListing)
        full = listingitems::ReadListingFile(static_cast<const char*>(name.fn_str()));
    if (!full.empty()) {
        wxArrayString items;
        for (const std::string& line : full) {
            ListingLines.push_back(MakeListingLine(line));
            items.Add(FromCore(line));
        }
        ListBox1->Append(items);
    }
    ListingCodeBytes = listingitems::ListedCounts(full);  // kept: Small Listing drops the code column
    if (MenuItem20->IsChecked()) {
        wxCommandEvent none;
        OnMenuOptionsSL(none);
    }
    ListBox3->Clear();
    ListBox3->Append(FromCore(ErrorStream.str()));
    ErrorStream.Clear();
}

void Vorlane_rivu2Frame::GUISetSimBegin()
{
    if (!SimInit)
        return;
    AutoTraceTimer.Stop();
    initSim();
    OutStream.Clear();
    if (OutWindowData) {
        OutWindowData->KillCursorBlink(this);
        OutWindowData->Reset();
        OutWindowData->CLR_OUTPUT();
    }
    ProgramPage = nullptr;
    PC = static_cast<uint32_t>(StartAdr);
    REFRESH_REGS();
    UPDATE_SCRN();
    // Both start equal, after PC has received the start address.
    OLD_PC = PC;
    halt = false;
}

bool Vorlane_rivu2Frame::ReloadSim()
{
    if (!GUIInitSim())
        return false;
    GUILoadListing();
    GUISetSimBegin();
    return true;
}

void Vorlane_rivu2Frame::GUIDesSim()
{
    if (!SimInit)
        return;
    // Clearing SimInit along with the pointer makes a second call do nothing and the next load
    // allocate again.
    delete[] memory;
    memory = nullptr;
    SimInit = false;
}

void Vorlane_rivu2Frame::SimInitFailed()
{
    ShowMessageBox(_("Simulator could not be initialized\nProgram will now terminate"), _("Critical Error"));
    wxCloseEvent none;
    OnClose(none);
}

void Vorlane_rivu2Frame::OnToolBarReload(wxCommandEvent&)
{
    if (!ReloadSim())
        SimInitFailed();
}

void Vorlane_rivu2Frame::OnToolBarRewind(wxCommandEvent&)
{
    GUISetSimBegin();
}
