// Run control: trace, run, run to cursor, step over, auto trace, the run
// timer and the screen update after a step or a run.
#include "Vorlane_rivu2Main.h"

#include <algorithm>
#include <chrono>

#include <wx/app.h>

#include "HEADER.h"
#include "HexBox.h"
#include "OutWindow.h"
#include "RUN.h"
#include "SimRun.h"
#include "main.h"

namespace {

typedef std::chrono::steady_clock Clock;

// Asking the toolkit for pending events costs about as much as several
// hundred instructions, and reading the clock as several: the clock is read
// once per batch and after every TRAP (the text and drawing tasks may cost
// milliseconds each), the toolkit asked at most every LookEvery. So a tick
// ends on time whatever its instructions cost, and the run still stops at
// its instruction.
constexpr int Batch = 1024;
constexpr auto LookEvery = std::chrono::microseconds(500);     // between two looks at the event queue
constexpr auto TickLength = std::chrono::milliseconds(20);     // the event loop's turn, at the latest (a waiting event ends the tick)
constexpr auto OutputEvery = std::chrono::milliseconds(100);   // a printing run shows its text this often
constexpr int AutoTraceMs = 100;                               // Auto Trace: ten steps a second

Clock::time_point lastOutput;  // when a free run last showed the output image
bool textUnshown = false;      // a run drew console text that the panel does not show yet

// The return a Step Over waits for (a recursive call returns to the same
// address deeper down, with the stack lower):
uint32_t stepReturn = 0;  // the address after the call, 0 while no Step Over runs
uint32_t stepStack = 0;   // the active stack pointer before the call

bool Waiting(const OUT_WINDOW* w)
{
    return w && (w->WaitingText || w->WaitingChar);
}

// A Step Over's run stopped at the call's return address: a deeper call of
// a recursion returned there with the stack still below the call's. The run
// goes on to the return of the call that was stepped over.
bool ResumeStepOver()
{
    if (!sstep || halt || stepReturn == 0 || PC != stepReturn || A[a_reg(7)] >= stepStack)
        return false;
    trace = 0;
    stepToAddr = stepReturn;
    runMode = true;
    return true;
}

// The instruction just run was a TRAP.
bool Trapped()
{
    return (inst & 0xFFF0) == 0x4E40;
}

// A free run's console text goes into the image as it comes, so the stream
// never grows large; the panel is repainted at most every OutputEvery, or at
// once when `force` is set.
void DrainRunText(OUT_WINDOW* window, bool force)
{
    if (!window)
        return;
    if (OutStream.NewData) {
        window->DrawConsoleText(OutStream.text());
        OutStream.Clear();
        OutStream.NewData = false;
        textUnshown = true;
    }
    if (!textUnshown)
        return;
    const Clock::time_point now = Clock::now();
    if (force || now - lastOutput >= OutputEvery) {
        window->ShowImage();
        textUnshown = false;
        lastOutput = now;
    }
}

}  // namespace

void Vorlane_rivu2Frame::MoveMessagesToSimAction()
{
    ListBox3->Append(FromCore(ErrorStream.str()));
    ListBox3->SetFirstItem(static_cast<int>(ListBox3->GetCount()) - 1);
    ErrorStream.Clear();
}

bool Vorlane_rivu2Frame::TraceStep()
{
    // A pending read keeps the program where it is: keys typed later would
    // land in a buffer the program has moved away from.
    if (!SimInit || !memory || halt || Waiting(OutWindowData))
        return false;
    trace = 1;
    sstep = 0;
    LOAD_REGS();
    runprog();
    MoveMessagesToSimAction();
    REFRESH_REGS();
    UPDATE_SCRN();
    return true;
}

void Vorlane_rivu2Frame::OnToolBarTrace(wxCommandEvent&)
{
    // During a run Trace pauses it: the boxes still hold the registers from
    // before the run and must not overwrite the running program's.
    if (running) {
        StopRun();
        return;
    }
    AutoTraceTimer.Stop();
    TraceStep();
}

void Vorlane_rivu2Frame::StartRun()
{
    running = true;
    runMode = true;
    lastOutput = Clock::now();
    RunTimer.Start(1, wxTIMER_CONTINUOUS);
    if (!RunIdleBound) {
        Bind(wxEVT_IDLE, &Vorlane_rivu2Frame::OnRunIdle, this);
        RunIdleBound = true;
    }
}

void Vorlane_rivu2Frame::OnProgramRun(wxCommandEvent&)
{
    if (running || !SimInit || !memory)
        return;
    AutoTraceTimer.Stop();
    trace = 0;
    sstep = 0;
    LOAD_REGS();
    StartRun();
}

void Vorlane_rivu2Frame::OnToolBarRunToCursor(wxCommandEvent&)
{
    if (running || !SimInit || !memory)
        return;
    AutoTraceTimer.Stop();
    const std::string line = ToCore(ListBox1->GetStringSelection());
    runToAddr = ReadBoxNumber(line.substr(0, 8), 8, false);
    trace = 0;
    sstep = 0;
    LOAD_REGS();
    StartRun();
}

void Vorlane_rivu2Frame::OnRunningTimer(wxTimerEvent& event)
{
    // Every timer of the frame without a binding of its own arrives here.
    if (&event.GetTimer() != &RunTimer) {
        event.Skip();
        return;
    }
    RunTimer.Stop();
    RunTick();
}

void Vorlane_rivu2Frame::OnRunIdle(wxIdleEvent& event)
{
    event.Skip();
    // The timer alone would leave the loop asleep for a millisecond after
    // every tick: once the events are handled, the run goes on at once.
    if (!running || !RunTimer.IsRunning())
        return;
    RunTimer.Stop();
    RunTick();
    if (running && RunTimer.IsRunning())
        event.RequestMore();
}

void Vorlane_rivu2Frame::RunTick()
{
    if (!SimInit || !memory) {
        runMode = false;
        running = false;
        return;
    }
    const Clock::time_point start = Clock::now();
    Clock::time_point looked = start;
    while (runMode) {
        if (Waiting(OutWindowData)) {
            // Nothing runs until the read completes; the prompt is shown now.
            DrainRunText(OutWindowData, true);
            RunTimer.Start(1, wxTIMER_CONTINUOUS);
            return;
        }
        // A read begins only inside a TRAP, which ends the batch.
        for (int i = 0; i < Batch; ++i) {
            runprog();
            if (!runMode || Trapped())
                break;
        }
        if (!runMode && !ResumeStepOver())
            break;
        DrainRunText(OutWindowData, false);
        const Clock::time_point now = Clock::now();
        bool yield = now - start >= TickLength;
        if (!yield && now - looked >= LookEvery) {
            looked = now;
            yield = wxTheApp->Pending();
        }
        if (yield) {
            RunTimer.Start(1, wxTIMER_CONTINUOUS);
            return;
        }
    }
    FinishRun();
}

void Vorlane_rivu2Frame::FinishRun()
{
    DrainRunText(OutWindowData, true);
    MoveMessagesToSimAction();
    REFRESH_REGS();
    UPDATE_SCRN();
    running = false;
    sstep = 0;
    stepToAddr = 0;
    stepReturn = 0;
}

void Vorlane_rivu2Frame::StopRun()
{
    AutoTraceTimer.Stop();
    if (!running)
        return;
    RunTimer.Stop();
    runMode = false;
    FinishRun();
}

void Vorlane_rivu2Frame::OnToolBarPause(wxCommandEvent&)
{
    StopRun();
}

void Vorlane_rivu2Frame::OnToolBarStepOver(wxCommandEvent&)
{
    if (running)
        return;
    AutoTraceTimer.Stop();
    if (!SimInit || !memory || halt || Waiting(OutWindowData))
        return;
    trace = 1;
    sstep = 1;
    stepToAddr = 0;
    LOAD_REGS();
    const uint32_t stack = A[a_reg(7)];
    runprog();
    if (!halt && trace == 0 && stepToAddr != 0) {
        // A BSR or JSR: the core runs the call to its return address, where
        // it stops; the run's report holds the call's trace line.
        stepReturn = stepToAddr;
        stepStack = stack;
        StartRun();
        return;
    }
    sstep = 0;
    stepToAddr = 0;
    MoveMessagesToSimAction();
    REFRESH_REGS();
    UPDATE_SCRN();
}

void Vorlane_rivu2Frame::OnToolBarAutoTrace(wxCommandEvent&)
{
    if (running || AutoTraceTimer.IsRunning())
        return;
    if (TraceStep() && !halt)
        AutoTraceTimer.Start(AutoTraceMs, wxTIMER_CONTINUOUS);
}

void Vorlane_rivu2Frame::OnAutoTraceTimer(wxTimerEvent&)
{
    if (!SimInit || !memory || halt) {
        AutoTraceTimer.Stop();
        return;
    }
    if (Waiting(OutWindowData))
        return;  // goes on once the read is answered
    TraceStep();
    if (halt)
        AutoTraceTimer.Stop();
}

void Vorlane_rivu2Frame::UPDATE_SCRN()
{
    // The keys were taken from the listing's lines at the load.
    if (!ListingLines.empty() && ListingLines.size() == ListBox1->GetCount()) {
        const int n = FindListingLine(ListingLines, ListBox1->GetSelection(), ToCore(TextCtrlPC->GetValue()));
        if (ListBox1->GetSelection() != n)
            ListBox1->SetSelection(n);
        ListBox1->EnsureVisible(n);
    }
    RefreshOutput();
    // Without a memory block the memory views have nothing to show.
    if (!SimInit || !memory)
        return;
    const int charH = std::max(1, TextCtrl23->GetCharHeight());
    RefreshMem(TextCtrl23->GetClientSize().y / charH + 1);
    const int stackH = std::max(1, TextCtrl2->GetCharHeight());
    RefreshStack(TextCtrl2->GetClientSize().y / stackH + 1);
    RefreshWatches();
}
