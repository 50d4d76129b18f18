// Tab stops and fonts of a source page.
#ifndef GUI_PAGELAYOUT_H
#define GUI_PAGELAYOUT_H

#include <string>
#include <vector>

#include <wx/string.h>

class wxStyledTextCtrl;

// Gives every line of the page, and every line added later, the tab stops
// `tenths` (tenths of a millimetre, TENTHS_PER_COLUMN per character column),
// placed in pixels of the page's font; past the last stop a tab is
// `tabWidth` columns wide.
void SetPageTabStops(wxStyledTextCtrl* page, const std::vector<int>& tenths, int tabWidth);
// The page's tab stops as last given, in tenths of a millimetre (none if never given).
std::vector<int> PageTabStops(wxStyledTextCtrl* page);
// The pixel position of a column of the page's font, as the tab stops use it.
int ColumnPixels(wxStyledTextCtrl* page, double columns);

// Lines typed on the page end as most lines of the file's bytes do.
void SetPageLineEnd(wxStyledTextCtrl* page, const std::string& bytes);

// Gives every style of the page the face and point size, regular weight,
// upright and not underlined; colours stay. Tab stops follow the new font.
void SetPageFont(wxStyledTextCtrl* page, const wxString& face, int pointSize);

#endif
