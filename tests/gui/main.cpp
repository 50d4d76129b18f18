// Entry for the GUI tests: the toolkit is started once (under Xvfb), then the
// tests build real windows on the one GUI thread. The application records
// which of the frame's handlers each event reaches, counts the toolkit's
// assertions and logged errors, and keeps every message off the screen.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "GuiTest.h"
#include "HEADER.h"

namespace probe {
bool dryRun = false;
std::vector<const wxEventFunctor*> frameCalls;
std::vector<wxEventType> frameEvents;
int asserts = 0;
int loggedErrors = 0;
}

namespace {

class TestApp : public wxApp {
public:
    // Every handler call of the toolkit passes here.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                          wxEvent& event) const override
    {
        if (dynamic_cast<Vorlane_rivu2Frame*>(functor.GetEvtHandler())) {
            probe::frameCalls.push_back(&functor);
            probe::frameEvents.push_back(event.GetEventType());
            if (probe::dryRun)
                return;
        }
        wxApp::CallEventHandler(handler, functor, event);
    }
};

// Log messages go to stderr instead of a modal box; errors and warnings are counted.
class CountingLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        if (level <= wxLOG_Warning)
            ++probe::loggedErrors;
        fprintf(stderr, "wx log: %s\n", static_cast<const char*>(msg.utf8_str()));
    }
};

void CountAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                 const wxString& msg)
{
    ++probe::asserts;
    fprintf(stderr, "wx assertion %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
            line, static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(CountAssert);
    wxApp::SetInstance(new TestApp());
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "The toolkit could not start (is there a display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new CountingLog());
    wxInitAllImageHandlers();
    // No test waits on a real file dialog: one that a test does not answer is cancelled
    // (the settings turn auto save on, so leaving an unsaved page asks for a name).
    SetFileDialogHook([](wxFileDialog&, wxString&) { return static_cast<int>(wxID_CANCEL); });
    int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    return rc;
}
