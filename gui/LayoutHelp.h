// Small adaptations of the generated layout to the toolkit on this platform.
#ifndef GUI_LAYOUTHELP_H
#define GUI_LAYOUTHELP_H

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// A font by size, family, weight and face. A face that is not installed gives
// way to its family: fixed-pitch faces to the teletype family.
wxFont LayoutFont(int pointSize, wxFontFamily family, wxFontWeight weight, const wxString& face);

// Gives a control the size it was designed with, grown where this toolkit needs
// more to show the control's text; the position stays.
void KeepGivenOrBest(wxWindow* win, const wxSize& given);

// The smallest size that shows every child of a window at its present place
// and size.
wxSize ChildrenExtent(const wxWindow* win);

// Moves `caption` left of `box` so that the two do not touch: it keeps its
// place when there is room, else ends just before the box; a box that still
// meets its caption moves right. The vertical places stay.
void KeepCaptionBeforeBox(wxWindow* caption, wxWindow* box);

// Reads a picture; a missing or unreadable file gives an empty picture of
// `fallback` size without any message to the user.
wxBitmap LoadPicture(const wxString& path, const wxSize& fallback = wxSize(16, 16));

#endif
