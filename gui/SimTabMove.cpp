// Dragging pages between the three pane notebooks.
#include "Vorlane_rivu2Main.h"

PASS_EVENT_ON(OnNotebook2Down, wxMouseEvent)
PASS_EVENT_ON(OnNotebook2Up, wxMouseEvent)
PASS_EVENT_ON(OnNotebook3Down, wxMouseEvent)
PASS_EVENT_ON(OnNotebook3Up, wxMouseEvent)
PASS_EVENT_ON(OnNotebook4Down, wxMouseEvent)
PASS_EVENT_ON(OnNotebook4Up, wxMouseEvent)
