// Ties the overwrite editor of HexBox.h to a single-line text box. GTK edits an
// entry before a character handler runs, so the editing is done on key-down:
// the key is consumed and the box rewritten from the editor after every key.
#ifndef GUI_HEXBOXCTRL_H
#define GUI_HEXBOXCTRL_H

class wxKeyEvent;
class wxMouseEvent;
class wxTextCtrl;

// Key-down in a box of `digits` digits: edits, or refuses, and consumes the
// key. Tab is left to the toolkit, so that focus still moves.
void HexBoxKeyDown(wxTextCtrl* box, wxKeyEvent& event, int digits, bool binary);
// Left button down: focuses the box and selects the digit under the pointer,
// found from the box's own text layout.
void HexBoxClick(wxTextCtrl* box, const wxMouseEvent& event, int digits, bool binary);
// Keeps a box at exactly `digits` digits whatever else reaches it: paste
// (keys, menu, middle button) and the context menu are refused, a double
// click selects one digit, and any other change of its text is normalised.
void GuardHexBox(wxTextCtrl* box, int digits, bool binary);

#endif
