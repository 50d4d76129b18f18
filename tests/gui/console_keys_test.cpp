// What a console read takes from real keys: the character the keyboard makes
// (Shift, Caps Lock, the keypad under Num Lock), Enter from either key, an
// echo that shows exactly the line the program gets, a line at the end of
// memory, and a read that outlives a visit to the editor page. Saves
// build/gui-console-backspace.png (a line typed with a slip over a red box).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ConsoleTest.h"
#include "Screenshot.h"
#include "XServer.h"

namespace {

// A line read (task 2) into `address`, then a halt.
std::string ReadAt(uint32_t address)
{
    char lea[64];
    std::snprintf(lea, sizeof lea, "START:  LEA     $%X,A1\n", address);
    return std::string("        ORG     $1000\n") + lea +
           "        MOVE.B  #2,D0\n"
           "        TRAP    #15\n"
           "        MOVE.B  #9,D0\n"
           "        TRAP    #15\n"
           "        END     START\n";
}

}  // namespace

class ConsoleKeysTest : public ConsoleTest {
protected:
    // The output pane as the screen shows it.
    std::vector<uint32_t> PanePicture()
    {
        PumpEvents(100);
        const wxRect r = frame->Panel4->GetScreenRect();
        return GrabScreen(r.x, r.y, r.width, r.height);
    }
    bool Halted() const { return LastAction().Find("Simulation Halted via Trap #9") != wxNOT_FOUND; }
    // Back to the editor page, so that the next program is loaded anew.
    void Leave()
    {
        frame->Notebook1->SetSelection(0);
        PumpEvents(50);
    }
};

TEST_F(ConsoleKeysTest, EveryReadTakesTheCharacterTheKeyboardMakes)
{
    const struct {
        const char* name;
        int task;
        bool capsLock;
        const char* typed;  // through the simulator's Text(), which holds Shift where a user would
        const char* line;   // line read: what the program gets
        uint32_t d1;        // number and key reads: D1 (its low byte for a key)
    } cases[] = {
        {"shifted punctuation", 2, false, "Hi! 50% \"ok\" x_y@z? A&B", "Hi! 50% \"ok\" x_y@z? A&B", 0},
        {"the rest of the row of symbols", 2, false, "~#$^*()+{}|:<>", "~#$^*()+{}|:<>", 0},
        {"Caps Lock, and Shift under it", 2, true, "abcD 1", "ABCd 1", 0},
        {"a number with a shifted sign", 4, false, "+42", nullptr, 42},
        {"a shifted digit as a key", 5, false, "!", nullptr, '!'},
        {"a letter under Caps Lock as a key", 5, true, "q", nullptr, 'Q'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program(ReadProgram(c.task));
        EnterSimulator();
        RunUntilRead();
        SetLock(WXK_CAPITAL, c.capsLock);
        Keys(c.typed);
        SetLock(WXK_CAPITAL, false);
        if (c.task != 5)
            Key(WXK_RETURN);
        WaitForRunEnd(2000);
        EXPECT_FALSE(running);
        EXPECT_TRUE(Halted()) << LastAction();
        const std::string echo = c.line ? c.line : c.task == 4 ? "+42" : std::string(1, static_cast<char>(c.d1));
        if (c.line) {
            EXPECT_EQ(Line(std::strlen(c.line) + 1), std::string(c.line) + '\0');
            EXPECT_EQ(D[1], std::strlen(c.line));
        } else if (c.task == 4) {
            EXPECT_EQ(D[1], c.d1);
        } else {
            EXPECT_EQ(D[1] & 0xFF, c.d1);
        }
        EXPECT_EQ(DifferingFrom(c.task == 5 ? echo : echo + "\n\r"), 0) << "the echo shows what was stored";
        Leave();
    }
}

TEST_F(ConsoleKeysTest, AGermanKeyboardsShiftSevenIsASlash)
{
    if (std::system("setxkbmap de >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no keyboard layouts on this X server";
    struct Back {
        ~Back() { std::system("setxkbmap us >/dev/null 2>&1"); }
    } back;
    PumpEvents(100);
    RunToRead(ReadProgram(2));
    Key('7', wxMOD_SHIFT);
    Key('2', wxMOD_SHIFT);
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(Line(3), std::string("/\"\0", 3));
    EXPECT_EQ(D[1], 2u);
}

TEST_F(ConsoleKeysTest, TheKeypadTypesDigitsAndEndsAReadUnderNumLock)
{
    SetLock(WXK_NUMLOCK, true);
    // A number read from keypad digits, ended by the keypad's Enter.
    RunToRead(ReadProgram(4));
    Key(WXK_NUMPAD4);
    Key(WXK_NUMPAD2);
    EXPECT_EQ(std::string(inputBuf, 3), std::string("42\0", 3));
    EXPECT_TRUE(frame->OutWindowData->BlinkCursor);
    Key(WXK_NUMPAD_ENTER);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(D[1], 42u);
    EXPECT_EQ(inputSize, 2u);
    EXPECT_EQ(DifferingFrom("42\n\r"), 0);
    Leave();

    // A line read: the keypad's digits and signs are characters of the line.
    Program(ReadProgram(2));
    EnterSimulator();
    RunUntilRead();
    for (int key : {WXK_NUMPAD1, WXK_NUMPAD_DECIMAL, WXK_NUMPAD5, WXK_NUMPAD_ADD, WXK_NUMPAD0})
        Key(key);
    Key(WXK_NUMPAD_ENTER);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(Line(6), std::string("1.5+0\0", 6));
    EXPECT_EQ(D[1], 5u);
    Leave();

    // Without Num Lock the keypad's 4 is a cursor key: nothing is typed.
    SetLock(WXK_NUMLOCK, false);
    Program(ReadProgram(2));
    EnterSimulator();
    RunUntilRead();
    Key(WXK_NUMPAD4);
    EXPECT_EQ(D[1], 0u);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
}

TEST_F(ConsoleKeysTest, EnterCompletesASingleKeyReadWithThirteen)
{
    for (int enter : {WXK_RETURN, WXK_NUMPAD_ENTER}) {
        SCOPED_TRACE(enter);
        Program(ReadProgram(5));
        EnterSimulator();
        RunUntilRead();
        D[1] = 0x55;
        Key(enter);
        WaitForRunEnd(2000);
        EXPECT_FALSE(running) << "the program went on";
        EXPECT_TRUE(Halted());
        EXPECT_EQ(D[1] & 0xFF, 13u);
        EXPECT_EQ(frame->TextCtrlD1->GetValue(), "0000000D");
        EXPECT_EQ(frame->OutWindowData->CursorX, 0);
        EXPECT_EQ(frame->OutWindowData->CursorY, 15) << "the echo is a line break";
        Leave();
    }
}

TEST_F(ConsoleKeysTest, BackspaceTakesTheCharacterOffTheScreen)
{
    // The line read on the cleared screen, and over a red box the program
    // drew first.
    const std::string onRed = "        ORG     $1000\n"
                              "START:  MOVE.L  #$0000FF,D1\n"
                              "        MOVE.B  #81,D0\n"
                              "        TRAP    #15\n"
                              "        MOVEM.L BOX,D1-D4\n"
                              "        MOVE.B  #87,D0\n"
                              "        TRAP    #15\n"
                              "        LEA     $2000,A1\n"
                              "        MOVE.B  #2,D0\n"
                              "        TRAP    #15\n"
                              "        MOVE.B  #9,D0\n"
                              "        TRAP    #15\n"
                              "BOX     DC.L    0,0,200,30\n"
                              "        END     START\n";
    for (const std::string& program : {ReadProgram(2), onRed}) {
        const bool red = program == onRed;
        SCOPED_TRACE(red ? "on red" : "on black");
        // Typed with a slip: the x is drawn (a blink passes over it) and taken back.
        RunToRead(program);
        Keys("abx");
        PumpEvents(700);
        Key(WXK_BACK);
        EXPECT_EQ(frame->OutWindowData->CursorX, 2 * frame->OutWindowData->CharWidth()) << "the cursor steps back";
        Keys("c");
        Key(WXK_RETURN);
        WaitForRunEnd(2000);
        ASSERT_FALSE(running);
        EXPECT_EQ(Line(4), std::string("abc\0", 4));
        const std::vector<uint32_t> slipImage = frame->OutWindowData->Image();
        const std::vector<uint32_t> slipPane = PanePicture();
        if (red) {
            EXPECT_TRUE(SaveWindowPicture(frame->Panel4, VORLANE_BUILD_DIR "/gui-console-backspace.png"));
        }

        // The same line typed straight.
        Tool(Frame::idToolbarRewind);
        RunUntilRead();
        Keys("abc");
        Key(WXK_RETURN);
        WaitForRunEnd(2000);
        ASSERT_FALSE(running);
        EXPECT_TRUE(AnyWhite(0, 0, 3 * frame->OutWindowData->CharWidth(), 15)) << "the line is drawn";
        EXPECT_TRUE(slipImage == frame->OutWindowData->Image()) << "the image differs";
        const std::vector<uint32_t> straightPane = PanePicture();
        ASSERT_FALSE(straightPane.empty());
        EXPECT_TRUE(slipPane == straightPane) << "the pane on the screen differs";
        if (red) {
            EXPECT_EQ(frame->OutWindowData->getPixel(3 * frame->OutWindowData->CharWidth() + 1, 3), 0x0000FFu)
                << "the box beside the line";
        } else {
            EXPECT_EQ(DifferingFrom("abc\n\r"), 0);
        }
        Leave();
    }
}

TEST_F(ConsoleKeysTest, KeysPastTheLineAreNeitherStoredNorShown)
{
    RunToRead(ReadProgram(2));
    const int cw = frame->OutWindowData->CharWidth();
    Keys(std::string(88, 'x').c_str());
    EXPECT_EQ(D[1], 80u);
    EXPECT_EQ(frame->OutWindowData->CursorX, 80 * cw) << "the keys past the 80th are not echoed";
    Key(WXK_BACK);
    EXPECT_EQ(D[1], 79u);
    EXPECT_EQ(memory[Buf + 78], 'x');
    EXPECT_EQ(memory[Buf + 79], 0);
    EXPECT_EQ(frame->OutWindowData->CursorX, 79 * cw);
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(D[1], 79u);
    EXPECT_EQ(DifferingFrom(std::string(79, 'x') + "\n\r"), 0) << "the screen shows the 79 stored characters";
}

TEST_F(ConsoleKeysTest, AReadNearTheEndOfMemoryWaitsAndKeepsWhatFits)
{
    const struct {
        uint32_t address;
        uint32_t kept;
    } cases[] = {{0xFFFFB0, 79}, {0xFFFFAF, 80}, {0xFFFFFE, 1}, {0xFFFFFF, 0}, {0x1000000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address);
        Program(ReadAt(c.address));
        EnterSimulator();
        RunUntilRead();  // it waits
        Keys(std::string(c.kept + 3, 'y').c_str());
        EXPECT_TRUE(frame->OutWindowData->WaitingText);
        EXPECT_EQ(D[1], c.kept);
        EXPECT_EQ(frame->OutWindowData->CursorX, static_cast<int>(c.kept) * frame->OutWindowData->CharWidth())
            << "the echo shows the kept characters";
        Key(WXK_RETURN);
        WaitForRunEnd(2000);
        EXPECT_FALSE(running);
        EXPECT_TRUE(Halted());
        EXPECT_EQ(D[1], c.kept);
        if (c.address < MEMSIZE) {
            EXPECT_EQ(memory[c.address - 1], 0xFF) << "nothing before the line";
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory) + c.address, c.kept), std::string(c.kept, 'y'));
            EXPECT_EQ(memory[c.address + c.kept], 0);
        }
        EXPECT_EQ(DifferingFrom(std::string(c.kept, 'y') + "\n\r"), 0);
        Leave();
    }
}

TEST_F(ConsoleKeysTest, LeavingThePageLeavesTheReadWaitingWithItsText)
{
    RunToRead(ReadProgram(2));
    Keys("hello");
    ClickTab(0);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 0);
    PumpEvents(300);
    EXPECT_TRUE(frame->OutWindowData->WaitingText) << "the read still waits";
    EXPECT_TRUE(running);
    EXPECT_FALSE(Halted()) << "the program did not go on";
    EXPECT_EQ(D[1], 5u);
    EXPECT_FALSE(frame->OutWindowData->BlinkCursor);
    EXPECT_NE(wxWindow::FindFocus(), frame->Panel4);

    // Back on the same program: with no editor page the simulator page is
    // shown without a load.
    Tool(Frame::idMenuFileClose);
    ASSERT_EQ(frame->FileNotebook->GetPageCount(), 0u);
    ClickTab(1);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_EQ(simtest::boxes.size(), 1u) << "the page shown without a load";
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    EXPECT_TRUE(frame->OutWindowData->BlinkCursor);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the read has the keys again";
    Keys(" you");
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_TRUE(Halted());
    EXPECT_EQ(Line(10), std::string("hello you\0", 10));
    EXPECT_EQ(D[1], 9u);
    EXPECT_EQ(DifferingFrom("hello you\n\r"), 0);
}

TEST_F(ConsoleKeysTest, ComingBackWithALoadEndsTheWaitingRead)
{
    RunToRead(ReadProgram(2));
    Keys("hello");
    ClickTab(0);
    ClickTab(1);
    ASSERT_EQ(frame->Notebook1->GetSelection(), 1);
    EXPECT_FALSE(Waiting()) << "the reload ended the read";
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_FALSE(Halted());
    EXPECT_EQ(D[1], 0u);
    Keys("x");
    EXPECT_EQ(D[1], 0u) << "no read takes the key";
}
