// Pause during runs of costly TRAP tasks inside the real main frame (not a
// test): each program is loaded through the frame's own load path and run in
// a real event loop; after about a second a real click on the Pause tool
// goes out, and the time from its release to the end of the run (the panes are
// refreshed before the run counts as ended) is printed. Then the first
// program runs for ten seconds and the process's peak resident memory is
// printed.
//
// Needs a display:  tests/gui/xvfb.sh build-rel/bench/pause_bench
// (run from the source root, where the program finds bmp/).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "SimRun.h"
#include "Vorlane_rivu2Main.h"
#include "frame_program.h"
#include "main.h"

namespace {

typedef std::chrono::steady_clock Clock;

struct Costly {
    const char* name;
    std::vector<uint16_t> words;
};

// Table rows: the three costly programs and a cheap one, in the order they run.
const Costly kPrograms[] = {
    // LEA $2000,A1 / MOVE.B #14,D0 / LOOP TRAP #15 / BRA LOOP: text without an end
    {"task 14, text without an end", {0x43F8, 0x2000, 0x103C, 0x000E, 0x4E4F, 0x60FC}},
    // the same with task 95, drawing that text
    {"task 95, drawing that text", {0x43F8, 0x2000, 0x103C, 0x005F, 0x4E4F, 0x60FC}},
    // D1-D4 = -32768, -32768, 32767, 32767 / MOVE.B #87,D0 / LOOP TRAP #15 / BRA LOOP
    {"task 87, whole-screen filled rectangle",
     {0x323C, 0x8000, 0x343C, 0x8000, 0x363C, 0x7FFF, 0x383C, 0x7FFF, 0x103C, 0x0057, 0x4E4F, 0x60FC}},
    // LOOP ADDQ.L #1,D0 / BRA LOOP: cheap instructions, the floor of the figures above
    {"cheap loop, for comparison", {0x5280, 0x60FC}},
};

// Sends the click after `after` ms, then watches every millisecond for the
// end of the run and ends the loop there (or after `limit` ms).
class PauseClicker : public wxTimer {
public:
    PauseClicker(wxEventLoopBase* loop, const wxPoint& at, long after, long limit)
        : Loop(loop), At(at), After(after), Limit(limit), Begin(Clock::now())
    {
    }
    void Notify() override
    {
        const Clock::time_point now = Clock::now();
        if (!clicked && now - Begin >= std::chrono::milliseconds(After)) {
            wxUIActionSimulator sim;
            sim.MouseMove(At);
            clicked = true;
            // The tool acts on the button's release, which the simulator sends
            // at the end of its click, some 40 ms after the press.
            sim.MouseClick();
            Click = Clock::now();
        } else if (clicked && !running) {
            Ms = std::chrono::duration<double, std::milli>(now - Click).count();
            Loop->Exit();
        } else if (now - Begin >= std::chrono::milliseconds(After + Limit)) {
            Loop->Exit();
        }
    }
    double Ms = -1;  // release to the end of the run, -1 when it never ended

private:
    wxEventLoopBase* Loop;
    wxPoint At;
    long After, Limit;
    Clock::time_point Begin, Click;
    bool clicked = false;
};

// The screen point of a tool: the toolbar tells which tool the pointer
// enters (this toolkit's toolbar has no hit test).
wxPoint FindTool(wxToolBar* bar, long id)
{
    int entered = -1;
    const auto onEnter = [&entered](wxCommandEvent& e) { entered = e.GetSelection(); };
    bar->Bind(wxEVT_TOOL_ENTER, onEnter);
    wxUIActionSimulator sim;
    const wxSize size = bar->GetClientSize();
    int first = -1, last = -1;
    for (int x = 2; x < size.x && (first < 0 || last == x - 3); x += 3) {
        sim.MouseMove(bar->ClientToScreen(wxPoint(x, size.y / 2)));
        RunLoopFor(8);
        if (entered == id) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    bar->Unbind(wxEVT_TOOL_ENTER, onEnter);
    return first < 0 ? wxDefaultPosition : bar->ClientToScreen(wxPoint((first + last) / 2, size.y / 2));
}

void Load(Vorlane_rivu2Frame* frame, const std::filesystem::path& source, const Costly& program)
{
    WriteProgram(source, program.words.data(), program.words.size());
    if (!frame->ReloadSim() || memory[LOAD_AT] != (program.words[0] >> 8)) {
        std::fprintf(stderr, "%s did not load\n", program.name);
        std::exit(1);
    }
}

}  // namespace

int main(int, char** argv)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_pause_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = folder / "costly.X68";
    WriteProgram(source, kPrograms[0].words.data(), kPrograms[0].words.size());

    Vorlane_rivu2Frame* frame = StartFrame(argv[0], source);
    if (!frame)
        return 1;
    // The page counts as assembled: the switch loads it and shows the simulator's tools.
    frame->FileNotebook->SetPageText(0, "costly.X68");
    frame->Notebook1->SetSelection(1);
    RunLoopFor(300);
    const wxPoint pause = FindTool(frame->ToolBar1, Vorlane_rivu2Frame::idToolbarPause);
    if (pause == wxDefaultPosition) {
        std::fprintf(stderr, "no Pause tool found\n");
        return 1;
    }

    std::printf("Pause clicked after 1 s of Run, button released to the panes refreshed:\n");
    for (const Costly& p : kPrograms) {
        Load(frame, source, p);
        Command(frame, Vorlane_rivu2Frame::idToolbarRun);
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        PauseClicker clicker(&loop, pause, 1000, 600000);
        clicker.Start(1, wxTIMER_CONTINUOUS);
        loop.Run();
        if (clicker.Ms < 0)
            std::printf("  %-40s no end of the run within 10 minutes\n", p.name);
        else
            std::printf("  %-40s %.1f ms\n", p.name, clicker.Ms);
        std::fflush(stdout);
        Command(frame, Vorlane_rivu2Frame::idToolbarPause);
    }

    Load(frame, source, kPrograms[0]);
    Command(frame, Vorlane_rivu2Frame::idToolbarRun);
    RunLoopFor(10000);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory after 10 s of %s: %.1f MB\n", kPrograms[0].name, usage.ru_maxrss / 1024.0);
    Command(frame, Vorlane_rivu2Frame::idToolbarPause);

    frame->Close(true);
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    memory = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
