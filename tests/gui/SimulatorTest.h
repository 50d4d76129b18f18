// The simulator page's tests: the real frame shown, message boxes answered
// and recorded, and a program assembled into a scratch folder as the first
// editor page.
#ifndef TESTS_GUI_SIMULATORTEST_H
#define TESTS_GUI_SIMULATORTEST_H

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "../asm/asm_files.h"
#include "GuiTest.h"
#include "HEADER.h"
#include "OutWindow.h"
#include "SimRun.h"
#include "main.h"

namespace simtest {

struct Box {
    wxString text, caption;
};
inline std::vector<Box> boxes;  // every message box the frame showed
inline int Answer(const wxString& text, const wxString& caption, long style, wxWindow*)
{
    boxes.push_back({text, caption});
    return (style & wxYES_NO) ? wxYES : wxOK;
}

inline unsigned char* NoMemory()
{
    return nullptr;
}

}  // namespace simtest

class SimulatorTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        simtest::boxes.clear();
        previousHook = SetMessageBoxHook(simtest::Answer);
        opened = frame->GetSize();
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        PumpEvents(100);
        folder = scratchFolder();
    }
    void TearDown() override
    {
        AllocSimMemory = defaultAlloc;
        FrameTest::TearDown();
        SetMessageBoxHook(previousHook);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        running = false;
    }

    // Writes `source` as prog.X68 in the scratch folder, assembles it there and
    // makes it the first editor page, assembled and accepted (a bare title).
    void Program(const std::string& source)
    {
        path = folder / "prog.X68";
        writeWholeFile(path, source);
        const Assembly a = assemblePath(path);
        ASSERT_EQ(a.errors, 0) << a.listing;
        listing = splitLines(a.listing);
        FramePeer::OpenFilepath(*frame)[0] = path.string();
        FramePeer::OpenFilename(*frame)[0] = "prog.X68";
        frame->FileNotebook->SetPageText(0, "prog.X68");
    }

    void EnterSimulator()
    {
        frame->Notebook1->SetSelection(1);
        PumpEvents(30);
    }

    // Clicks a tab of the main notebook with the real mouse.
    void ClickTab(int page) { ClickTab(frame->Notebook1, page); }

    // Clicks a tab of a notebook with the real mouse.
    void ClickTab(wxNotebook* book, int page)
    {
        const wxSize size = book->GetSize();
        for (int y = 0; y < size.y; y += 3)
            for (int x = 0; x < size.x; x += 3)
                if (book->HitTest(wxPoint(x, y)) == page) {
                    wxUIActionSimulator mouse;
                    mouse.MouseMove(book->ClientToScreen(wxPoint(x + 6, y + 6)));
                    PumpEvents(30);
                    mouse.MouseClick();
                    PumpEvents(100);
                    return;
                }
        ADD_FAILURE() << "no tab for page " << page;
    }

    void Tool(long id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
    }

    // Index of the listing line the search should land on for an address:
    // the last line that carries it.
    int LineOf(const char* address) const
    {
        int found = -1;
        for (size_t i = 1; i < listing.size(); ++i)
            if (listing[i].compare(0, 8, address) == 0)
                found = static_cast<int>(i);
        return found;
    }

    // The address of the listing line whose source part is exactly `source`.
    uint32_t AddressOf(const std::string& source) const
    {
        for (size_t i = 1; i < listing.size(); ++i)
            if (listing[i].size() > 40 && listing[i].substr(40) == source)
                return std::stoul(listing[i].substr(0, 8), nullptr, 16);
        ADD_FAILURE() << "no listing line for " << source;
        return 0;
    }

    wxString LastAction() const
    {
        const unsigned n = frame->ListBox3->GetCount();
        return n ? frame->ListBox3->GetString(n - 1) : wxString();
    }

    // Runs the event loop until the run ends, up to `ms`; the time it took.
    long WaitForRunEnd(long ms)
    {
        wxStopWatch watch;
        while (running && watch.Time() < ms)
            PumpEvents(1);
        return watch.Time();
    }

    std::filesystem::path folder, path;
    std::vector<std::string> listing;
    MessageBoxHook previousHook = nullptr;
    SimMemoryAllocator defaultAlloc = AllocSimMemory;
    wxSize opened;  // the frame's size as it was built
};

#endif
