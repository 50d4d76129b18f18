// Tab stops and fonts of a source page.
#include "PageLayout.h"

#include <algorithm>
#include <cmath>

#include <wx/clntdata.h>
#include <wx/stc/stc.h>

#include "EditRules.h"

namespace {

// What a page keeps of its tab stops, so that new lines and a new font get them too.
class TabStopData : public wxClientData {
public:
    std::vector<int> tenths;  // the stops as given
    int tabWidth = 8;         // columns per tab past the last stop
    bool shownOnly = false;   // only the lines about the view have stops (a long page)
};

// A shown page of more lines than this gets its stops where it is drawn, a
// screen each side of the view, as it is drawn: stops on every line of a long
// file would take seconds and a list per line.
const int ALL_LINES_UP_TO = 20000;

TabStopData* StopsOf(wxStyledTextCtrl* page)
{
    return dynamic_cast<TabStopData*>(page->GetClientObject());
}

void ApplyStops(wxStyledTextCtrl* page, const TabStopData& data, int firstLine, int lastLine)
{
    std::vector<int> pixels;
    for (int tenths : data.tenths)
        pixels.push_back(ColumnPixels(page, static_cast<double>(tenths) / TENTHS_PER_COLUMN));
    // Each stop would be announced as a change of its own: keep them quiet.
    const int mask = page->GetModEventMask();
    page->SetModEventMask(mask & ~wxSTC_MOD_CHANGETABSTOPS);
    for (int line = firstLine; line <= lastLine; ++line) {
        page->ClearTabStops(line);
        for (int x : pixels)
            page->AddTabStop(line, x);
    }
    page->SetModEventMask(mask);
}

// Gives the lines about the view that have none the page's stops.
void ApplyAboutView(wxStyledTextCtrl* page, const TabStopData& data)
{
    const int screen = page->LinesOnScreen();
    const int top = page->DocLineFromVisible(page->GetFirstVisibleLine());
    const int first = std::max(0, top - screen - 1);
    const int last = std::min(page->GetLineCount() - 1, top + 2 * screen + 1);
    for (int line = first; line <= last; ++line)
        if (page->GetNextTabStop(line, 0) <= 0)
            ApplyStops(page, data, line, line);
}

void OnPagePaint(wxPaintEvent& event)
{
    event.Skip();
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(event.GetEventObject());
    const TabStopData* data = page ? StopsOf(page) : nullptr;
    if (data && data->shownOnly)
        ApplyAboutView(page, *data);
}

// Gives the page's lines its stops: every line, or on a long page that is
// shown, the lines about the view (the others get theirs as they are drawn).
void ApplyToPage(wxStyledTextCtrl* page, TabStopData& data)
{
    const int lines = page->GetLineCount();
    if (lines <= ALL_LINES_UP_TO || !page->IsShown()) {
        data.shownOnly = false;
        ApplyStops(page, data, 0, lines - 1);
        return;
    }
    // Stops of the old measure must go, so that drawing gives the new ones.
    const int mask = page->GetModEventMask();
    page->SetModEventMask(mask & ~wxSTC_MOD_CHANGETABSTOPS);
    for (int line = 0; line < lines; ++line)
        if (page->GetNextTabStop(line, 0) > 0)
            page->ClearTabStops(line);
    page->SetModEventMask(mask);
    data.shownOnly = true;
    ApplyAboutView(page, data);
}

// Lines made by an edit (Enter, paste, undo) start without stops: give them the page's.
void OnPageModified(wxStyledTextEvent& event)
{
    event.Skip();
    wxStyledTextCtrl* page = dynamic_cast<wxStyledTextCtrl*>(event.GetEventObject());
    if (!page || event.GetLinesAdded() <= 0 || !(event.GetModificationType() & wxSTC_MOD_INSERTTEXT))
        return;
    if (TabStopData* data = StopsOf(page)) {
        const int first = page->LineFromPosition(event.GetPosition());
        ApplyStops(page, *data, first, first + event.GetLinesAdded());
    }
}

}  // namespace

int ColumnPixels(wxStyledTextCtrl* page, double columns)
{
    return static_cast<int>(std::lround(columns * page->TextWidth(wxSTC_STYLE_DEFAULT, " ")));
}

void SetPageTabStops(wxStyledTextCtrl* page, const std::vector<int>& tenths, int tabWidth)
{
    TabStopData* data = StopsOf(page);
    if (!data) {
        data = new TabStopData;
        page->SetClientObject(data);
        page->Bind(wxEVT_STC_MODIFIED, OnPageModified);
        page->Bind(wxEVT_PAINT, OnPagePaint);
    }
    data->tenths = tenths;
    data->tabWidth = tabWidth;
    page->SetTabWidth(tabWidth);
    ApplyToPage(page, *data);
}

std::vector<int> PageTabStops(wxStyledTextCtrl* page)
{
    const TabStopData* data = StopsOf(page);
    return data ? data->tenths : std::vector<int>();
}

void SetPageFont(wxStyledTextCtrl* page, const wxString& face, int pointSize)
{
    for (int style = 0; style <= wxSTC_STYLE_MAX; ++style) {
        page->StyleSetFaceName(style, face);
        page->StyleSetSize(style, pointSize);
        page->StyleSetBold(style, false);
        page->StyleSetItalic(style, false);
        page->StyleSetUnderline(style, false);
    }
    if (TabStopData* data = StopsOf(page))
        ApplyToPage(page, *data);
}
