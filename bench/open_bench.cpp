// Opening a long source: a generated 10,000-line file loaded into an editor
// page of the real main window, without colouring (the page made, the bytes
// read and put in, the page added, selected and drawn once), and the whole
// File > Open command as the user runs it. Needs a display (run it under
// tests/gui/xvfb.sh). Prints milliseconds per open and the ratio to the 1 s bound.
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

void WriteSource(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "* generated source for the open benchmark\n\tORG\t$1000\n";
    for (int i = 2; i < LINES - 1; ++i) {
        switch (i % 5) {
        case 0: out << "L" << i << "\tMOVE.L\tD0,D1\t* copy the count\n"; break;
        case 1: out << "\tADD.W\t#" << i % 100 << ",D2\n"; break;
        case 2: out << "\tIF D0 <EQ> #1 THEN\n"; break;
        case 3: out << "\tDC.B\t'text of line " << i << "',0\n"; break;
        default: out << "\tENDI\n"; break;
        }
    }
    out << "\tEND\t$1000\n";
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
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The toolkit could not start (is there a display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    SetMessageBoxHook(AnswerOk);
    SetFileDialogHook(ChooseSource);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane_open_bench";
    std::filesystem::create_directories(folder);
    sourcePath = (folder / "long.X68").string();
    WriteSource(sourcePath);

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

    frame->Close(true);
    Drain();
    wxTheApp->ProcessIdle();
    std::filesystem::remove_all(folder);
    wxEntryCleanup();
    return loadMs < 1000.0 ? 0 : 2;
}
