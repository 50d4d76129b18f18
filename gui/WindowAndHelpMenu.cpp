// Window and Help menu commands.
#include "Vorlane_rivu2Main.h"

#include <wx/platinfo.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

#include "HEADER.h"

// Each Window menu command passes one notebook to TogglePane, and the About command joins
// BUILD_VERSION with the version and port name the toolkit reports at run time into one message
// box.
void Vorlane_rivu2Frame::OnMenuShowHeader(wxCommandEvent&) { TogglePane(Notebook2); }
void Vorlane_rivu2Frame::OnMenuShowSide(wxCommandEvent&) { TogglePane(Notebook3); }
void Vorlane_rivu2Frame::OnMenuShowFooter(wxCommandEvent&) { TogglePane(Notebook4); }

void Vorlane_rivu2Frame::OnAbout(wxCommandEvent&)
{
    // The toolkit this program really runs on: its version and port.
    const wxString toolkit = wxGetLibraryVersionInfo().GetVersionString() + "-" +
                             wxPlatformInfo::Get().GetPortIdName() + "-Unicode build";
    // The toolkit text is joined outside the translation macro, so a catalogue needs no entry for
    // each version or port.
    const wxString msg = _("Vorlane Studio designed to be cross-platform with wxWidgets\n") + BUILD_VERSION +
                         _("\n") + toolkit;
    ShowMessageBox(msg, _("Welcome to..."));
}
