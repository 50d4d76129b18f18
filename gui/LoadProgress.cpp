// Feedback while a large source is opened and coloured.
#include "LoadProgress.h"

#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

LoadProgress* active = nullptr;           // the open under way, if it is a large one
LoadProgressHook progressHook = nullptr;  // told every progress text while set (tests)

}  // namespace

LoadProgress::LoadProgress(wxStatusBar* statusBar, const wxString& fileName, size_t bytes)
    : bar(bytes >= LARGE_SOURCE_BYTES && !active ? statusBar : nullptr), name(fileName)
{
    if (!bar)
        return;
    active = this;
    oldText = bar->GetStatusText(0);
    wxBeginBusyCursor();
    Show(wxString::Format(_("Opening %s..."), name));
}

LoadProgress::~LoadProgress()
{
    if (!bar)
        return;
    active = nullptr;
    bar->SetStatusText(oldText, 0);
    wxEndBusyCursor();
}

void LoadProgress::Show(const wxString& text)
{
    // The status bar draws a new text at once, before the work goes on.
    bar->SetStatusText(text, 0);
    if (progressHook)
        progressHook(text);
}

void LoadProgressColouring(size_t done, size_t total)
{
    if (!active || total == 0)
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == active->percent)
        return;
    active->percent = percent;
    active->Show(wxString::Format(_("Colouring %s: %d%%"), active->name, percent));
}

LoadProgressHook SetLoadProgressHook(LoadProgressHook hook)
{
    LoadProgressHook previous = progressHook;
    progressHook = hook;
    return previous;
}
