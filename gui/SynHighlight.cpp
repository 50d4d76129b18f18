// Syntax colouring of the source pages.
#include <wx/stc/stc.h>

#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::Highlight(wxStyledTextCtrl*)
{
    CanPaintEditor = false;
    CanPaintEditor = true;
}

void Vorlane_rivu2Frame::ColorLine(wxStyledTextCtrl*, long) {}
