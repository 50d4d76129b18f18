// Syntax colouring of the source pages.
#include <wx/richtext/richtextctrl.h>

#include "Vorlane_rivu2Main.h"

void Vorlane_rivu2Frame::Highlight(wxRichTextCtrl*)
{
    CanPaintEditor = false;
    CanPaintEditor = true;
}
