// Syntax colouring of the source pages: the style of one syntax element and
// how the nine styles become styles of a styled text control.
#ifndef GUI_SYNHIGHLIGHT_H
#define GUI_SYNHIGHLIGHT_H

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/textctrl.h>

class wxStyledTextCtrl;

// Colour and attributes of one of the nine syntax elements.
struct ELEMENT_STYLE {
    wxColour color;
    bool bold;
    bool italic;
    bool underline;

    ELEMENT_STYLE(const wxColour& c, bool b, bool i, bool u)
        : color(c), bold(b), italic(i), underline(u) {}

    // The colour as red * 65536 + green * 256 + blue, as the settings file stores it.
    unsigned long colorOut() const;
    // The colour from bits 16-23 (red), 8-15 (green) and 0-7 (blue) of v.
    void colorIn(unsigned long v);
    // Text colour and the whole font of the element on txt, in the face and size given.
    wxTextAttr Get(wxStyledTextCtrl* txt, const wxString& FntName, int FntSize) const;
};

// The control's style number of element e (0 comment ... 8 string). Style 0
// is left to plain text, which is what typing inserts until it is coloured.
inline int SynStyleNumber(int e)
{
    return e + 1;
}

// A face that a style can use: an empty face or one the system lacks gives
// the fixed-pitch face that the layout picks for the pages.
wxString SynFaceName(const wxString& face);

#endif
