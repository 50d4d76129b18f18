// Opening a long source: a generated 10,000-line file loaded into an editor
// page of the real main window, without colouring (the page made, the bytes
// read and put in, the page added, selected and drawn once), and the whole
// File > Open command as the user runs it; then File > Open of a 1,000,000-line
// source and of a 50 MB one, with the resident memory they take above the idle
// IDE. Needs a display (run it under tests/gui/xvfb.sh). Prints milliseconds
// per open and the ratio to the bounds (1 s for 10,000 lines, 5 s for the
// large files; 500 MB above idle).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "Vorlane_rivu2Main.h"
#include "toolkit.h"

namespace {

const int LINES = 10000;
const int RUNS = 5;
std::string sourcePath;  // the generated file

int AnswerOk(const wxString&, const wxString&, long, wxWindow*)
{
    return wxOK;
}

int ChooseSource(wxFileDialog&, wxString& path)
{
    path = sourcePath;
    return wxID_OK;
}

// A source of `lines` lines; a non-empty `padding` goes at the end of every
// comment, to make the lines longer.
void WriteSource(const std::string& path, int lines, const std::string& padding = std::string())
{
    std::ofstream out(path, std::ios::binary);
    out << "* generated source for the open benchmark\n\tORG\t$1000\n";
    for (int i = 2; i < lines - 1; ++i) {
        switch (i % 5) {
        case 0: out << "L" << i << "\tMOVE.L\tD0,D1\t* copy the count" << padding << "\n"; break;
        case 1: out << "\tADD.W\t#" << i % 100 << ",D2\t; add" << padding << "\n"; break;
        case 2: out << "\tIF D0 <EQ> #1 THEN\n"; break;
        case 3: out << "\tDC.B\t'text of line " << i << "',0\n"; break;
        default: out << "\tENDI\n"; break;
        }
    }
    out << "\tEND\t$1000\n";
}

// Kilobytes of a "VmRSS:" or "VmHWM:" line of this process.
long StatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = field;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Starts the peak resident size afresh from the current one.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Drain()
{
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!StartToolkit(argc, argv))
        return 1;
    wxInitAllImageHandlers();
    SetMessageBoxHook(AnswerOk);
    SetFileDialogHook(ChooseSource);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_open_bench";
    std::filesystem::create_directories(folder);
    sourcePath = (folder / "long.X68").string();
    WriteSource(sourcePath, LINES);

    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    frame->SetSize(1024, 768);
    frame->Show();
    Drain();

    using Clock = std::chrono::steady_clock;
    std::vector<double> load, open;
    for (int run = 0; run < RUNS; ++run) {
        const auto t0 = Clock::now();
        wxStyledTextCtrl* page = frame->CreateSourcePage();
        LoadSourceBytes(page, sourcePath);
        frame->FileNotebook->AddPage(page, "long.X68^", false);
        frame->FileNotebook->SetSelection(frame->FileNotebook->GetPageCount() - 1);
        Drain();  // the page is realised and drawn
        const auto t1 = Clock::now();
        load.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (page->GetLineCount() < LINES) {
            std::fprintf(stderr, "only %d lines were loaded\n", page->GetLineCount());
            return 1;
        }
        frame->FileNotebook->DeletePage(frame->FileNotebook->GetPageCount() - 1);
        Drain();

        const auto t2 = Clock::now();
        wxCommandEvent command(wxEVT_MENU, Vorlane_rivu2Frame::idMenuFileOpen);
        frame->OnMenuFileOpen(command);
        Drain();
        const auto t3 = Clock::now();
        open.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
        wxCommandEvent close(wxEVT_MENU, Vorlane_rivu2Frame::idMenuFileClose);
        frame->OnMenuFileClose(close);
        Drain();
    }
    const double loadMs = Median(load), openMs = Median(open);
    std::printf("open bench: %d-line source, median of %d runs\n", LINES, RUNS);
    std::printf("  load into a page, no colouring: %8.1f ms  (%.3f of the 1 s bound)\n", loadMs, loadMs / 1000.0);
    std::printf("  File > Open command:            %8.1f ms  (%.3f of the 1 s bound)\n", openMs, openMs / 1000.0);
    std::fflush(stdout);

    // The large files: one File > Open each, timed to the page drawn, and the
    // peak resident memory of the process during it above what it held idle.
    struct Large {
        const char* what;
        int lines;
        std::string padding;
    };
    const Large large[] = {
        {"1,000,000-line source", 1000000, std::string()},
        {"50 MB source", 1100000, std::string(60, '-')},
    };
    bool largeFast = true;
    for (const Large& file : large) {
        WriteSource(sourcePath, file.lines, file.padding);
        const double mb = static_cast<double>(std::filesystem::file_size(sourcePath)) / 1e6;
        Drain();
        const long idleKb = StatusKb("VmRSS:");
        ResetPeak();
        const auto t0 = Clock::now();
        wxCommandEvent command(wxEVT_MENU, Vorlane_rivu2Frame::idMenuFileOpen);
        frame->OnMenuFileOpen(command);
        Drain();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const long peakKb = StatusKb("VmHWM:");
        const double aboveMb = static_cast<double>(peakKb - idleKb) / 1024.0;
        std::printf("%s (%.1f MB): File > Open %8.1f ms  (%.3f of the 5 s bound), peak RSS %.0f MB above idle "
                    "(%.3f of 500 MB)\n",
                    file.what, mb, ms, ms / 5000.0, aboveMb, aboveMb / 500.0);
        std::fflush(stdout);
        largeFast = largeFast && ms < 5000.0;
        wxCommandEvent close(wxEVT_MENU, Vorlane_rivu2Frame::idMenuFileClose);
        frame->OnMenuFileClose(close);
        Drain();
    }

    frame->Close(true);
    Drain();
    wxTheApp->ProcessIdle();
    std::filesystem::remove_all(folder);
    wxEntryCleanup();
    return loadMs < 1000.0 && largeFast ? 0 : 2;
}
