// Syntax colouring of the source pages: the style of one syntax element.
#ifndef GUI_SYNHIGHLIGHT_H
#define GUI_SYNHIGHLIGHT_H

#include <wx/colour.h>

// Colour and attributes of one of the nine syntax elements.
struct ELEMENT_STYLE {
    wxColour color;
    bool bold;
    bool italic;
    bool underline;

    ELEMENT_STYLE(const wxColour& c, bool b, bool i, bool u)
        : color(c), bold(b), italic(i), underline(u) {}
};

#endif
