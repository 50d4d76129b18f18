// What costly output does to the real main frame (not a test): one of three
// small programs runs under the Run tool for some seconds in a real event
// loop, and the bench prints how many TRAP #15 calls it made, the longest gap
// between two ticks of a 1 ms timer (how long the window could not answer)
// and the process's peak resident memory.
//
//   text   LEA $2000,A1 / MOVE.B #14,D0 / LOOP TRAP #15 / ADDQ.L #1,D7 / BRA LOOP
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

#include "RUN.h"
#include "SimRun.h"
#include "UTILS.h"
#include "Vorlane_rivu2Main.h"
#include "main.h"

namespace {

typedef std::chrono::steady_clock Clock;
constexpr uint32_t LOAD_AT = 0x1000;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

class StopTimer : public wxTimer {
public:
    explicit StopTimer(wxEventLoopBase* loop) : Loop(loop) {}
    void Notify() override { Loop->Exit(); }

private:
    wxEventLoopBase* Loop;
};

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

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The words as an S-record file and a one-line-per-word listing beside `source`.
void WriteProgram(const std::filesystem::path& source, const std::vector<uint16_t>& words)
{
    std::vector<unsigned char> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<unsigned char>(w >> 8));
        bytes.push_back(static_cast<unsigned char>(w));
    }
    std::ofstream srec(source.parent_path() / "out.S68");
    for (size_t at = 0; at < bytes.size(); at += 16) {
        const size_t n = std::min<size_t>(16, bytes.size() - at);
        const unsigned address = LOAD_AT + static_cast<unsigned>(at);
        unsigned sum = static_cast<unsigned>(n + 3) + (address >> 8) + (address & 0xFF);
        std::string line = "S1" + Hex(static_cast<unsigned>(n + 3), 2) + Hex(address, 4);
        for (size_t i = 0; i < n; ++i) {
            line += Hex(bytes[at + i], 2);
            sum += bytes[at + i];
        }
        srec << line << Hex(~sum & 0xFF, 2) << "\n";
    }
    srec << "S9031000EC\n";
    std::ofstream listing(source.parent_path() / "out.L68");
    listing << Hex(LOAD_AT, 8) << "                             1  * start\n";
    for (size_t i = 0; i < words.size(); ++i)
        listing << Hex(LOAD_AT + 2 * static_cast<unsigned>(i), 8) << "  " << Hex(words[i], 4)
                << "                    " << i + 2 << "          DC.W\n";
    listing << "\nNo errors detected\nNo warnings generated\n";
    std::ofstream(source) << "* output bench\n";
}

void RunLoopFor(long ms)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    StopTimer stop(&loop);
    stop.StartOnce(static_cast<int>(ms));
    loop.Run();
}

void Command(Vorlane_rivu2Frame* frame, long id)
{
    wxCommandEvent e(wxEVT_MENU, id);
    frame->ProcessWindowEvent(e);
}

long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The loop of each program: TRAP #15, ADDQ.L #1,D7, BRA back to the TRAP.
const std::vector<uint16_t> Loop = {0x4E4F, 0x5287, 0x60FA};

std::vector<uint16_t> ProgramOf(const std::string& name)
{
    std::vector<uint16_t> w;
    if (name == "text")
        w = {0x43F8, 0x2000, 0x103C, 14};
    else if (name == "draw")
        w = {0x43F8, 0x2000, 0x323C, 10, 0x343C, 10, 0x103C, 95};
    else if (name == "box")
        w = {0x323C, 0x8000, 0x343C, 0x8000, 0x363C, 0x7FFF, 0x383C, 0x7FFF, 0x103C, 87};
    else
        return w;
    w.insert(w.end(), Loop.begin(), Loop.end());
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "text";
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
    const std::vector<uint16_t> words = ProgramOf(which);
    if (words.empty()) {
        std::fprintf(stderr, "usage: output_bench text|draw|box [seconds]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_output_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = folder / "out.X68";
    WriteProgram(source, words);

    std::string program = argv[0], file = source.string();
    char* args[] = {&program[0], &file[0], nullptr};
    int nargs = 2;
    wxApp::SetInstance(new BenchApp());
    if (!wxEntryStart(nargs, args)) {
        std::fprintf(stderr, "no display: run it under tests/gui/xvfb.sh\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    frame->SetSize(0, 0, 1024, 768);
    frame->Show();
    frame->Notebook1->ChangeSelection(1);
    RunLoopFor(300);
    if (!frame->ReloadSim() || memory[LOAD_AT] != (words[0] >> 8)) {
        std::fprintf(stderr, "the program did not load\n");
        return 1;
    }
    PC = OLD_PC = LOAD_AT;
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
