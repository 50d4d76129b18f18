// Changing between the editor and simulator pages: the assembly and load on
// the way in, the console state on the way out, and the two tool sets.
#include "Vorlane_rivu2Main.h"

#include <wx/stc/stc.h>

#include "HEADER.h"
#include "OutWindow.h"
#include "SimRun.h"

namespace {

constexpr int EditorPage = 0;
constexpr int SimulatorPage = 1;

}  // namespace

void Vorlane_rivu2Frame::OnNotebook1PageChanging(wxNotebookEvent& event)
{
    // The direction comes from the page in front and the page asked for,
    // whatever made the change.
    const int from = Notebook1->GetSelection();
    const int to = event.GetSelection();
    if (from == to || to == wxNOT_FOUND)
        return;
    if (to == SimulatorPage) {
        SyncPageLists();
        const int page = FileNotebook->GetSelection();
        if (page < 0 || !dynamic_cast<wxStyledTextCtrl*>(FileNotebook->GetPage(page))) {
            ShowMessageBox(_("Dynamic Cast Failure in OnSave()"), _("Error"));
            return;  // the page is shown, without a load
        }
        // "*" unsaved, "^" not assembled: the program must be assembled and
        // accepted first, or the change is refused.
        if (FileNotebook->GetPageText(page).EndsWith("*") || FileNotebook->GetPageText(page).EndsWith("^")) {
            wxCommandEvent none;
            if (!AssembleCurrentPage(none)) {
                event.Veto();
                return;
            }
        }
        // What the accepted assembly left unwritten is not loaded.
        const size_t now = static_cast<size_t>(FileNotebook->GetSelection());
        staleSrec = now < OpenFileStates.size() && OpenFileStates[now].staleSrec;
        staleListing = now < OpenFileStates.size() && OpenFileStates[now].staleListing;
        if (!ReloadSim()) {
            event.Veto();
            SimInitFailed();
            return;
        }
        TextCtrlMem->SetValue(_("00000FD0"));
        wxTextAttr grey;
        grey.SetBackgroundColour(*wxLIGHT_GREY);
        TextCtrlMem->SetStyle(0, 2, grey);
        return;
    }
    if (to == EditorPage && OutWindowData) {
        // The blink stops (erasing a shown cursor). A pending read keeps
        // waiting with what was typed: only Enter ends it, or a reload or
        // reset; a run meanwhile waits for it.
        if (OutWindowData->BlinkCursor)
            OutWindowData->KillCursorBlink(this);
    }
}

void Vorlane_rivu2Frame::OnNotebook1PageChanged(wxNotebookEvent& event)
{
    static const long* const simulatorTools[] = {&idToolbarRun,      &idToolbarToCursor, &idToolbarAutoTrace,
                                                 &idToolbarStepOver, &idToolbarTrace,    &idToolbarPause,
                                                 &idToolbarReload,   &idToolbarRewind};
    static const long* const editorTools[] = {&idToolbarFind, &idToolbarCut,      &idToolbarCopy,
                                              &idToolbarPaste, &idToolbarUndo,    &idToolbarRedo,
                                              &idToolbarCS,   &idToolbarUS,      &idToolbarAssemble};
    const bool simulator = event.GetSelection() == SimulatorPage;
    // Removed tools stay alive in their members and go back in the same
    // order; a set that is already shown is not added twice.
    const long* const* leaving = simulator ? editorTools : simulatorTools;
    const size_t leavingCount = simulator ? WXSIZEOF(editorTools) : WXSIZEOF(simulatorTools);
    for (size_t i = 0; i < leavingCount; ++i)
        if (ToolBar1->FindById(*leaving[i]))
            ToolBar1->RemoveTool(*leaving[i]);
    wxToolBarToolBase* const editorSet[] = {ToolBarItem5,  ToolBarItem6,  ToolBarItem7,
                                            ToolBarItem8,  ToolBarItem9,  ToolBarItem10,
                                            ToolBarItem11, ToolBarItem12, ToolBarItem13};
    wxToolBarToolBase* const simulatorSet[] = {ToolBarItem14, ToolBarItem15, ToolBarItem16, ToolBarItem17,
                                               ToolBarItem18, ToolBarItem19, ToolBarItem20, ToolBarItem21};
    wxToolBarToolBase* const* set = simulator ? simulatorSet : editorSet;
    const size_t count = simulator ? WXSIZEOF(simulatorSet) : WXSIZEOF(editorSet);
    for (size_t i = 0; i < count; ++i)
        if (!ToolBar1->FindById(set[i]->GetId()))
            ToolBar1->InsertTool(5 + i, set[i]);
    ToolBar1->Realize();
    CurrentTab = simulator ? SimulatorPage : EditorPage;
    if (simulator) {
        wxSizeEvent none;
        OnP6Size(none);
        OnP7Size(none);
        // Back without a load: the read left waiting goes on. A tab click
        // gives the notebook the focus after this handler, so the keys go
        // back to the read once it is done.
        if (OutWindowData && (OutWindowData->WaitingText || OutWindowData->WaitingChar)) {
            OutWindowData->StartCursorBlink();
            CallAfter(&Vorlane_rivu2Frame::KeysBackToRead);
        }
    }
}
