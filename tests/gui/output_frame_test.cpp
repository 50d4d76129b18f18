// The output window inside the real frame: a program's TRAP #15 text and
// drawing reach the image, RefreshOutput and a paint of the output panel show
// it, double buffering holds drawings back until the repaint task, the cursor
// blinks through the frame, and task 32 brings the "Hardware" page forward.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include <wx/image.h>

#include "../asm/asm_files.h"
#include "GuiTest.h"
#include "OutWindow.h"
#include "RUN.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "UTILS.h"
#include "XServer.h"
#include "main.h"

namespace {

constexpr uint32_t CodeAt = 0x1000;
constexpr uint32_t TextAt = 0x3000;
constexpr uint32_t Red = 0x000000FF;  // 0x00BBGGRR

// A few words of 68000 code, stored big-endian into the simulated memory.
struct Code {
    std::vector<uint16_t> words;
    Code& w(uint16_t word)
    {
        words.push_back(word);
        return *this;
    }
    Code& l(uint32_t value) { return w(value >> 16).w(value & 0xFFFF); }
    Code& task(uint8_t n) { return w(0x103C).w(n).w(0x4E4F); }  // MOVE.B #n,D0; TRAP #15
    Code& movew(int dn, int16_t v) { return w(0x303C | dn << 9).w(static_cast<uint16_t>(v)); }
    Code& movel(int dn, uint32_t v) { return w(0x203C | dn << 9).l(v); }
    Code& leaA1(uint32_t address) { return w(0x43F9).l(address); }
    Code& box(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    {
        return movew(1, x1).movew(2, y1).movew(3, x2).movew(4, y2);
    }
    Code& stop() { return w(0x4E72).w(0x2700); }
    void storeAt(uint32_t address) const
    {
        for (uint16_t word : words) {
            memory[address++] = word >> 8;
            memory[address++] = word & 0xFF;
        }
    }
};

// The screen's pixels of a window, 0x00RRGGBB, and one of them read back.
struct Grab {
    std::vector<uint32_t> pixels;
    int width = 0;
    explicit Grab(wxWindow* w)
    {
        const wxRect r = w->GetScreenRect();
        pixels = GrabScreen(r.x, r.y, r.width, r.height);
        width = r.width;
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// 0x00BBGGRR as the screen gives it back.
uint32_t OnScreen(uint32_t bgr)
{
    return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

// Whether any pixel of the box [x0, x1) x [y0, y1) of the image is white.
bool AnyWhite(const OUT_WINDOW& w, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (w.Image()[y * OUT_WINDOW::Width + x] == OUT_WINDOW::White)
                return true;
    return false;
}

// Runs the event loop until a tick of the blink timer shows the cursor block
// (up to three seconds).
bool WaitForTick(const OUT_WINDOW* w)
{
    for (int waited = 0; waited < 3000 && !w->CursorShown; waited += 50)
        PumpEvents(50);
    return w->CursorShown;
}

}  // namespace

// The frame shown on its simulator page with the "Output" page in front, a
// fresh 16 MiB memory and the output window cleared as a load leaves it.
class OutputFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(0, 0, 1024, 768);
        frame->Show();
        frame->Raise();
        frame->Notebook1->SetSelection(1);
        SelectPage("Output");
        memory = new unsigned char[MEMSIZE];
        std::fill(memory, memory + MEMSIZE, 0xFF);
        FramePeer::SimInit(*frame) = true;  // the close frees the memory
        initSim();
        OutStream.Clear();
        ErrorStream.Clear();
        frame->CLR_OUTPUT();
        frame->RefreshOutput();
        PumpEvents(300);
        out = frame->OutWindowData;
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(MainApp, static_cast<SIM_FRAME*>(frame));
    }

    void SelectPage(const wxString& title)
    {
        for (size_t i = 0; i < frame->Notebook3->GetPageCount(); ++i)
            if (frame->Notebook3->GetPageText(i) == title)
                frame->Notebook3->SetSelection(i);
    }

    // Runs the code stored at `address` until it stops.
    void Run(uint32_t address, int limit = 10000)
    {
        PC = OLD_PC = address;
        runMode = true;
        for (int i = 0; i < limit && runMode; ++i)
            runprog();
        EXPECT_NE(ErrorStream.str().find("STOP instruction executed"), std::string::npos)
            << ErrorStream.str();
        ErrorStream.Clear();
    }

    void StoreText(uint32_t address, const char* text)
    {
        std::memcpy(memory + address, text, std::strlen(text) + 1);
    }

    OUT_WINDOW* out = nullptr;
};

TEST_F(OutputFrameTest, TextAndDrawingOfAProgramShowInThePanel)
{
    StoreText(TextAt, "Hi");
    Code()
        .leaA1(TextAt).task(14)                        // "Hi" at the cursor
        .movel(1, Red).task(80).task(81)               // red pen and brush
        .box(100, 100, 200, 150).task(87)              // filled rectangle
        .stop()
        .storeAt(CodeAt);
    Run(CodeAt);

    // Drawing goes into the image at once, after the text printed before it.
    EXPECT_EQ(out->getPixel(150, 120), Red);
    EXPECT_EQ(OutStream.str(), "");
    EXPECT_TRUE(AnyWhite(*out, 0, 0, 2 * out->CharWidth(), 15)) << "the text is drawn at (0, 0)";
    EXPECT_EQ(out->ShownPixel(150, 120), 0u) << "nothing is shown before the refresh";

    frame->RefreshOutput();
    EXPECT_EQ(out->CursorX, 2 * out->CharWidth());
    EXPECT_EQ(out->CursorY, 0);
    int differing = 0;
    for (int y = 0; y < OUT_WINDOW::Height; ++y)
        for (int x = 0; x < OUT_WINDOW::Width; ++x)
            differing += out->ShownPixel(x, y) != out->Image()[y * OUT_WINDOW::Width + x];
    EXPECT_EQ(differing, 0) << "after the refresh the panel shows the image";

    // A later paint of the panel (the page hidden and shown again) draws the
    // image from the top-left corner.
    SelectPage("Hardware");
    PumpEvents(200);
    SelectPage("Output");
    PumpEvents(300);
    const wxSize panel = frame->Panel4->GetClientSize();
    ASSERT_GT(panel.x, 200);
    ASSERT_GT(panel.y, 150);
    const Grab grab(frame->Panel4);
    ASSERT_FALSE(grab.pixels.empty());
    EXPECT_EQ(grab.at(150, 120), OnScreen(Red));
    EXPECT_EQ(grab.at(99, 120), 0u);
    EXPECT_EQ(grab.at(150, 151), 0u);
    int textPixels = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 2 * out->CharWidth(); ++x) {
            const uint32_t expect = OnScreen(out->Image()[y * OUT_WINDOW::Width + x]);
            EXPECT_EQ(grab.at(x, y), expect) << x << "," << y;
            textPixels += expect == 0x00FFFFFF;
        }
    EXPECT_GT(textPixels, 0);
}

TEST_F(OutputFrameTest, DoubleBufferedDrawingShowsOnlyAtTheRepaintTask)
{
    Code()
        .w(0x7211).task(92)                            // MOVEQ #17,D1: double buffering on
        .movel(1, Red).task(81)
        .box(10, 10, 60, 40).task(87)
        .stop()
        .storeAt(CodeAt);
    Code().task(94).stop().storeAt(CodeAt + 0x100);    // repaint

    Run(CodeAt);
    EXPECT_TRUE(frame->isDoubleBuffer());
    EXPECT_EQ(out->getPixel(30, 20), Red);
    frame->RefreshOutput();  // the end of the run
    EXPECT_EQ(out->ShownPixel(30, 20), 0u) << "held back until the repaint task";
    frame->RefreshOutput();
    EXPECT_EQ(out->ShownPixel(30, 20), 0u);
    PumpEvents(200);
    EXPECT_EQ(Grab(frame->Panel4).at(30, 20), 0u);

    Run(CodeAt + 0x100);
    EXPECT_EQ(out->ShownPixel(30, 20), Red);
    PumpEvents(200);
    EXPECT_EQ(Grab(frame->Panel4).at(30, 20), OnScreen(Red));
}

TEST_F(OutputFrameTest, WithoutDoubleBufferingTheEndOfTheRunShowsADrawing)
{
    Code().movel(1, Red).task(81).box(10, 10, 60, 40).task(87).stop().storeAt(CodeAt);
    Run(CodeAt);
    EXPECT_FALSE(frame->isDoubleBuffer());
    frame->RefreshOutput();
    EXPECT_EQ(out->ShownPixel(30, 20), Red);
}

TEST_F(OutputFrameTest, BlinkTicksDrawAndEraseTheCursorAndShowIt)
{
    frame->gotorc(2, 1);
    const int x = out->CursorX + 5, y = out->CursorY + 10;
    out->StartCursorBlink();
    out->CursorBlink.Stop();  // the first ticks come from the test alone
    wxTimerEvent tick(out->CursorBlink);

    frame->ProcessWindowEvent(tick);
    EXPECT_TRUE(out->CursorShown);
    EXPECT_EQ(out->getPixel(x, y), 0u) << "the block lies over the program's picture, not in it";
    EXPECT_EQ(out->ShownPixel(x, y), OUT_WINDOW::White) << "the tick refreshes the panel";
    EXPECT_EQ(out->ShownPixel(out->CursorX + 9, out->CursorY + 19), OUT_WINDOW::White);
    EXPECT_EQ(out->ShownPixel(out->CursorX + 10, y), 0u);
    PumpEvents(100);
    EXPECT_EQ(Grab(frame->Panel4).at(x, y), 0x00FFFFFFu);

    frame->ProcessWindowEvent(tick);
    EXPECT_FALSE(out->CursorShown);
    EXPECT_EQ(out->ShownPixel(x, y), 0u);

    // The real timer reaches OnBlink through the frame.
    probe::frameCalls.clear();
    out->CursorBlink.Start(500);
    ASSERT_TRUE(WaitForTick(out));
    EXPECT_GE(CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_TIMER, &Frame::OnBlink, frame)),
              1u);
    EXPECT_EQ(out->ShownPixel(x, y), OUT_WINDOW::White);

    // Stopping the blink erases a shown block through the frame's OnBlink,
    // which shows that.
    probe::frameCalls.clear();
    out->KillCursorBlink(frame);
    EXPECT_EQ(CountReached(probe::frameCalls, wxMakeEventFunctor(wxEVT_TIMER, &Frame::OnBlink, frame)),
              1u);
    EXPECT_FALSE(out->BlinkCursor);
    EXPECT_FALSE(out->CursorShown);
    EXPECT_FALSE(out->CursorBlink.IsRunning());
    EXPECT_EQ(out->ShownPixel(x, y), 0u);

    // A stray tick after the stop draws nothing.
    frame->ProcessWindowEvent(tick);
    EXPECT_EQ(out->getPixel(x, y), 0u);
}

TEST_F(OutputFrameTest, ClosingWhileTheCursorBlinksIsClean)
{
    out->StartCursorBlink();
    ASSERT_TRUE(WaitForTick(out));
    ASSERT_TRUE(out->CursorBlink.IsRunning());
    frame->Close(true);
    EXPECT_EQ(frame->OutWindowData, nullptr);
    const size_t eventsAtClose = probe::frameEvents.size();
    PumpEvents(1200);
    EXPECT_FALSE(alive);
    // Only the close's own events may follow it; no tick.
    EXPECT_EQ(std::count(probe::frameEvents.begin() + eventsAtClose, probe::frameEvents.end(),
                         wxEVT_TIMER),
              0);
}

TEST_F(OutputFrameTest, Task32WithZeroBringsTheHardwarePageForward)
{
    SelectPage("Output");
    frame->Notebook3->SetClientSize(300, 200);
    const int height = frame->Notebook3->GetClientSize().y;
    Code().w(0x7200).task(32).stop().storeAt(CodeAt);  // MOVEQ #0,D1
    Run(CodeAt);
    EXPECT_EQ(frame->Notebook3->GetPageText(frame->Notebook3->GetSelection()), "Hardware");
    EXPECT_EQ(frame->Notebook3->GetClientSize(), wxSize(440, height));
}

TEST_F(OutputFrameTest, Task32WithAnAddressBoxLeavesThePage)
{
    SelectPage("Output");
    Code().w(0x7201).task(32).stop().storeAt(CodeAt);  // MOVEQ #1,D1
    Run(CodeAt);
    EXPECT_EQ(frame->Notebook3->GetPageText(frame->Notebook3->GetSelection()), "Output");
    EXPECT_EQ(D[1], 0x00E00000u);
}

// The demo program up to its first keyboard read, in the frame, saved as
// build/gui-screenshot-output.png for a person to look at.
TEST_F(OutputFrameTest, SavesAScreenshotOfTheDemo)
{
    const bool flags[] = {listFlag, objFlag, CEXflag, BITflag, CREflag, MEXflag, SEXflag, WARflag};
    const std::filesystem::path folder = scratchFolder();
    std::filesystem::copy_file(VORLANE_SOURCE_DIR "/examples/demo.X68", folder / "demo.X68");
    const Assembly a = assemblePath(folder / "demo.X68");
    listFlag = flags[0], objFlag = flags[1], CEXflag = flags[2], BITflag = flags[3];
    CREflag = flags[4], MEXflag = flags[5], SEXflag = flags[6], WARflag = flags[7];
    ASSERT_EQ(a.errors, 0);
    ASSERT_EQ(loadSrec((folder / "demo.S68").c_str()), 0) << ErrorStream.str();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    const uint32_t start = PC;
    initSim();
    PC = OLD_PC = start;
    ErrorStream.Clear();
    // Up to the TRAP #15 of the first read (task 18).
    runMode = true;
    for (int i = 0; i < 100000 && runMode; ++i) {
        if (memory[PC] == 0x4E && memory[PC + 1] == 0x4F && (D[0] & 0xFF) == 18)
            break;
        runprog();
    }
    ASSERT_EQ(D[0] & 0xFF, 18u) << ErrorStream.str();
    EXPECT_EQ(out->ShownPixel(450, 60), Red) << "the demo's box, shown by its repaint task";
    // The demo draws beyond the pane's width: a few shapes where the pane shows them.
    StoreText(TextAt, "Drawn by TRAP #15");
    Code()
        .movel(1, 0x0000FF00).task(80)                 // green pen
        .movel(1, 0x0000FFFF).task(81)                 // yellow brush
        .box(20, 110, 120, 190).task(88)               // filled ellipse
        .movel(1, 0x00FFFF00).task(80).w(0x7203).task(93)  // cyan pen, 3 wide
        .box(140, 110, 230, 190).task(90)              // unfilled rectangle
        .box(10, 200, 230, 290).task(84)               // line
        .leaA1(TextAt).movew(1, 20).movew(2, 300).task(95)
        .stop()
        .storeAt(0x8000);
    const uint32_t resume = PC;
    Run(0x8000);
    PC = OLD_PC = resume;
    frame->RefreshOutput();
    EXPECT_EQ(out->ShownPixel(70, 150), 0x0000FFFFu);
    EXPECT_EQ(out->ShownPixel(450, 60), Red);
    PumpEvents(400);
    const wxRect r = frame->GetScreenRect();
    const Grab grab(frame);
    ASSERT_EQ(grab.pixels.size(), static_cast<size_t>(r.width) * r.height);
    wxImage image(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const uint32_t p = grab.at(x, y);
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    EXPECT_TRUE(image.SaveFile(VORLANE_BUILD_DIR "/gui-screenshot-output.png", wxBITMAP_TYPE_PNG));
}
