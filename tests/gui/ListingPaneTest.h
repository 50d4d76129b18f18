// The listing pane's tests: a program loaded on the simulator page, real right
// clicks on its listing lines, and the pop-up menu answered through its hook.
#ifndef TESTS_GUI_LISTINGPANETEST_H
#define TESTS_GUI_LISTINGPANETEST_H

#include <string>
#include <vector>

#include "PopupHook.h"
#include "SimPaneTest.h"

namespace listingpane {

// The command the next pop-up menu answers with, and the menus shown so far.
inline int chosenCommand = wxID_NONE;
inline int menusShown = 0;
inline int Choose(wxWindow*, wxMenu*, const wxPoint&)
{
    ++menusShown;
    return chosenCommand;
}

inline std::vector<int> Range(int from, int to)
{
    std::vector<int> r;
    for (int i = from; i <= to; ++i)
        r.push_back(i);
    return r;
}

}  // namespace listingpane

class ListingPaneTest : public LoadedTest {
protected:
    void SetUp() override
    {
        LoadedTest::SetUp();
        previousPopup = SetPopupMenuHook(listingpane::Choose);
        listingpane::menusShown = 0;
        listingpane::chosenCommand = wxID_NONE;
    }
    void TearDown() override
    {
        SetPopupMenuHook(previousPopup);
        LoadedTest::TearDown();
    }
    // The listing line whose source begins with `source` at the source column.
    int LineOf(const char* source)
    {
        for (unsigned i = 0; i < frame->ListBox1->GetCount(); ++i) {
            const std::string line = ToCore(frame->ListBox1->GetString(i));
            if (line.size() > 40 && line.compare(40, std::string(source).size(), source) == 0)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << "no line " << source;
        return -1;
    }
    // A real right click on a listing line, answered with `command`.
    void RightClick(int line, int command)
    {
        listingpane::chosenCommand = command;
        frame->ListBox1->EnsureVisible(line);
        PumpEvents(100);
        wxListBox* list = frame->ListBox1;
        // The middle of the line's shown part: a line cut at the edge may show only a
        // few pixels. GTK scrolls smoothly: the part is taken once it stops moving.
        int first = -1, last = -1;
        for (int tries = 0; tries < 20; ++tries) {
            const int wasFirst = first, wasLast = last;
            first = last = -1;
            for (int y = 0; y < list->GetClientSize().y; ++y)
                if (list->HitTest(wxPoint(20, y)) == line) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
            if (first == wasFirst && last == wasLast)
                break;
            PumpEvents(50);
        }
        if (first < 0) {
            ADD_FAILURE() << "line " << line << " is not shown";
            return;
        }
        sim.MouseMove(list->ClientToScreen(wxPoint(20, (first + last) / 2)));
        PumpEvents(60);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        PumpEvents(150);
    }
    // Dump byte columns of a row whose digits are highlighted.
    std::vector<int> Highlighted(int row)
    {
        std::vector<int> cols;
        for (int b = 0; b < 16; ++b) {
            wxTextAttr attr;
            frame->TextCtrl23->GetStyle(row * 75 + 10 + 3 * b, attr);
            if (attr.HasBackgroundColour() && attr.GetBackgroundColour() == wxColour(255, 255, 153))
                cols.push_back(b);
        }
        return cols;
    }
    wxUIActionSimulator sim;
    PopupMenuHook previousPopup = nullptr;
};

#endif
