// What the benchmarks of the real main frame share: the application object,
// a program written as the S-record file and listing of the page the frame
// opens, an event loop run for a while, and the frame's tool commands.
#ifndef BENCH_FRAME_PROGRAM_H
#define BENCH_FRAME_PROGRAM_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include "Vorlane_rivu2Main.h"

namespace {

constexpr uint32_t LOAD_AT = 0x1000;  // where every benchmark program is loaded and starts

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Ends the event loop it is given after its one tick.
class StopTimer : public wxTimer {
public:
    explicit StopTimer(wxEventLoopBase* loop) : Loop(loop) {}
    void Notify() override { Loop->Exit(); }

private:
    wxEventLoopBase* Loop;
};

inline std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The words as an S-record file and a listing (one line per word) beside
// `source`, named as the assembler names them, loaded at LOAD_AT; the source
// holds one comment line.
inline void WriteProgram(const std::filesystem::path& source, const uint16_t* words, size_t count)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<unsigned char>(words[i] >> 8));
        bytes.push_back(static_cast<unsigned char>(words[i]));
    }
    std::filesystem::path name = source;
    std::ofstream srec(name.replace_extension(".S68"));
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
    std::ofstream listing(name.replace_extension(".L68"));
    listing << Hex(LOAD_AT, 8) << "                             1  * start\n";
    for (size_t i = 0; i < count; ++i)
        listing << Hex(LOAD_AT + 2 * static_cast<unsigned>(i), 8) << "  " << Hex(words[i], 4)
                << "                    " << i + 2 << "          DC.W\n";
    listing << "\nNo errors detected\nNo warnings generated\n";
    std::ofstream(source) << "* a benchmark program\n";
}

inline void RunLoopFor(long ms)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    StopTimer stop(&loop);
    stop.StartOnce(static_cast<int>(ms));
    loop.Run();
}

// The toolkit started with `source` on the command line, as the IDE opens a
// file, and the main frame shown at 1024 x 768; null without a display.
inline Vorlane_rivu2Frame* StartFrame(const char* argv0, const std::filesystem::path& source)
{
    static std::string program, file;
    program = argv0;
    file = source.string();
    static char* args[] = {&program[0], &file[0], nullptr};
    int nargs = 2;
    wxApp::SetInstance(new BenchApp());
    if (!wxEntryStart(nargs, args)) {
        std::fprintf(stderr, "no display: run it under tests/gui/xvfb.sh\n");
        return nullptr;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    frame->SetSize(0, 0, 1024, 768);
    frame->Show();
    return frame;
}

inline void Command(Vorlane_rivu2Frame* frame, long id)
{
    wxCommandEvent e(wxEVT_MENU, id);
    frame->ProcessWindowEvent(e);
}

}  // namespace

#endif
