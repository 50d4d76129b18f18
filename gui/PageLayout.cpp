// Tab stops and fonts of a source page.
#include "PageLayout.h"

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
};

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
    }
    data->tenths = tenths;
    data->tabWidth = tabWidth;
    page->SetTabWidth(tabWidth);
    ApplyStops(page, *data, 0, page->GetLineCount() - 1);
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
        ApplyStops(page, *data, 0, page->GetLineCount() - 1);
}

void SetPageLineEnd(wxStyledTextCtrl* page, const std::string& bytes)
{
    switch (LineEndOf(bytes)) {
    case LineEnd::CRLF:
        page->SetEOLMode(wxSTC_EOL_CRLF);
        break;
    case LineEnd::CR:
        page->SetEOLMode(wxSTC_EOL_CR);
        break;
    case LineEnd::LF:
        page->SetEOLMode(wxSTC_EOL_LF);
        break;
    }
}
