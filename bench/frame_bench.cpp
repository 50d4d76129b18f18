// Free running inside the real main frame against the bare core (not a test):
// the benchmark mix is loaded through the frame's own load path, the Run tool
// starts it and the run timer ticks in a real event loop for a few seconds;
// the same mix then runs on the bare core. Prints both instruction rates and
// their ratio, then the time of a Trace with every pane shown (median of 200).
//
// Needs a display:  tests/gui/xvfb.sh build-rel/bench/frame_bench [seconds]
// (run from the source root, where the program finds bmp/).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "RUN.h"
#include "SimRun.h"
#include "UTILS.h"
#include "Vorlane_rivu2Main.h"
#include "main.h"
#include "frame_program.h"
#include "mix.h"

namespace {

typedef std::chrono::steady_clock Clock;
constexpr uint32_t STACK_AT = 0x8000;

// The core's registers and memory, to run the bare core beside the frame's program.
struct CoreState {
    uint32_t D[8] = {}, A[9] = {}, PC = 0;
    uint16_t SR = 0;
    unsigned char* memory = nullptr;
};

CoreState Save()
{
    CoreState s;
    std::copy(std::begin(::D), std::end(::D), s.D);
    std::copy(std::begin(::A), std::end(::A), s.A);
    s.PC = ::PC;
    s.SR = ::SR;
    s.memory = ::memory;
    return s;
}

void Restore(const CoreState& s)
{
    std::copy(std::begin(s.D), std::end(s.D), ::D);
    std::copy(std::begin(s.A), std::end(s.A), ::A);
    ::PC = ::OLD_PC = s.PC;
    ::SR = s.SR;
    ::memory = s.memory;
}

struct BareTotals {
    unsigned long long instructions = 0;
    uint64_t cycles = 0;
    double seconds = 0;
    BareTotals& operator+=(const BareTotals& o)
    {
        instructions += o.instructions;
        cycles += o.cycles;
        seconds += o.seconds;
        return *this;
    }
};

// Runs the bare core on `state` for about `seconds`, as sim_bench steps it;
// the frame's program is put back afterwards.
BareTotals BareSlice(CoreState& state, double seconds)
{
    const CoreState frameState = Save();
    Restore(state);
    trace = 0;
    halt = false;
    BareTotals t;
    const uint64_t c0 = cycles;
    const Clock::time_point b0 = Clock::now();
    do {
        for (int i = 0; i < 1000000; ++i)
            runprog();
        t.instructions += 1000000;
        t.seconds = std::chrono::duration<double>(Clock::now() - b0).count();
    } while (t.seconds < seconds);
    t.cycles = cycles - c0;
    state = Save();
    Restore(frameState);
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 4.0;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_frame_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = folder / "mix.X68";
    WriteProgram(source, kMix, sizeof kMix / sizeof kMix[0]);

    // ---- the frame ----
    Vorlane_rivu2Frame* frame = StartFrame(argv[0], source);
    if (!frame)
        return 1;
    frame->Notebook1->ChangeSelection(1);
    RunLoopFor(300);
    if (!frame->ReloadSim() || memory[LOAD_AT] != (kMix[0] >> 8)) {
        std::fprintf(stderr, "the mix did not load\n");
        return 1;
    }
    SR = SR_S;
    A[8] = STACK_AT;
    PC = OLD_PC = LOAD_AT;
    frame->REFRESH_REGS();

    // The bare core runs the same mix on a memory of its own, in slices that
    // alternate with the frame's, so that a busy machine weighs on both alike.
    std::vector<unsigned char> bareMemory(MEMSIZE, 0xFF);
    for (size_t i = 0; i < sizeof kMix / sizeof kMix[0]; i++) {
        bareMemory[LOAD_AT + 2 * i] = static_cast<unsigned char>(kMix[i] >> 8);
        bareMemory[LOAD_AT + 2 * i + 1] = static_cast<unsigned char>(kMix[i]);
    }
    CoreState bare;
    bare.SR = SR_S;
    bare.A[8] = STACK_AT;
    bare.PC = LOAD_AT;
    bare.memory = bareMemory.data();
    BareSlice(bare, 0.2);  // warm-up

    const int slices = std::max(2, static_cast<int>(seconds));
    uint64_t frameCycles = 0;
    double frameSeconds = 0;
    bool stillRunning = true;
    BareTotals bareTotals;
    for (int slice = 0; slice < slices; ++slice) {
        const uint64_t c0 = cycles;
        const Clock::time_point f0 = Clock::now();
        Command(frame, Vorlane_rivu2Frame::idToolbarRun);
        RunLoopFor(1000);
        frameSeconds += std::chrono::duration<double>(Clock::now() - f0).count();
        frameCycles += cycles - c0;
        stillRunning = stillRunning && running;
        Command(frame, Vorlane_rivu2Frame::idToolbarPause);
        bareTotals += BareSlice(bare, 1.0);
    }

    // ---- Trace with every pane shown ----
    Command(frame, Vorlane_rivu2Frame::idToolbarRewind);
    SR = SR_S;
    A[8] = STACK_AT;
    frame->REFRESH_REGS();
    RunLoopFor(200);
    std::vector<double> traces;
    for (int i = 0; i < 200; ++i) {
        const Clock::time_point t0 = Clock::now();
        Command(frame, Vorlane_rivu2Frame::idToolbarTrace);
        frame->Update();  // the repaint the user waits for
        traces.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(traces.begin(), traces.end());
    frame->Close(true);
    wxTheApp->ProcessIdle();
    wxEntryCleanup();

    const double cyclesPerInstruction = static_cast<double>(bareTotals.cycles) / bareTotals.instructions;
    memory = nullptr;

    // The frame's run is counted in clock periods: over whole rounds of the
    // mix, one instruction is cyclesPerInstruction of them on average.
    const double bareRate = bareTotals.instructions / bareTotals.seconds;
    const double frameRate = frameCycles / cyclesPerInstruction / frameSeconds;
    std::printf("bare core:        %.2f million instructions per second\n", bareRate / 1e6);
    std::printf("frame free run:   %.2f million instructions per second (%.1f s in the event loop%s)\n",
                frameRate / 1e6, frameSeconds, stillRunning ? "" : ", the run ended early");
    std::printf("(%d slices of 1 s each, alternating)\n", slices);
    std::printf("frame / bare:     %.2f\n", frameRate / bareRate);
    std::printf("Trace, every pane shown: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms\n",
                traces[traces.size() / 2], traces[traces.size() * 9 / 10], traces.back());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return frameRate / bareRate >= 0.5 && traces[traces.size() / 2] < 20.0 ? 0 : 1;
}
