// Closing the frame: the simulator torn down, the output window released,
// nothing asked, and no timer tick reaching the simulator after the close.
#include <algorithm>

#include "GuiTest.h"
#include "HEADER.h"
#include "OutWindow.h"
#include "UTILS.h"
#include "main.h"

namespace {

// At file scope because the hook is a plain function and can't carry state; SetUp resets it for
// each test.
int boxesShown = 0;
// Answers at once instead of opening a modal box, which would leave the test waiting for a click.
int CountBox(const wxString&, const wxString&, long, wxWindow*)
{
    ++boxesShown;
    return wxOK;
}

}  // namespace

// Counts message boxes during a test. The hook goes in after the base set-up, so boxes shown there
// don't count, and comes out before the base tear-down.
class CloseTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        boxesShown = 0;
        previousHook = SetMessageBoxHook(CountBox);
    }
    void TearDown() override
    {
        SetMessageBoxHook(previousHook);
        FrameTest::TearDown();
    }
    MessageBoxHook previousHook = nullptr;
};

TEST_F(CloseTest, StartUpRecordsTheFrameForTheCore)
{
    EXPECT_EQ(MainApp, static_cast<SIM_FRAME*>(frame));
    EXPECT_NE(frame->OutWindowData, nullptr);
    EXPECT_FALSE(FramePeer::SimInit(*frame));
}

// Fakes a finished simulation, then follows Exit through OnQuit to OnClose, each reached once.
TEST_F(CloseTest, ExitAfterASimulationReleasesMemoryAndOutputWindow)
{
    // Handed over to the close, so the test doesn't delete it.
    memory = new unsigned char[MEMSIZE];
    FramePeer::SimInit(*frame) = true;
    wxCommandEvent exit(wxEVT_MENU, Frame::idMenuFileExit);
    // Handlers run before this returns, so the results can be read directly.
    frame->ProcessWindowEvent(exit);
    EXPECT_EQ(CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_MENU, &Frame::OnQuit, frame)), 1u);
    EXPECT_EQ(CountReached(probe::frameCalls,
                           wxMakeEventFunctor(wxEVT_CLOSE_WINDOW, &Frame::OnClose, frame)),
              1u);
    EXPECT_EQ(memory, nullptr);
    EXPECT_FALSE(FramePeer::SimInit(*frame));
    // The frame still exists here; after ProcessIdle below this read would be invalid.
    EXPECT_EQ(frame->OutWindowData, nullptr);
    EXPECT_EQ(MainApp, nullptr);
    EXPECT_EQ(boxesShown, 0) << "closing asks nothing";
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive);
}

TEST_F(CloseTest, CloseBeforeAnySimulationFreesNoMemory)
{
    // Compared by address, so the test holds whether memory is null or not.
    unsigned char* const before = memory;
    frame->Close(false);
    EXPECT_EQ(memory, before);
    EXPECT_EQ(frame->OutWindowData, nullptr);
    EXPECT_EQ(boxesShown, 0);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive);
}

TEST_F(CloseTest, ExitWhileBothTimersRunLeavesNoTickForTheFrame)
{
    frame->Show();
    FramePeer::RunTimer(*frame).Start(1);
    frame->OutWindowData->CursorBlink.Start(5);
    const auto run = wxMakeEventFunctor(wxEVT_TIMER, &Frame::OnRunningTimer, frame);
    const auto blink = wxMakeEventFunctor(wxEVT_TIMER, &Frame::OnBlink, frame);
    // Until both have ticked (a loaded machine may take a while).
    for (int waited = 0; waited < 3000; waited += 20) {
        // At most 150 rounds of 20; the loop ends early once both handlers have been reached.
        PumpEvents(20);
        if (CountReached(probe::frameCalls, run) && CountReached(probe::frameCalls, blink))
            break;
    }
    // If a timer had never ticked, finding no ticks after the close would prove nothing.
    EXPECT_GT(CountReached(probe::frameCalls, run), 0u) << "the run timer was not ticking";
    EXPECT_GT(CountReached(probe::frameCalls, blink), 0u) << "the blink timer was not ticking";
    wxCommandEvent exit(wxEVT_MENU, Frame::idMenuFileExit);
    frame->ProcessWindowEvent(exit);
    EXPECT_FALSE(FramePeer::RunTimer(*frame).IsRunning());
    probe::frameCalls.clear();  // the frame and its bindings may go while pumping
    probe::frameEvents.clear();
    // Gives a surviving timer time to fire, and also lets the pending deletion of the frame
    // happen.
    PumpEvents(60);
    // Counts timer events of every source, not just the two handlers above.
    EXPECT_EQ(std::count(probe::frameEvents.begin(), probe::frameEvents.end(), wxEVT_TIMER), 0);
    EXPECT_FALSE(alive);
}

TEST_F(CloseTest, UnsavedPagesDoNotStopTheClose)
{
    frame->Show();
    PumpEvents(20);
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, frame->GetId());
    // GetVeto reports a veto only on an event that allows one, so without this the check below
    // would pass regardless.
    close.SetCanVeto(true);
    frame->ProcessWindowEvent(close);
    EXPECT_FALSE(close.GetVeto());
    EXPECT_EQ(boxesShown, 0);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(alive);
}
