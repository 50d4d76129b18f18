// The blinking cursor of a keyboard read lies over the program's picture and
// leaves it as the program drew it: after the key is echoed the output pane
// shows what the same program shows when it prints the key itself, in every
// drawing mode, with double buffering on and off. Saves
// build/cursor-overlay-xor.png (the shown block, inverted, in the rectangle).
#include <string>
#include <vector>

#include "ConsoleTest.h"
#include "Screenshot.h"
#include "XServer.h"

namespace {

struct Case {
    const char* name;
    int mode;           // the drawing mode in force during the read
    bool doubleBuffer;  // drawn double-buffered and shown by the repaint task
};

// Fills a white rectangle over (300,40)-(500,140), puts the cursor at row 5,
// column 40 (inside it), selects the mode, then reads a key (task 5) or,
// without a read, prints the letter a there itself (task 6).
std::string Source(const Case& c, bool read)
{
    std::string s = "        ORG     $1000\n"
                    "START:\n";
    if (c.doubleBuffer)
        s += "        MOVE.L  #17,D1\n"
             "        MOVE.B  #92,D0\n"
             "        TRAP    #15\n";
    s += "        MOVE.L  #$00FFFFFF,D1\n"
         "        MOVE.B  #81,D0\n"
         "        TRAP    #15\n"
         "        MOVE.W  #300,D1\n"
         "        MOVE.W  #40,D2\n"
         "        MOVE.W  #500,D3\n"
         "        MOVE.W  #140,D4\n"
         "        MOVE.B  #87,D0\n"
         "        TRAP    #15\n"
         "        MOVE.L  #" + std::to_string(c.mode) + ",D1\n"
         "        MOVE.B  #92,D0\n"
         "        TRAP    #15\n"
         "        MOVE.W  #$0528,D1\n"
         "        MOVE.B  #11,D0\n"
         "        TRAP    #15\n";
    if (c.doubleBuffer)
        s += "        MOVE.B  #94,D0\n"
             "        TRAP    #15\n";
    if (read)
        s += "        MOVE.B  #5,D0\n"
             "        TRAP    #15\n";
    else
        s += "        MOVE.B  #'a',D1\n"
             "        MOVE.B  #6,D0\n"
             "        TRAP    #15\n";
    s += "        MOVE.B  #9,D0\n"
         "        TRAP    #15\n"
         "        END     START\n";
    return s;
}

}  // namespace

class CursorOverlayTest : public ConsoleTest {
protected:
    // The output pane's top-left 400 x 160 pixels as the screen shows them:
    // the rectangle and the cursor's place.
    std::vector<uint32_t> Screen()
    {
        PumpEvents(150);
        const wxSize size = frame->Panel4->GetClientSize();
        EXPECT_GE(size.x, W);
        EXPECT_GE(size.y, H);
        const wxPoint at = frame->Panel4->ClientToScreen(wxPoint(0, 0));
        return GrabScreen(at.x, at.y, W, H);
    }
    // Runs until a tick has shown the cursor block (up to three seconds).
    bool WaitForCursor()
    {
        for (int waited = 0; waited < 3000 && !frame->OutWindowData->CursorShown; waited += 50)
            PumpEvents(50);
        return frame->OutWindowData->CursorShown;
    }
    static constexpr int W = 400, H = 160;
};

TEST_F(CursorOverlayTest, TheCursorLeavesThePictureAsTheProgramDrewIt)
{
    const Case cases[] = {
        {"copy", 4, false},
        {"copy, double-buffered", 4, true},
        {"exclusive or", 14, false},
        {"exclusive or, double-buffered", 14, true},
        {"or", 10, false},
        {"invert", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the program shows when it prints the key itself.
        Program(Source(c, false));
        if (FramePeer::SimInit(*frame))
            Tool(Frame::idToolbarReload);
        else
            EnterSimulator();
        Tool(Frame::idToolbarRun);
        WaitForRunEnd(2000);
        ASSERT_FALSE(running);
        const std::vector<uint32_t> expected = Screen();
        ASSERT_EQ(expected.size(), static_cast<size_t>(W * H));
        ASSERT_EQ(expected[100 * W + 350], 0x00FFFFFFu) << "the white rectangle is shown";

        // The same picture with a key read at the cursor, the key typed.
        Program(Source(c, true));
        Tool(Frame::idToolbarReload);
        RunUntilRead();
        ASSERT_EQ(wxWindow::FindFocus(), frame->Panel4);
        const std::vector<uint32_t> image = frame->OutWindowData->Image();
        ASSERT_TRUE(WaitForCursor());
        EXPECT_EQ(frame->OutWindowData->Image(), image) << "the cursor is not drawn into the program's picture";
        if (c.mode == 14 && !c.doubleBuffer) {
            PumpEvents(50);
            EXPECT_TRUE(SaveWindowPicture(frame->Panel4, VORLANE_BUILD_DIR "/cursor-overlay-xor.png"));
        }
        Key('a');
        WaitForRunEnd(2000);
        ASSERT_FALSE(running);
        EXPECT_EQ(D[1] & 0xFF, static_cast<uint32_t>('a'));
        const std::vector<uint32_t> shown = Screen();
        ASSERT_EQ(shown.size(), expected.size());
        int differing = 0, firstX = -1, firstY = -1;
        for (int i = 0; i < W * H; ++i)
            if (shown[i] != expected[i] && differing++ == 0) {
                firstX = i % W;
                firstY = i / W;
            }
        EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
    }
}

TEST_F(CursorOverlayTest, ABlinkShowsNoDoubleBufferedDrawingEarly)
{
    RunToRead("        ORG     $1000\n"
              "START   MOVE.L  #17,D1\n"
              "        MOVE.B  #92,D0\n"
              "        TRAP    #15\n"
              "        MOVE.L  #$000000FF,D1\n"
              "        MOVE.B  #81,D0\n"
              "        TRAP    #15\n"
              "        MOVE.W  #10,D1\n"
              "        MOVE.W  #10,D2\n"
              "        MOVE.W  #60,D3\n"
              "        MOVE.W  #40,D4\n"
              "        MOVE.B  #87,D0\n"
              "        TRAP    #15\n"
              "        MOVE.B  #5,D0\n"
              "        TRAP    #15\n"
              "        MOVE.B  #9,D0\n"
              "        TRAP    #15\n"
              "        END     START\n");
    ASSERT_EQ(frame->OutWindowData->getPixel(30, 20), 0x000000FFu);
    ASSERT_TRUE(WaitForCursor());
    EXPECT_EQ(frame->OutWindowData->ShownPixel(5, 5), OUT_WINDOW::White) << "the cursor shows";
    EXPECT_EQ(frame->OutWindowData->ShownPixel(30, 20), 0u) << "the red box waits for the repaint task";
    const std::vector<uint32_t> screen = Screen();
    EXPECT_EQ(screen[20 * W + 30], 0u);
    EXPECT_EQ(screen[5 * W + 5], 0x00FFFFFFu);
}
