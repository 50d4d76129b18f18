// Console input with real keys: the simulated program's line, number and
// single-key reads answered in the output pane, their echo drawn, and the
// reads surviving full-screen output. Saves build/gui-demo-output.png (the
// pane) and build/gui-demo-output-image.png (the whole output image).
#include <cstring>

#include "ConsoleTest.h"
#include "XServer.h"

// The line is read back before Enter is pressed, so the test shows that the buffer and the count
// in D1 follow each key. Enter only ends the read, and the program then runs on to its halt.
TEST_F(ConsoleTest, ALineReadTakesTheTypedLetters)
{
    RunToRead(ReadProgram(2));
    Keys("abc");
    // Four bytes are compared, the three letters and the terminating zero. The explicit length
    // keeps that zero in the expected string, which a plain literal would lose.
    EXPECT_EQ(Line(4), std::string("abc\0", 4)) << "written key by key";
    EXPECT_EQ(D[1], 3u);
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_NE(LastAction().Find("Simulation Halted via Trap #9"), wxNOT_FOUND);
    EXPECT_EQ(frame->TextCtrlD1->GetValue(), "00000003");
    const int cw = frame->OutWindowData->CharWidth();
    EXPECT_TRUE(AnyWhite(0, 0, 3 * cw, 15)) << "the echo is drawn";
    // The strip is 30 rows high, so it covers the rest of the echoed row and the row below it,
    // where the cursor stands after the line break (CursorY 15).
    EXPECT_FALSE(AnyWhite(3 * cw, 0, OUT_WINDOW::Width, 30)) << "no cursor block left behind";
    EXPECT_EQ(frame->OutWindowData->CursorY, 15);
    EXPECT_EQ(frame->OutWindowData->CursorX, 0);
}

// Of the seven keys only four count: A, b, ! and the space. That gives D1 = 4, and five bytes with
// the zero.
TEST_F(ConsoleTest, ShiftMakesCapitalsAndSymbols)
{
    RunToRead(ReadProgram(2));
    Key('a', wxMOD_SHIFT);
    Key('b');
    Key('1', wxMOD_SHIFT);
    Key(WXK_NUMPAD5);  // without Num Lock the keypad's 5 types nothing
    Key(WXK_SHIFT);    // nor a modifier alone; it only stops the blink
    EXPECT_FALSE(frame->OutWindowData->BlinkCursor);
    // A typed character starts the blink again after the bare Shift stopped it. It has to come
    // before the Alt key, whose check needs a cursor that is blinking.
    Key(WXK_SPACE);
    EXPECT_TRUE(frame->OutWindowData->BlinkCursor);
    Key('a', wxMOD_ALT);  // Alt: nothing at all
    EXPECT_EQ(Line(5), std::string("Ab! \0", 5));
    EXPECT_EQ(D[1], 4u);
    EXPECT_TRUE(frame->OutWindowData->BlinkCursor) << "Alt does not even stop the blink";
}

TEST_F(ConsoleTest, BackspaceTakesBackTheLastCharacter)
{
    RunToRead(ReadProgram(2));
    // Backspace on an empty line must leave the count at 0, not step below it, and must keep the
    // zero at the start of the buffer.
    Key(WXK_BACK);
    EXPECT_EQ(D[1], 0u) << "nothing to take back";
    EXPECT_EQ(memory[Buf], 0);
    Keys("ab");
    Key(WXK_BACK);
    // The zero has moved back over the b, so the buffer is a valid one-letter string even before
    // Enter.
    EXPECT_EQ(Line(2), std::string("a\0", 2));
    EXPECT_EQ(D[1], 1u);
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(frame->TextCtrlD1->GetValue(), "00000001");
}

TEST_F(ConsoleTest, ALineStopsAtEightyCharacters)
{
    RunToRead(ReadProgram(2));
    // Eighty letters fill Buf to Buf + 79 and the zero goes to Buf + 80. Buf + 81 must still hold
    // the 0xFF that was there before the read.
    Keys(std::string(80, 'x').c_str());
    EXPECT_EQ(D[1], 80u);
    EXPECT_TRUE(frame->OutWindowData->BlinkCursor);
    Key('y');  // the 81st: neither stored nor echoed
    EXPECT_EQ(D[1], 80u);
    EXPECT_EQ(memory[Buf + 79], 'x');
    EXPECT_EQ(memory[Buf + 80], 0);
    EXPECT_EQ(memory[Buf + 81], 0xFF) << "never more than 81 bytes";
    EXPECT_FALSE(frame->OutWindowData->BlinkCursor) << "the cursor stays off";
}

TEST_F(ConsoleTest, ANumberReadTakesTheDecimalValue)
{
    RunToRead(ReadProgram(4));
    Keys("-42x");
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(D[1], static_cast<uint32_t>(-42));
    // Conversion stops at the x, so D1 gets -42, which is FFFFFFD6 in hex, while inputSize still
    // counts all four typed characters.
    EXPECT_EQ(inputSize, 4u);
    EXPECT_EQ(frame->TextCtrlD1->GetValue(), "FFFFFFD6");

    // The same program is rewound and run again for the second number. The read must be waiting
    // before the keys are sent, hence the ASSERT.
    Tool(Frame::idToolbarRewind);
    Tool(Frame::idToolbarRun);
    PumpEvents(50);
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    Keys("99999999999");  // beyond 32 bits: the largest number
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    // The value is held at 2147483647 instead of wrapping round.
    EXPECT_EQ(D[1], 0x7FFFFFFFu);
}

// No Enter is sent: the first key completes the read. Backspace is therefore delivered as
// character 8 here, where a line read would use it for editing.
TEST_F(ConsoleTest, ASingleKeyReadTakesOneKey)
{
    RunToRead(ReadProgram(5));
    Key(WXK_BACK);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(D[1] & 0xFF, 8u);
}

TEST_F(ConsoleTest, ALineReadNeverWritesPastTheMemory)
{
    Program(ReadProgram(2));
    EnterSimulator();
    // As the core would call it for a line at the last two bytes.
    char* const end = reinterpret_cast<char*>(memory) + MEMSIZE - 2;
    // Two bytes leave room for one character and its zero, so a is stored and b and c are dropped.
    // No program is running, so the end of the read is checked through WaitingText and not with
    // WaitForRunEnd.
    frame->ReadText(end, &D[1], nullptr);
    frame->Panel4->SetFocus();
    PumpEvents(30);
    Keys("abc");
    EXPECT_EQ(end[0], 'a');
    EXPECT_EQ(end[1], 0);
    EXPECT_EQ(D[1], 1u);
    Key(WXK_RETURN);
    EXPECT_FALSE(frame->OutWindowData->WaitingText);
}

TEST_F(ConsoleTest, AReadStartedBehindTheEditorLeavesItTheKeys)
{
    Program(ReadProgram(2));
    EnterSimulator();
    // ChangeSelection switches the page without sending page events, unlike the SetSelection call
    // below it.
    frame->Notebook3->ChangeSelection(2);  // "Stack" in front
    frame->Notebook1->SetSelection(0);
    frame->FileNotebook->GetPage(0)->SetFocus();
    PumpEvents(50);
    wxWindow* const focused = wxWindow::FindFocus();
    // Without this check the later comparison could pass with no window focused at all, null being
    // equal to null.
    ASSERT_NE(focused, nullptr);
    frame->ReadText(reinterpret_cast<char*>(memory) + Buf, &D[1], nullptr);
    PumpEvents(30);
    EXPECT_EQ(wxWindow::FindFocus(), focused) << "the editor keeps the keyboard";
    EXPECT_NE(wxWindow::FindFocus(), frame->Panel4);
    EXPECT_EQ(frame->Notebook3->GetCurrentPage(), frame->Panel4) << "the Output page is brought forward";
}

TEST_F(ConsoleTest, TheDemoAnswersItsPromptsInTheOutputPane)
{
    const std::string demo = readWholeFile(VORLANE_SOURCE_DIR "/examples/demo.X68");
    Program(demo);
    EnterSimulator();
    Tool(Frame::idToolbarRun);
    for (int waited = 0; waited < 2000 && !Waiting(); waited += 10)
        PumpEvents(10);
    ASSERT_TRUE(frame->OutWindowData->WaitingText);
    PumpEvents(600);  // a blink tick comes while the prompt waits
    Keys("12");
    Key(WXK_RETURN);
    // The next prompt must be waiting before the name is typed, as keys that arrive with no read
    // pending are not stored.
    for (int waited = 0; waited < 2000 && !Waiting(); waited += 10)
        PumpEvents(10);
    Key('b', wxMOD_SHIFT);
    Keys("ob");
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    ASSERT_FALSE(running);
    EXPECT_NE(LastAction().Find("Simulation Halted via Trap #9"), wxNOT_FOUND) << LastAction();
    PumpEvents(100);

    // The console text the demo writes, with the echo of the keys, drawn by
    // hand into a window of its own: the text part must match pixel for pixel.
    const char* const expected =
        "TRAP #15 demo: text, numbers, input and graphics\r\n"
        "   1     1   1\r\n"
        "   2     4   10\r\n"
        "   3     9   11\r\n"
        "   4    16   100\r\n"
        "   5    25   101\r\n"
        "Enter a number: 12\n\r"
        "Twice that is 24, it is $C\r\n"
        "Your name: Bob\n\r"
        "Hello, Bob\r\n";
    OUT_WINDOW reference;
    reference.CLR_OUTPUT();
    // The typed answers end in \n\r, the echo of Enter, while the lines the program prints itself
    // end in \r\n.
    reference.DrawConsoleText(expected);
    const std::vector<uint32_t>& got = frame->OutWindowData->Image();
    int differing = 0, textPixels = 0;
    for (int y = 0; y < OUT_WINDOW::Height; ++y)
        for (int x = 0; x < 400; ++x) {  // the drawings lie right of x = 400
            const size_t i = static_cast<size_t>(y) * OUT_WINDOW::Width + x;
            differing += got[i] != reference.Image()[i];
            // White pixels are counted in the reference, so that two blank images cannot pass as a
            // match.
            textPixels += reference.Image()[i] == OUT_WINDOW::White;
        }
    EXPECT_GT(textPixels, 1000);
    EXPECT_EQ(differing, 0) << "the output differs from the expected text (or shows a cursor block)";
    EXPECT_EQ(frame->OutWindowData->getPixel(450, 60), 0x000000FFu) << "the red box";
    EXPECT_EQ(memory[0x1000], 0x43);

    // What the panel shows, for a person to look at.
    const wxRect r = frame->Panel4->GetScreenRect();
    const std::vector<uint32_t> px = GrabScreen(r.x, r.y, r.width, r.height);
    // The loop below indexes every pixel, so a grab of the wrong size has to stop the test here.
    ASSERT_EQ(px.size(), static_cast<size_t>(r.width) * r.height);
    wxImage shot(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // A screen grab has red in bits 16 to 23, the output image has it in the low byte. The
            // red box is 0xFF0000 here and 0x0000FF in the image, so the two loops unpack in
            // opposite order.
            const uint32_t p = px[static_cast<size_t>(y) * r.width + x];
            shot.SetRGB(x, y, p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
        }
    EXPECT_TRUE(shot.SaveFile(VORLANE_BUILD_DIR "/gui-demo-output.png", wxBITMAP_TYPE_PNG));
    // And the whole 640 x 480 picture the program drew.
    wxImage whole(OUT_WINDOW::Width, OUT_WINDOW::Height);
    for (int y = 0; y < OUT_WINDOW::Height; ++y)
        for (int x = 0; x < OUT_WINDOW::Width; ++x) {
            const uint32_t c = got[static_cast<size_t>(y) * OUT_WINDOW::Width + x];
            whole.SetRGB(x, y, c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
        }
    EXPECT_TRUE(whole.SaveFile(VORLANE_BUILD_DIR "/gui-demo-output-image.png", wxBITMAP_TYPE_PNG));
}

TEST_F(ConsoleTest, AltEnterShowsTheOutputFullScreenAndBack)
{
    RunToRead(ReadProgram(2));
    // Green has the same value in both byte orders, so the grabbed pixel can be compared with it
    // directly.
    frame->OutWindowData->setFillColor(0x0000FF00);  // a green box to find again
    frame->OutWindowData->setLineColor(0x0000FF00);
    frame->OutWindowData->rectangle(100, 100, 200, 150);
    frame->RefreshOutput();
    frame->OutWindowData->ShowImage();
    PumpEvents(50);

    Key(WXK_RETURN, wxMOD_ALT);
    PumpEvents(500);
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(frame->OutWindowData->FullScreen);
    EXPECT_EQ(frame->Panel4->GetParent(), frame);
    EXPECT_FALSE(frame->Notebook1->IsShown());
    const wxSize client = frame->GetClientSize();
    EXPECT_EQ(frame->Panel4->GetSize(), client) << "the panel fills the frame";
    EXPECT_TRUE(frame->OutWindowData->WaitingText) << "the read survives";
    // The same pixels, scaled by the largest whole factor and centred on black.
    const int f = std::max(1, std::min(client.x / 640, client.y / 480));
    const wxPoint origin = frame->Panel4->GetScreenPosition() +
                           wxPoint((client.x - 640 * f) / 2, (client.y - 480 * f) / 2);
    // (150, 125) is the middle of the green box and (300, 300) lies well outside it. Both are
    // image coordinates, hence the scaling by f.
    const std::vector<uint32_t> inBox = GrabScreen(origin.x + 150 * f, origin.y + 125 * f, 1, 1);
    const std::vector<uint32_t> outside = GrabScreen(origin.x + 300 * f, origin.y + 300 * f, 1, 1);
    ASSERT_EQ(inBox.size(), 1u);
    EXPECT_EQ(inBox[0], 0x0000FF00u) << "green, as in the image";
    EXPECT_EQ(outside[0], 0u);
    // Four spare rows give a top margin of at least two, so the point halfway up it is really
    // outside the image.
    if (client.y >= 480 * f + 4) {
        const wxPoint panel = frame->Panel4->GetScreenPosition();
        const std::vector<uint32_t> margin = GrabScreen(panel.x + client.x / 2, panel.y + (origin.y - panel.y) / 2, 1, 1);
        EXPECT_EQ(margin[0], 0u) << "black around the image";
    }

    // Keys typed while full screen complete the pending read.
    Keys("hi");
    // With Alt held, Enter toggles the screen and does not end the read: "hi" stays pending until
    // the plain Enter further down.
    Key(WXK_RETURN, wxMOD_ALT);
    PumpEvents(500);
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(frame->OutWindowData->FullScreen);
    EXPECT_TRUE(frame->Notebook1->IsShown());
    EXPECT_EQ(frame->Panel4->GetParent(), frame->Notebook3);
    // The panel was taken out of the notebook for full screen, so its position, label and the page
    // count are checked as well as its parent.
    EXPECT_EQ(frame->Notebook3->GetPage(0), frame->Panel4);
    EXPECT_EQ(frame->Notebook3->GetPageText(0), "Output");
    EXPECT_EQ(frame->Notebook3->GetPageCount(), 3u);
    EXPECT_TRUE(frame->OutWindowData->WaitingText);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(Line(3), std::string("hi\0", 3));
    EXPECT_EQ(D[1], 2u);
}

TEST_F(ConsoleTest, ClosingWhileAReadWaitsLeavesNoTick)
{
    RunToRead(ReadProgram(2));
    // The blink must be running before the close, or the absence of timer events afterwards would
    // prove nothing.
    ASSERT_TRUE(frame->OutWindowData->BlinkCursor);
    frame->Close(true);
    EXPECT_EQ(memory, nullptr);
    EXPECT_EQ(MainApp, nullptr);
    // An index is kept, not an iterator, because events recorded during the wait may invalidate
    // iterators. Only timer events after the close are counted, and nothing below goes through the
    // closed frame.
    const size_t before = probe::frameEvents.size();
    PumpEvents(700);  // longer than a blink
    EXPECT_FALSE(alive);
    EXPECT_EQ(std::count(probe::frameEvents.begin() + before, probe::frameEvents.end(), wxEVT_TIMER), 0);
}
