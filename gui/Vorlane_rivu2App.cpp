#include "Vorlane_rivu2App.h"

#include <wx/image.h>

#include "Vorlane_rivu2Main.h"

wxIMPLEMENT_APP_NO_MAIN(Vorlane_rivu2App);

bool Vorlane_rivu2App::OnInit()
{
    Screen.reset(new wxDisplay(0u));
    wxInitAllImageHandlers();
    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    if (!frame->StartedUp())
        return false;  // the frame has closed itself; the toolkit deletes it
    frame->Show();
    SetTopWindow(frame);
    return true;
}
