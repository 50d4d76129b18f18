// What costly output does to the real main frame (not a test): one of three
// small programs runs under the Run tool for some seconds in a real event
// loop, and the bench prints how many TRAP #15 calls it made, the longest gap
// between two ticks of a 1 ms timer (how long the window could not answer)
// and the process's peak resident memory.
//
//   text   LEA $2000,A1 / MOVE.B #14,D0, then the loop TRAP #15 / ADDQ.L #1,D7
//          (memory after a load is $FF: a text without an end)
//   draw   the same memory drawn as text at (10, 10) by task 95
//   box    a filled rectangle from (-32768, -32768) to (32767, 32767), task 87
//
// Needs a display:  tests/gui/xvfb.sh build/bench/output_bench text [seconds]
// (run from the source root, where the program finds bmp/).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "../tests/asm/asm_files.h"
#include "RUN.h"
#include "SimRun.h"
#include "UTILS.h"
#include "Vorlane_rivu2Main.h"
#include "frame_program.h"
#include "main.h"

namespace {

typedef std::chrono::steady_clock Clock;

// Records the longest time between two of its ticks.
class GapTimer : public wxTimer {
public:
    void Notify() override
    {
        const Clock::time_point now = Clock::now();
        if (Last != Clock::time_point())
            Longest = std::max(Longest, std::chrono::duration<double, std::milli>(now - Last).count());
        Last = now;
    }
    Clock::time_point Last;
    double Longest = 0;
};

long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Each program ends in the loop LOOP TRAP #15 / ADDQ.L #1,D7 / BRA LOOP.
std::string ProgramOf(const std::string& name)
{
    std::string setUp;
    if (name == "text")
        setUp = "        LEA     $2000,A1\n"
                "        MOVE.B  #14,D0\n";
    else if (name == "draw")
        setUp = "        LEA     $2000,A1\n"
                "        MOVE.W  #10,D1\n"
                "        MOVE.W  #10,D2\n"
                "        MOVE.B  #95,D0\n";
    else if (name == "box")
        setUp = "        MOVE.W  #-32768,D1\n"
                "        MOVE.W  #-32768,D2\n"
                "        MOVE.W  #32767,D3\n"
                "        MOVE.W  #32767,D4\n"
                "        MOVE.B  #87,D0\n";
    else
        return std::string();
    return "        ORG     $1000\n"
           "START\n" + setUp +
           "LOOP    TRAP    #15\n"
           "        ADDQ.L  #1,D7\n"
           "        BRA     LOOP\n"
           "        END     START\n";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "text";
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
    const std::string text = ProgramOf(which);
    if (text.empty()) {
        std::fprintf(stderr, "usage: output_bench text|draw|box [seconds]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_output_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = folder / "out.X68";
    writeWholeFile(source, text);
    if (assemblePath(source).errors != 0) {
        std::fprintf(stderr, "the program did not assemble\n");
        return 1;
    }

    Vorlane_rivu2Frame* frame = StartFrame(argv[0], source);
    if (!frame)
        return 1;
    frame->Notebook1->ChangeSelection(1);
    RunLoopFor(300);
    if (!frame->ReloadSim() || memory[0x1000] == 0xFF) {
        std::fprintf(stderr, "the program did not load\n");
        return 1;
    }
    PC = OLD_PC = 0x1000;
    frame->REFRESH_REGS();
    const long idleKiB = PeakKiB();

    GapTimer gaps;
    gaps.Start(1);
    const Clock::time_point t0 = Clock::now();
    Command(frame, Vorlane_rivu2Frame::idToolbarRun);
    RunLoopFor(static_cast<long>(seconds * 1000));
    const bool stillRunning = running;
    const Clock::time_point p0 = Clock::now();
    Command(frame, Vorlane_rivu2Frame::idToolbarPause);
    const double pauseMs = std::chrono::duration<double, std::milli>(Clock::now() - p0).count();
    const double ran = std::chrono::duration<double>(Clock::now() - t0).count();
    gaps.Stop();
    const uint32_t calls = D[7];
    const long peakKiB = PeakKiB();

    frame->Close(true);
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    std::printf("%s: %u TRAP #15 calls in %.1f s (%.3f ms each)%s\n", which.c_str(), calls, ran,
                calls ? ran * 1000 / calls : 0.0, stillRunning ? "" : ", the run ended early");
    std::printf("longest gap between two 1 ms ticks: %.0f ms; Pause took %.1f ms\n", gaps.Longest, pauseMs);
    std::printf("peak resident memory: %ld MiB (%ld MiB before the run)\n", peakKiB / 1024, idleKiB / 1024);
    return 0;
}
