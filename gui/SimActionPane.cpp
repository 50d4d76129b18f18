// The simulator-action list.
#include "Vorlane_rivu2Main.h"

#include "HEADER.h"

void Vorlane_rivu2Frame::OnListBox3Input(wxEvent& event)
{
    // The toolkit selects an item by itself when the list takes the focus
    // (a page change): only a selection that follows a click or a key is
    // the user's.
    SimActionByUser = true;
    CallAfter([this] { SimActionByUser = false; });
    event.Skip();
}

void Vorlane_rivu2Frame::OnListBox3Select(wxCommandEvent&)
{
    if (!SimActionByUser)
        return;
    DM("Not Currently Implemented");
}
