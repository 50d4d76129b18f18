// The console-read tests' fixture: a program run up to its keyboard read,
// real keys typed into the output pane.
#ifndef TESTS_GUI_CONSOLETEST_H
#define TESTS_GUI_CONSOLETEST_H

#include <functional>
#include <numeric>
#include <string>

#include "SimulatorTest.h"

class ConsoleTest : public SimulatorTest {
protected:
    static constexpr uint32_t Buf = 0x2000;  // where the programs below read their line

    void TearDown() override
    {
        // The X server outlives the test: no lock stays on for the next one.
        SetLock(WXK_CAPITAL, false);
        SetLock(WXK_NUMLOCK, false);
        SimulatorTest::TearDown();
    }
    // Caps Lock or Num Lock on or off, with its real key.
    static void SetLock(wxKeyCode key, bool on)
    {
        if (wxGetKeyState(key) == on)
            return;
        wxUIActionSimulator keys;
        keys.Char(key);
        PumpEvents(60);
        ASSERT_EQ(wxGetKeyState(key), on);
    }

    // A program that reads with task `task` (a line into Buf for task 2), then halts.
    static std::string ReadProgram(int task)
    {
        return "        ORG     $1000\n"
               "START:  LEA     $2000,A1\n"
               "        MOVE.B  #" + std::to_string(task) + ",D0\n"
               "        TRAP    #15\n"
               "        MOVE.B  #9,D0\n"
               "        TRAP    #15\n"
               "        END     START\n";
    }

    // Loads the program, runs it up to its read, with the output pane in front.
    void RunToRead(const std::string& source)
    {
        Program(source);
        EnterSimulator();
        RunUntilRead();
        ASSERT_TRUE(running);
        ASSERT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the output pane has the keys";
    }
    // Runs the loaded program up to its read.
    void RunUntilRead()
    {
        Tool(Frame::idToolbarRun);
        for (int waited = 0; waited < 2000 && !Waiting(); waited += 10)
            PumpEvents(10);
        ASSERT_TRUE(Waiting()) << "the program waits for the keyboard";
    }
    bool Waiting() const { return frame->OutWindowData->WaitingText || frame->OutWindowData->WaitingChar; }
    void Keys(const char* text)
    {
        wxUIActionSimulator keys;
        keys.Text(text);
        PumpEvents(60);
    }
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keys;
        keys.Char(code, modifiers);
        PumpEvents(60);
    }
    std::string Line(size_t n) const { return std::string(reinterpret_cast<const char*>(memory) + Buf, n); }
    // Pixels in which the output image differs from the console text
    // `text` drawn by hand on a cleared window.
    int DifferingFrom(const std::string& text) const
    {
        OUT_WINDOW reference;
        reference.CLR_OUTPUT();
        reference.DrawConsoleText(text);
        const std::vector<uint32_t>& got = frame->OutWindowData->Image();
        return static_cast<int>(std::inner_product(got.begin(), got.end(), reference.Image().begin(), 0,
                                                   std::plus<int>(), std::not_equal_to<uint32_t>()));
    }
    // Whether any pixel of the image in the box is white.
    bool AnyWhite(int x0, int y0, int x1, int y1) const
    {
        const std::vector<uint32_t>& image = frame->OutWindowData->Image();
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image[y * OUT_WINDOW::Width + x] == OUT_WINDOW::White)
                    return true;
        return false;
    }
};

#endif
