// Shared by the GUI tests: what the test application records, running the
// event loop for a while, and a fixture that builds the real main frame.
#ifndef TESTS_GUI_GUITEST_H
#define TESTS_GUI_GUITEST_H

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "HEADER.h"
#include "Vorlane_rivu2Main.h"

typedef Vorlane_rivu2Frame Frame;

namespace probe {
extern bool dryRun;  // handlers of the frame are recorded but not called
extern std::vector<const wxEventFunctor*> frameCalls;  // frame handlers reached, in order
// The events they were given, in the same order; still valid once the frame is gone.
extern std::vector<wxEventType> frameEvents;
extern int asserts;       // toolkit assertions so far
extern int loggedErrors;  // errors and warnings logged so far
}  // namespace probe

// The frame's private state, as the tests see it.
struct FramePeer {
    static bool& SimInit(Frame& f) { return f.SimInit; }
    static wxTimer& RunTimer(Frame& f) { return f.RunTimer; }
    static int& CurrentTab(Frame& f) { return f.CurrentTab; }
    static bool& CanPaintEditor(Frame& f) { return f.CanPaintEditor; }
    static bool& MemHighSet(Frame& f) { return f.MemHighSet; }
    static ELEMENT_STYLE** EStyles(Frame& f) { return f.EStyles; }
    static ELEMENT_STYLE& Style(Frame& f, int i)
    {
        ELEMENT_STYLE* all[] = {&f.CommentStyle,   &f.DirectiveStyle,  &f.LabelStyle,
                                &f.UnknownStyle,   &f.OpcodeStyle,     &f.OperandStyle,
                                &f.StructuredStyle, &f.ErrorStyle,     &f.StringStyle};
        return *all[i];
    }
    static wxMenu* SimMenu(Frame& f) { return f.SimMenu; }
    static std::string& AppPath(Frame& f) { return f.AppPath; }
    static std::vector<wxString>& OpenFilepath(Frame& f) { return f.OpenFilepath; }
    static std::vector<wxString>& OpenFilename(Frame& f) { return f.OpenFilename; }
    static wxString& StdFile(Frame& f) { return f.StdFile; }
    static wxTimer& AutoTraceTimer(Frame& f) { return f.AutoTraceTimer; }
    static wxBitmap& SwitchPicture(Frame& f, bool on) { return on ? f.SwitchOn : f.SwitchOff; }
};

// While it lives, the program's path is `program`: frames built meanwhile
// look for their own files (pictures, settings) in its folder.
class ProgramPathAs {
public:
    explicit ProgramPathAs(const wxString& program) : kept(ProgramPath)
    {
        path() = program;
        ProgramPath = [] { return path(); };
    }
    ~ProgramPathAs() { ProgramPath = kept; }

private:
    static wxString& path()
    {
        static wxString p;
        return p;
    }
    ProgramPathSource kept;
};

// How many of the recorded handler calls are `want`.
inline size_t CountReached(const std::vector<const wxEventFunctor*>& calls, const wxEventFunctor& want)
{
    return std::count_if(calls.begin(), calls.end(),
                         [&](const wxEventFunctor* f) { return f->IsMatching(want); });
}

// Runs the event loop (timers included) for about `ms` milliseconds.
inline void PumpEvents(long ms)
{
    wxStopWatch watch;
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(1);
    } while (watch.Time() < ms);
    wxTheApp->ProcessIdle();
}

// Builds the real frame for each test and checks that the toolkit raised no
// assertion and logged no error meanwhile.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        assertsBefore = probe::asserts;
        errorsBefore = probe::loggedErrors;
        probe::frameCalls.clear();
        probe::frameEvents.clear();
        probe::dryRun = false;
        frame = new Frame(nullptr, -1);
        alive = frame;
    }
    void TearDown() override
    {
        probe::dryRun = false;
        if (alive)
            alive->Close(true);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(alive) << "the frame outlived its close";
        EXPECT_EQ(probe::asserts, assertsBefore) << "toolkit assertions during the test";
        EXPECT_EQ(probe::loggedErrors, errorsBefore) << "errors logged during the test";
    }

    Frame* frame = nullptr;
    wxWeakRef<Frame> alive;
    int assertsBefore = 0;
    int errorsBefore = 0;
};

#endif
