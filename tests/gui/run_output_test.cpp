// What a program's console text, cursor moves, clears and drawings leave in
// the output window is the same whether it runs under Run, Trace or Auto
// Trace, and a text without an end stays bounded on its way to the window.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "SimulatorTest.h"
#include "UTILS.h"
#include "stdcrap.h"

namespace {

const char* const kRowsOutOfOrder =
    "        ORG     $1000\n"
    "START   MOVE.W  #$050A,D1\n"
    "        MOVE.B  #11,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #'X',D1\n"
    "        MOVE.B  #6,D0\n"
    "        TRAP    #15\n"
    "        MOVE.W  #$0000,D1\n"
    "        MOVE.B  #11,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #'Y',D1\n"
    "        MOVE.B  #6,D0\n"
    "        TRAP    #15\n"
    "        MOVE.W  #$0214,D1\n"
    "        MOVE.B  #11,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #'Z',D1\n"
    "        MOVE.B  #6,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

const char* const kPaintedOver =
    "        ORG     $1000\n"
    "START   LEA     TEXT,A1\n"
    "        MOVE.B  #14,D0\n"
    "        TRAP    #15\n"
    "        MOVEQ   #0,D1\n"
    "        MOVE.B  #80,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #81,D0\n"
    "        TRAP    #15\n"
    "        MOVE.W  #0,D1\n"
    "        MOVE.W  #0,D2\n"
    "        MOVE.W  #200,D3\n"
    "        MOVE.W  #30,D4\n"
    "        MOVE.B  #87,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "TEXT    DC.B    'HELLO',0\n"
    "        END     START\n";

const char* const kClearAndCount =
    "        ORG     $1000\n"
    "START   MOVEQ   #0,D7\n"
    "LOOP    MOVE.W  #$FF00,D1\n"
    "        MOVE.B  #11,D0\n"
    "        TRAP    #15\n"
    "        MOVE.L  D7,D1\n"
    "        MOVE.B  #3,D0\n"
    "        TRAP    #15\n"
    "        ADDQ.L  #1,D7\n"
    "        CMP.L   #12,D7\n"
    "        BNE     LOOP\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

// Prints "ABCDE", then asks for the cursor (task 11 with $00FF) into D1.W.
const char* const kCursorAfterText =
    "        ORG     $1000\n"
    "START   LEA     TEXT,A1\n"
    "        MOVE.B  #14,D0\n"
    "        TRAP    #15\n"
    "        MOVE.L  #$ABCD00FF,D1\n"
    "        MOVE.B  #11,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "TEXT    DC.B    'ABCDE',0\n"
    "        END     START\n";

// Memory after a load is $FF: the text at $2000 has no end.
const char* const kNoEnd =
    "        ORG     $1000\n"
    "START   LEA     $2000,A1\n"
    "        MOVE.B  #14,D0\n"
    "LOOP    TRAP    #15\n"
    "        ADDQ.L  #1,D7\n"
    "        BRA     LOOP\n"
    "        END     START\n";

enum class By { Run, Trace, AutoTrace };

const char* Name(By by)
{
    return by == By::Run ? "Run" : by == By::Trace ? "Trace" : "Auto Trace";
}

struct Outcome {
    std::vector<uint32_t> image;  // the output image
    std::vector<uint32_t> shown;  // what the panel shows
    uint32_t d1 = 0;
};

size_t longestStreamText = 0;  // the most text OutStream held when it handed it on
void (*frameDrain)() = nullptr;

void RecordingDrain()
{
    longestStreamText = std::max(longestStreamText, OutStream.text().size());
    frameDrain();
}

}  // namespace

class RunOutputTest : public SimulatorTest {
protected:
    // Loads the program afresh and runs it to its halt with one tool.
    Outcome RunWith(const std::string& source, By by)
    {
        SCOPED_TRACE(Name(by));
        Program(source);
        frame->Notebook1->SetSelection(0);
        PumpEvents(20);
        EnterSimulator();
        EXPECT_FALSE(halt);
        if (by == By::Run) {
            Tool(Frame::idToolbarRun);
            WaitForRunEnd(5000);
            EXPECT_FALSE(running);
        } else if (by == By::Trace) {
            for (int i = 0; i < 1000 && !halt; ++i)
                Tool(Frame::idToolbarTrace);
        } else {
            Tool(Frame::idToolbarAutoTrace);
            for (int waited = 0; waited < 10000 && !halt; waited += 10)
                PumpEvents(10);
        }
        EXPECT_TRUE(halt) << "the program ran to its end";
        Outcome o;
        const OUT_WINDOW* w = frame->OutWindowData;
        o.image = w->Image();
        for (int y = 0; y < OUT_WINDOW::Height; ++y)
            for (int x = 0; x < OUT_WINDOW::Width; ++x)
                o.shown.push_back(w->ShownPixel(x, y));
        o.d1 = D[1];
        return o;
    }

    static int WhitePixels(const std::vector<uint32_t>& image)
    {
        return static_cast<int>(std::count(image.begin(), image.end(), OUT_WINDOW::White));
    }
};

// Each program's picture is worked out on a window of its own from what it
// does in order, and Run, Trace and Auto Trace all end with it on the panel.
TEST_F(RunOutputTest, RunAndTraceEndWithTheSamePicture)
{
    struct Case {
        const char* what;
        const char* source;
        void (*expected)(OUT_WINDOW&);
    };
    const Case cases[] = {
        {"text at three cursor positions", kRowsOutOfOrder,
         [](OUT_WINDOW& w) {
             w.gotorc(10, 5);
             w.DrawConsoleText("X");
             w.gotorc(0, 0);
             w.DrawConsoleText("Y");
             w.gotorc(20, 2);
             w.DrawConsoleText("Z");
         }},
        {"a word painted over in black", kPaintedOver, [](OUT_WINDOW&) {}},
        {"a counter printed after each clear", kClearAndCount, [](OUT_WINDOW& w) { w.DrawConsoleText("11"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OUT_WINDOW reference;
        reference.CLR_OUTPUT();
        c.expected(reference);
        const Outcome run = RunWith(c.source, By::Run);
        const Outcome trace = RunWith(c.source, By::Trace);
        EXPECT_TRUE(run.image == reference.Image()) << "Run: " << WhitePixels(run.image) << " white pixels, "
                                                    << WhitePixels(reference.Image()) << " expected";
        EXPECT_TRUE(trace.image == reference.Image()) << "Trace";
        EXPECT_TRUE(run.shown == run.image) << "the end of the run shows the image";
        EXPECT_TRUE(trace.shown == trace.image);
    }
    // The last picture (the counter) as a person would see it.
    SaveWindowPicture(frame->Panel4, VORLANE_BUILD_DIR "/gui-run-counter.png");
}

TEST_F(RunOutputTest, TheCursorIsReadAfterThePrintedText)
{
    for (By by : {By::Run, By::Trace, By::AutoTrace}) {
        SCOPED_TRACE(Name(by));
        const Outcome o = RunWith(kCursorAfterText, by);
        EXPECT_EQ(o.d1, 0xABCD0005u) << "row 0, column 5; the upper word kept";
    }
}

// A text without an end: what reaches the window is handed on in bounded
// pieces, the window shows the row's first characters and the cursor ends
// past every character, as the cursor rules say. (Traced: how soon a run of
// such calls answers a click is the run tick's matter.)
TEST_F(RunOutputTest, ATextWithoutAnEndStaysBoundedAndShowsItsFirstCharacters)
{
    OUT_WINDOW reference;
    reference.CLR_OUTPUT();
    reference.DrawConsoleText(std::string(100, '\xFF'));
    const long long width = reference.CursorX / 100;  // of one $FF
    const long long length = MEMSIZE - 0x2000;

    frameDrain = OutStream.Drain;
    ASSERT_NE(frameDrain, nullptr);
    OutStream.Drain = RecordingDrain;
    longestStreamText = 0;

    Program(kNoEnd);
    EnterSimulator();
    for (int i = 0; i < 3; ++i)  // LEA, MOVE, the first TRAP
        Tool(Frame::idToolbarTrace);
    const OUT_WINDOW* w = frame->OutWindowData;
    EXPECT_EQ(w->CursorX, length * width);
    EXPECT_EQ(w->CursorY, 0);
    EXPECT_TRUE(w->Image() == reference.Image());
    EXPECT_LE(longestStreamText, EXT_SSTREAM::Limit);
    EXPECT_GT(longestStreamText, 0u) << "the text went through the stream in pieces";

    // The loop prints it again and again: nothing more shows, the stream
    // stays bounded and the cursor keeps counting.
    for (int i = 0; i < 3 * 4; ++i)  // ADDQ, BRA, TRAP four times over
        Tool(Frame::idToolbarTrace);
    OutStream.Drain = frameDrain;
    EXPECT_EQ(D[7], 4u);
    EXPECT_LE(longestStreamText, EXT_SSTREAM::Limit);
    EXPECT_EQ(w->CursorX, std::min<long long>(1LL << 30, 5 * length * width));
    EXPECT_TRUE(w->Image() == reference.Image());
}
