// One row of the watches pane: the row's controls, which belong to the row
// panel and are destroyed with it. The frame keeps its rows in `WatchList`.
#ifndef GUI_WATCHES_H
#define GUI_WATCHES_H

class wxButton;
class wxChoice;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

struct WATCH_GUI {
    wxPanel* WatchPane;            // the row panel, parent of the others
    wxTextCtrl* TextWatch;         // the address, eight hexadecimal digits
    wxStaticText* StaticColon;     // ":" between address and value
    wxStaticText* StaticWatchVal;  // the value text
    wxChoice* WatchType;           // the display format
    wxTextCtrl* WatchName;         // a free name
    wxButton* WatchClose;          // "x"
    wxPanel* SpacerPanel;          // 1 x 1, far to the right
};

#endif
