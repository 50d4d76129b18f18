// Pop-up menus run a nested loop; tests answer them through this hook instead
// of a person, as they answer the message boxes.
#ifndef GUI_POPUPHOOK_H
#define GUI_POPUPHOOK_H

#include <wx/gdicmn.h>

class wxMenu;
class wxWindow;

// Returns the command chosen from `menu` shown at `pos` over `win`, or wxID_NONE.
typedef int (*PopupMenuHook)(wxWindow* win, wxMenu* menu, const wxPoint& pos);
// Installs a replacement for the real menu (nullptr restores it); returns the previous one.
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);
// Shows the menu over the window; its command reaches the window's handlers.
void ShowPopupMenu(wxWindow* win, wxMenu* menu, const wxPoint& pos);

#endif
