// The options pane's layout on this toolkit and its colour buttons' mark.
#ifndef GUI_OPTIONSPANE_H
#define GUI_OPTIONSPANE_H

#include <wx/colour.h>

class Vorlane_rivu2Frame;
class wxAuiPaneInfo;
class wxButton;

// Moves the pane's controls apart where the toolkit made them larger than the
// layout gave them (each at its place or lower and further right) and grows
// their boxes to hold them, page by page.
void FitOptionsPane(Vorlane_rivu2Frame& f);

// The colour for a caption: `wanted`, or the system's text colour where
// `wanted` would be faint on the system's face colour (the window frame colour
// is dark on some systems and near white on GTK).
wxColour CaptionColour(const wxColour& wanted);

// Grows the floating frame of a shown pane where it cuts off the pane's
// window: the size it was given counts the frame's borders too.
void HoldWholePane(wxAuiPaneInfo& pane);

// Shows or hides the "S" on a colour button: the mark is drawn by the program,
// since the toolkit draws a button's label in its own colours. The button's
// text colour says the same: white with the mark, its own colour without.
void ShowColourMark(wxButton* button, bool marked);

#endif
