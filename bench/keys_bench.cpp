// Keys on a real page, as a user presses them: each key is a real X event
// (wxUIActionSimulator) sent to the shown main window at 14 pt, timed from
// the moment the page receives it (its key-down) to the moment the page has
// drawn it (its painted notification), with an event loop running in between
// as the program's own does (the simulator itself takes some 75 ms to send a
// key). Three roads: Tab past column 44 on a line that runs off the right edge
// (the view scrolls sideways every few keys), a letter typed at the end of
// such a line, and Enter in the middle of a line. Prints the median and the
// slowest key of each road and the ratio to the 20 ms bound. Run it under X:
//   tests/gui/xvfb.sh build/bench/keys_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "HEADER.h"
#include "Vorlane_rivu2Main.h"
#include "toolkit.h"

namespace {

typedef std::chrono::steady_clock Clock;

const int KEYS = 120;              // keys per road
const long GIVE_UP_MS = 2000;      // a key not drawn by then counts as this
const long BETWEEN_KEYS_MS = 40;   // a quick typist's pace

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop for about `ms` milliseconds.
void RunFor(long ms)
{
    wxGUIEventLoop loop;
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.ScheduleExit(); });
    stop.StartOnce(static_cast<int>(ms));
    loop.Run();
}

// Times keys from their arrival to their drawing on one page.
class KeyTimer {
public:
    explicit KeyTimer(wxStyledTextCtrl* page) : page(page)
    {
        // Bound after the frame's own handlers, so these see the events first.
        page->Bind(wxEVT_KEY_DOWN, &KeyTimer::OnKeyDown, this);
        page->Bind(wxEVT_STC_PAINTED, &KeyTimer::OnPainted, this);
    }
    ~KeyTimer()
    {
        page->Unbind(wxEVT_KEY_DOWN, &KeyTimer::OnKeyDown, this);
        page->Unbind(wxEVT_STC_PAINTED, &KeyTimer::OnPainted, this);
    }

    // Sends one key and runs the event loop until the page has drawn it.
    double Press(int key)
    {
        keySeen = drawn = false;
        waiting = true;
        wxGUIEventLoop wait;
        loop = &wait;
        wxTimer giveUp;
        giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { wait.ScheduleExit(); });
        giveUp.StartOnce(static_cast<int>(GIVE_UP_MS));
        wxUIActionSimulator().Char(key);
        if (!drawn)
            wait.Run();
        waiting = false;
        loop = nullptr;
        return drawn ? took : static_cast<double>(GIVE_UP_MS);
    }

private:
    void OnKeyDown(wxKeyEvent& event)
    {
        event.Skip();
        if (waiting && !keySeen) {
            keySeen = true;
            received = Clock::now();
        }
    }
    void OnPainted(wxStyledTextEvent& event)
    {
        event.Skip();
        if (!waiting || !keySeen || drawn)
            return;
        took = MsSince(received);
        drawn = true;
        if (loop && loop->IsRunning())
            loop->ScheduleExit();
    }

    wxStyledTextCtrl* page;
    wxGUIEventLoop* loop = nullptr;
    Clock::time_point received;
    bool waiting = false, keySeen = false, drawn = false;
    double took = 0;
};

void Report(const char* road, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    const size_t over = static_cast<size_t>(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 20; }));
    std::printf("%-34s median %6.2f ms  90%% %6.2f ms  max %7.2f ms  over 20 ms: %zu of %zu; ratio max/bound %.3f\n",
                road, median, ms[ms.size() * 9 / 10], ms.back(), over, ms.size(), ms.back() / 20.0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!StartToolkit(argc, argv))
        return 1;
    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    frame->SetSize(1024, 768);
    frame->Move(0, 0);
    frame->Show();
    RunFor(300);
    wxStyledTextCtrl* page = frame->CurrentSourcePage();
    if (!page)
        return 1;
    frame->CheckRealTabs->SetValue(false);
    frame->RadioAsmTab->SetValue(true);
    frame->CheckAutoIndent->SetValue(false);
    frame->Choice2->SetStringSelection("14");
    frame->UpdateFont();
    // Without a window manager the keyboard follows the pointer.
    const wxRect r = page->GetScreenRect();
    wxUIActionSimulator().MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    page->SetFocus();
    RunFor(200);

    std::vector<double> tabs, letters, enters;
    {
    KeyTimer timer(page);
    page->SetText("START       MOVE.L  #1,D0                   ; the count\n        END     START\n");
    frame->Highlight(page);
    page->GotoPos(page->GetLineEndPosition(0));
    for (int i = 0; i < KEYS; ++i) {
        tabs.push_back(timer.Press(WXK_TAB));
        RunFor(BETWEEN_KEYS_MS);
    }
    page->GotoPos(page->GetLineEndPosition(0));
    for (int i = 0; i < KEYS; ++i) {
        letters.push_back(timer.Press('x'));
        RunFor(BETWEEN_KEYS_MS);
    }
    for (int i = 0; i < KEYS; ++i) {
        page->InsertText(0, "LBL  MOVE.L #1,D0 ; c        ORG     $1000\n");
        frame->ColorLine(page, 0);
        page->GotoPos(21);
        RunFor(BETWEEN_KEYS_MS);
        enters.push_back(timer.Press(WXK_RETURN));
    }
    }
    Report("Tab past the right edge:", tabs);
    Report("letter past the right edge:", letters);
    Report("Enter in the middle of a line:", enters);

    frame->Close(true);
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    return 0;
}
