// Pause during a run of costly instructions (text tasks on memory without an
// end, a whole-screen filled rectangle every other instruction): the real
// click on the Pause tool stops the run at the end of the tick it arrives
// in. Each program runs in a child process (this test binary started anew,
// with its own connection to the display) with a deadline, so that a run
// that never lets the click through fails instead of holding the suite.
#include <fcntl.h>

#include <cstdlib>
#include <sstream>

#include "../deadline.h"
#include "SimulatorTest.h"
#include "XServer.h"

namespace {

// Each program counts its loops in D7.
const char* const kCostly[] = {
    // Task 14 on memory that holds no zero byte after the load.
    "        ORG     $1000\n"
    "START   LEA     $2000,A1\n"
    "        MOVE.B  #14,D0\n"
    "LOOP    TRAP    #15\n"
    "        ADDQ.L  #1,D7\n"
    "        BRA     LOOP\n"
    "        END     START\n",
    // Task 95 draws that text.
    "        ORG     $1000\n"
    "START   LEA     $2000,A1\n"
    "        MOVE.B  #95,D0\n"
    "LOOP    TRAP    #15\n"
    "        ADDQ.L  #1,D7\n"
    "        BRA     LOOP\n"
    "        END     START\n",
    // Task 87: a filled rectangle far larger than the screen.
    "        ORG     $1000\n"
    "START   MOVE.W  #-32768,D1\n"
    "        MOVE.W  #-32768,D2\n"
    "        MOVE.W  #32767,D3\n"
    "        MOVE.W  #32767,D4\n"
    "        MOVE.B  #87,D0\n"
    "LOOP    TRAP    #15\n"
    "        ADDQ.L  #1,D7\n"
    "        BRA     LOOP\n"
    "        END     START\n",
};

const char* const kChildVariable = "VORLANE_PAUSE_CHILD";  // the program's index, in the child only
const char* const kReportVariable = "VORLANE_PAUSE_REPORT";  // the child's report pipe

}  // namespace

class PauseChild : public SimulatorTest {
protected:
    // Where the pointer must be for a tool: the toolbar says which tool the
    // pointer enters (this toolkit's toolbar has no hit test).
    wxPoint FindTool(long id)
    {
        wxToolBar* bar = frame->ToolBar1;
        int entered = -1;
        const auto onEnter = [&entered](wxCommandEvent& e) { entered = e.GetSelection(); };
        bar->Bind(wxEVT_TOOL_ENTER, onEnter);
        const wxSize size = bar->GetClientSize();
        int first = -1, last = -1;
        for (int x = 2; x < size.x; x += 3) {
            sim.MouseMove(bar->ClientToScreen(wxPoint(x, size.y / 2)));
            PumpEvents(8);
            if (entered == id) {
                if (first < 0)
                    first = x;
                last = x;
            } else if (first >= 0) {
                break;
            }
        }
        bar->Unbind(wxEVT_TOOL_ENTER, onEnter);
        if (first < 0)
            ADD_FAILURE() << "no tool " << id;
        return bar->ClientToScreen(wxPoint((first + last) / 2, size.y / 2));
    }

    wxUIActionSimulator sim;
};

// Runs only as the child of the test below.
TEST_F(PauseChild, PauseStopsTheRun)
{
    const char* which = std::getenv(kChildVariable);
    const char* report = std::getenv(kReportVariable);
    if (!which || !report)
        GTEST_SKIP() << "the child of CostlyRun.PauseAnswersInTheNextTick";
    Program(kCostly[std::atoi(which)]);
    EnterSimulator();
    sim.MouseMove(FindTool(Frame::idToolbarPause));
    Tool(Frame::idToolbarRun);
    PumpEvents(1000);
    ASSERT_TRUE(running);
    // The tool acts on the button's release, which the simulator sends some
    // 40 ms after the press, at the end of its click: count from there.
    sim.MouseClick();
    const uint32_t count = D[7];
    int pumps = 0;
    while (running && pumps < 100000) {
        wxTheApp->Yield(true);
        ++pumps;
    }
    std::ostringstream out;
    out << "stopped " << !running << " loops " << (D[7] - count) << " panes "
        << (frame->TextCtrlD7->GetValue() == wxString(Convert(D[7], 16, 8, '0'))) << "\n";
    writeAll(std::atoi(report), out.str());
}

TEST(CostlyRun, PauseAnswersInTheNextTick)
{
    for (int program = 0; program < 3; ++program) {
        SCOPED_TRACE(program);
        const ChildOutcome child = runWithDeadline(
            [program](int fd) {
                setenv(kChildVariable, std::to_string(program).c_str(), 1);
                setenv(kReportVariable, std::to_string(fd).c_str(), 1);
                unsetenv("GTEST_TOTAL_SHARDS");
                unsetenv("GTEST_SHARD_INDEX");
                const int quiet = open("/dev/null", O_WRONLY);  // the child's own test report
                dup2(quiet, STDOUT_FILENO);
                char self[] = "/proc/self/exe";
                char filter[] = "--gtest_filter=PauseChild.PauseStopsTheRun";
                char* args[] = {self, filter, nullptr};
                execv(self, args);
            },
            VORLANE_SANITIZED ? 180 : 30);
        if (!child.ended) {
            ADD_FAILURE() << "no answer to Pause within " << child.seconds << " s";
            continue;
        }
        std::istringstream in(child.report);
        std::string word;
        int stopped = 0, panes = 0;
        long loops = -1;
        in >> word >> stopped >> word >> loops >> word >> panes;
        EXPECT_EQ(stopped, 1) << child.report;
        EXPECT_EQ(panes, 1) << "the registers shown are the core's";
        // A tick ends within milliseconds of work, whatever one TRAP costs
        // (a cheap TRAP runs a few hundred loops in one or two ticks); a tick
        // of a fixed 4,096 instructions runs up to 1,365 of these loops, and
        // with a text of 16 MiB a call never answers within the deadline.
        EXPECT_GE(loops, 0) << child.report;
        EXPECT_LE(loops, 600) << child.report;
    }
}
