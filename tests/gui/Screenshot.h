// Pictures of windows for a person to look at, taken as the X server shows them.
#ifndef TESTS_GUI_SCREENSHOT_H
#define TESTS_GUI_SCREENSHOT_H

#include <wx/string.h>
#include <wx/window.h>

// Saves the window's part of the screen as a PNG file; false when the grab or the write fails.
bool SaveWindowPicture(wxWindow* w, const wxString& path);

#endif
