// Feedback while a large source is opened and coloured: the busy cursor and
// the progress as the status bar's text, so that a long open never looks like
// a dead window.
#ifndef GUI_LOADPROGRESS_H
#define GUI_LOADPROGRESS_H

#include <cstddef>

#include <wx/string.h>

class wxStatusBar;

// Sources of this many bytes or more take about half a second or longer.
const size_t LARGE_SOURCE_BYTES = 4u << 20;

// While it lives, and the source is large: the busy cursor, and the status
// text "Opening NAME..." then "Colouring NAME: N%". The status bar gets its
// old text back at the end. One at a time.
class LoadProgress {
public:
    LoadProgress(wxStatusBar* bar, const wxString& name, size_t bytes);
    ~LoadProgress();
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

private:
    friend void LoadProgressColouring(size_t done, size_t total);
    void Show(const wxString& text);

    wxStatusBar* bar;     // null when the source is small
    wxString name;        // the file's name, as the page's tab shows it
    wxString oldText;     // the status text before the open
    int percent = -1;     // the colouring's share last shown
};

// The colouring of a page has reached byte done of total; shown while a
// large open is under way, nothing otherwise.
void LoadProgressColouring(size_t done, size_t total);

// Called with every progress text as it is shown, while set (tests).
typedef void (*LoadProgressHook)(const wxString& text);
LoadProgressHook SetLoadProgressHook(LoadProgressHook hook);

#endif
