// Console reads keep the keyboard: keys the program cannot take leave the
// focus on the output pane, menu shortcuts still reach the menus.
#include <wx/aui/aui.h>

#include "ConsoleTest.h"

namespace {

// Two single-key reads, their keys stored at $2000 and $2001.
const char* const kTwoKeys =
    "        ORG     $1000\n"
    "START:  MOVE.B  #5,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  D1,$2000\n"
    "        MOVE.B  #5,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  D1,$2001\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

}  // namespace

TEST_F(ConsoleTest, AnArrowBetweenTwoKeyReadsLeavesTheSecondItsKey)
{
    RunToRead(kTwoKeys);
    Keys("a");
    Key(WXK_UP);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
    Keys("b");
    WaitForRunEnd(2000);
    EXPECT_FALSE(running) << "the second read got its key";
    EXPECT_EQ(memory[0x2000], 'a');
    EXPECT_EQ(memory[0x2001], 'b');
}

TEST_F(ConsoleTest, KeysTheProgramCannotTakeKeepTheFocus)
{
    RunToRead(ReadProgram(2));
    Keys("a");
    const struct {
        const char* name;
        int key;
        int modifiers;
    } keys[] = {
        {"Up", WXK_UP, wxMOD_NONE},          {"Down", WXK_DOWN, wxMOD_NONE},
        {"Left", WXK_LEFT, wxMOD_NONE},      {"Right", WXK_RIGHT, wxMOD_NONE},
        {"PageUp", WXK_PAGEUP, wxMOD_NONE},  {"PageDown", WXK_PAGEDOWN, wxMOD_NONE},
        {"Home", WXK_HOME, wxMOD_NONE},      {"End", WXK_END, wxMOD_NONE},
        {"Insert", WXK_INSERT, wxMOD_NONE},  {"Shift+Up", WXK_UP, wxMOD_SHIFT},
        {"keypad Up", WXK_NUMPAD_UP, wxMOD_NONE}, {"Menu", WXK_MENU, wxMOD_NONE},
    };
    std::string typed = "a";
    char next = 'b';
    for (const auto& k : keys) {
        ASSERT_TRUE(frame->OutWindowData->BlinkCursor) << k.name;
        Key(k.key, k.modifiers);
        EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << k.name << " took the focus away";
        EXPECT_FALSE(frame->OutWindowData->BlinkCursor) << k.name << " stops the blink";
        EXPECT_EQ(D[1], typed.size()) << k.name << " is not stored";
        const char letter[] = {next++, '\0'};
        Keys(letter);
        typed += letter;
        EXPECT_EQ(Line(typed.size() + 1), typed + '\0') << "the letter after " << k.name;
    }
    // Tab is a character of the line; with or without Shift the focus stays.
    Key(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "Tab";
    Key(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "Shift+Tab";
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(Line(typed.size() + 3), typed + "\t\t" + '\0');
}

TEST_F(ConsoleTest, MenuShortcutsStillReachTheMenusDuringARead)
{
    RunToRead(ReadProgram(2));
    Keys("a");
    Key(WXK_F1);  // Help > About
    ASSERT_EQ(simtest::boxes.size(), 1u);
    EXPECT_EQ(simtest::boxes[0].caption, "Welcome to...");
    const bool shown = frame->WinMgr.GetPane(frame->Notebook2).IsShown();
    Key('1', wxMOD_CONTROL);  // Window > Show Header
    EXPECT_NE(frame->WinMgr.GetPane(frame->Notebook2).IsShown(), shown);
    Key('1', wxMOD_CONTROL);
    EXPECT_EQ(frame->WinMgr.GetPane(frame->Notebook2).IsShown(), shown);
    EXPECT_EQ(D[1], 1u) << "no shortcut is typed into the line";
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
    Keys("b");
    Key(WXK_RETURN);
    WaitForRunEnd(2000);
    EXPECT_EQ(Line(3), std::string("ab\0", 3));
}
