// Syntax colouring on a real page: a generated source of 10,000 lines opened
// into a new page and coloured whole, then one typed character with its line
// recoloured and drawn, 100 times. Prints both figures and their ratio to the
// bounds (1 s for the open, 20 ms for the median key). Run it under X:
//   tests/gui/xvfb.sh build/bench/colour_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include "HEADER.h"
#include "Vorlane_rivu2Main.h"
#include "toolkit.h"

namespace {

typedef std::chrono::steady_clock Clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 20 lines of every kind the colouring tells apart, repeated.
std::string Source(int lines)
{
    static const char* const block[] = {
        "* ---- block %d ----",
        "L%d:\tMOVE.L\tD0,D1\t; copy",
        "\tADD.W\t#1,D2",
        "\tLEA\tMSG%d(PC),A1",
        "\tMOVE.B\t#'A',D0",
        "\tIF D0 <EQ> #1 AND D1 <NE> #2 THEN",
        "\tNOP",
        "\tELSE",
        "\tMOVEQ\t#2,D0",
        "\tENDI",
        "\tFOR D2 = #1 TO #5 BY #1 DO",
        "\tADD.W\t(A0,D1.W),D3",
        "\tENDF",
        "\tWHILE <T> DO",
        "\tADDM\tD0,D1\t* macro call",
        "\tENDW",
        "MSG%d\tDC.B\t'Hello, world',13,10,0",
        "\tDS.W\t1",
        "\tBFEXTU\tD0{1:4},D1",
        "",
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        std::string line = block[i % 20];
        for (size_t at; (at = line.find("%d")) != std::string::npos;)
            line.replace(at, 2, std::to_string(i / 20));
        text += line + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!StartToolkit(argc, argv))
        return 1;
    const std::string path = "/tmp/vorlane_colour_bench.X68";
    std::ofstream(path, std::ios::binary) << Source(10000);

    Vorlane_rivu2Frame* frame = new Vorlane_rivu2Frame(nullptr, -1);
    frame->Show();
    wxTheApp->Yield(true);

    // Open and colour: what File > Open does once the dialog has named the file.
    Clock::time_point start = Clock::now();
    wxStyledTextCtrl* page = frame->CreateSourcePage();
    frame->FileNotebook->AddPage(page, "bench.X68", false);
    LoadSourceBytes(page, path);
    frame->BindSourcePage(page);
    frame->FileNotebook->SetSelection(frame->FileNotebook->GetPageCount() - 1);
    const Clock::time_point coloured = Clock::now();
    frame->Highlight(page);
    const double colourMs = MsSince(coloured);
    page->Update();
    const double openMs = MsSince(start);

    // One typed character on a line in the middle, its line recoloured and drawn.
    std::vector<double> keys;
    for (int i = 0; i < 100; ++i) {
        const int line = 5001 + (i % 20);
        page->GotoLine(line);
        wxTheApp->Yield(true);
        start = Clock::now();
        page->InsertText(page->PositionFromLine(line) + 1, "x");
        frame->ColorLine(page, line);
        page->Update();
        keys.push_back(MsSince(start));
    }
    std::sort(keys.begin(), keys.end());
    const double median = (keys[49] + keys[50]) / 2;

    std::printf("lines: %d\n", page->GetLineCount());
    std::printf("open and colour 10,000 lines: %.1f ms (colouring alone %.1f ms); bound 1000 ms, ratio %.3f\n",
                openMs, colourMs, openMs / 1000.0);
    std::printf("typed character with its line recoloured: median %.3f ms of 100 (max %.3f ms); bound 20 ms, "
                "ratio %.3f\n",
                median, keys.back(), median / 20.0);
    frame->Close(true);
    wxTheApp->ProcessIdle();
    std::remove(path.c_str());
    wxEntryCleanup();
    return 0;
}
