// Opening a source of several megabytes: the busy cursor and the progress in
// the status bar while it loads, every line coloured, and the tab stops on
// whatever part of a long page the user brings into view. Saves
// build/large-open-progress.png, the frame while the colouring goes on.
#include <string>
#include <vector>

#include <wx/stc/stc.h>
#include <wx/utils.h>

#include "EditRules.h"
#include "EditorTest.h"
#include "LoadProgress.h"
#include "PageLayout.h"
#include "Screenshot.h"
#include "XServer.h"

namespace fs = std::filesystem;

namespace {

// One block of lines of every kind the colouring tells apart; a tab at the
// end of a line too, where tab stops show.
const char* const BLOCK[] = {
    "* block comment \xe9",
    "L1:\tMOVE.L\tD0,D1\t; copy",
    "\tADD.W\t#1,D2\t",
    "\tIF D0 <EQ> #1 THEN",
    "\tDC.B\t'text',0",
    "\tENDI",
    "\tWHAT\tD0",
};
const int BLOCK_LINES = sizeof BLOCK / sizeof BLOCK[0];

// `blocks` copies of the block, with LF or CR LF line ends.
std::string Source(int blocks, const char* eol = "\n")
{
    std::string text;
    for (int b = 0; b < blocks; ++b)
        for (const char* line : BLOCK)
            text += std::string(line) + eol;
    return text;
}

std::vector<int> LineStyles(wxStyledTextCtrl* page, int line)
{
    std::vector<int> styles;
    for (int p = page->PositionFromLine(line); p < page->GetLineEndPosition(line); ++p)
        styles.push_back(page->GetStyleAt(p));
    return styles;
}

std::vector<int> StopsOfLine(wxStyledTextCtrl* page, int line)
{
    std::vector<int> stops;
    for (int x = page->GetNextTabStop(line, 0); x > 0 && stops.size() < 30; x = page->GetNextTabStop(line, x))
        stops.push_back(x);
    return stops;
}

struct Shown {
    wxString text;    // what the progress said
    wxString status;  // the status bar's text at that moment
    bool busy;        // the busy cursor was on
    int ink;          // dark pixels of the status bar on the screen then
};
std::vector<Shown> shown;
Frame* progressFrame = nullptr;

// Pixels of the status bar on the screen dark enough to be its text.
int StatusInk()
{
    const wxRect r = progressFrame->StatusBar1->GetScreenRect();
    int ink = 0;
    for (uint32_t p : GrabScreen(r.x, r.y, r.width, r.height))
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 96)
            ++ink;
    return ink;
}

void RecordProgress(const wxString& text)
{
    shown.push_back(Shown{text, progressFrame->StatusBar1->GetStatusText(0), wxIsBusy(), StatusInk()});
    if (shown.size() == 2)  // for a person to look at
        SaveWindowPicture(progressFrame, VORLANE_BUILD_DIR "/large-open-progress.png");
}

class LargeSource : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        shown.clear();
        progressFrame = frame;
        previousHook = SetLoadProgressHook(RecordProgress);
    }
    void TearDown() override
    {
        SetLoadProgressHook(previousHook);
        EditorTest::TearDown();
    }
    LoadProgressHook previousHook = nullptr;
};

}  // namespace

TEST_F(LargeSource, ProgressShowsWhileItOpensAndGoesAfterwards)
{
    ShowFrame();
    frame->StatusBar1->SetStatusText("3:7", 0);
    PumpEvents(100);
    const int idleInk = StatusInk();
    const fs::path file = folder / "big.X68";
    const int blocks = static_cast<int>(LARGE_SOURCE_BYTES / Source(1, "\r\n").size()) + 100;
    editor::WriteBytes(file, Source(blocks, "\r\n"));
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    wxStyledTextCtrl* page = Current();
    ASSERT_EQ(page->GetLineCount(), blocks * BLOCK_LINES + 1);

    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front().text, "Opening big.X68...");
    EXPECT_EQ(shown.back().text, "Colouring big.X68: 100%");
    for (const Shown& s : shown) {
        EXPECT_EQ(s.status, s.text);
        EXPECT_TRUE(s.busy) << s.text;
        EXPECT_GT(s.ink, idleInk + 20) << "not on the screen: " << s.text;
    }
    PumpEvents(100);
    EXPECT_EQ(frame->StatusBar1->GetStatusText(0), "1:1") << "the progress stayed, not the opened page's caret";
    EXPECT_FALSE(wxIsBusy());

    // Opened as any file is: caret at the start, nothing selected, not an edit.
    EXPECT_EQ(page->GetCurrentPos(), 0);
    EXPECT_EQ(page->GetAnchor(), 0);
    EXPECT_FALSE(page->IsModified());
    EXPECT_FALSE(page->CanUndo());
    EXPECT_EQ(Title(1), "big.X68^");
    // Every block coloured as the first, the last one too.
    const int lastBlock = (blocks - 1) * BLOCK_LINES;
    for (int line = 0; line < BLOCK_LINES; ++line) {
        const std::vector<int> first = LineStyles(page, line);
        EXPECT_EQ(LineStyles(page, blocks / 2 * BLOCK_LINES + line), first) << "line " << line;
        EXPECT_EQ(LineStyles(page, lastBlock + line), first) << "line " << line;
    }
    EXPECT_NE(LineStyles(page, 0), std::vector<int>(LineStyles(page, 0).size(), 0)) << "nothing coloured";
}

TEST_F(LargeSource, ASmallSourceShowsNoProgress)
{
    ShowFrame();
    const fs::path file = folder / "small.X68";
    editor::WriteBytes(file, Source(100));
    Open(file);
    ASSERT_EQ(Pages(), 2u);
    EXPECT_TRUE(shown.empty()) << shown.front().text;
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(LargeSource, LinesBroughtIntoViewHaveTheTabStops)
{
    ShowFrame();
    const fs::path file = folder / "long.X68";
    const int blocks = 5000;  // 35,000 lines
    editor::WriteBytes(file, Source(blocks));
    frame->RadioAsmTab->SetValue(true);
    Open(file);
    wxStyledTextCtrl* page = Current();
    ASSERT_EQ(page->GetLineCount(), blocks * BLOCK_LINES + 1);
    PumpEvents(100);
    std::vector<int> asmStops;
    for (int column : {12, 20, 44, 47, 50, 53, 57})
        asmStops.push_back(ColumnPixels(page, column));
    EXPECT_EQ(StopsOfLine(page, 2), asmStops);

    // Ctrl+End, as the user goes there; then the fixed tab size.
    FocusPage();
    Key(WXK_END, wxMOD_CONTROL);
    PumpEvents(100);
    const int last = page->GetLineCount() - 2;
    EXPECT_EQ(StopsOfLine(page, last), asmStops);
    frame->RadioFixTab->SetValue(true);
    frame->SpinCtrl1->SetValue(4);
    frame->UpdateTabSpacing();
    PumpEvents(100);
    std::vector<int> fixedStops;
    for (int i = 1; i <= 20; ++i)
        fixedStops.push_back(ColumnPixels(page, 4 * i));
    EXPECT_EQ(StopsOfLine(page, last), fixedStops);
    Key(WXK_HOME, wxMOD_CONTROL);
    PumpEvents(100);
    EXPECT_EQ(StopsOfLine(page, 2), fixedStops) << "a line drawn before keeps the old stops";
    // The middle of the page, reached by Page Down from a line scrolled to.
    page->ScrollToLine(blocks * BLOCK_LINES / 2);
    PumpEvents(100);
    Key(WXK_PAGEDOWN);
    PumpEvents(100);
    EXPECT_EQ(StopsOfLine(page, page->GetCurrentLine()), fixedStops);
    frame->RadioAsmTab->SetValue(true);
}
