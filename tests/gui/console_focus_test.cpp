// Console reads keep the keyboard: keys the program cannot take leave the
// focus on the output pane, menu shortcuts still reach the menus, a switch
// click leaves the keys to the read, and a read shows its Output page unless
// the program itself brought another page forward. Saves
// build/gui-read-switches.png and build/gui-read-reopened.png.
#include <wx/aui/aui.h>

#include "ConsoleTest.h"
#include "Screenshot.h"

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
    // With Ctrl or Alt a key is no key of the program's (and these are no
    // menu shortcuts either).
    const struct {
        const char* name;
        int key;
        int modifiers;
    } keys[] = {
        {"Up", WXK_UP, wxMOD_NONE},
        {"Down", WXK_DOWN, wxMOD_NONE},
        {"Left", WXK_LEFT, wxMOD_NONE},
        {"Right", WXK_RIGHT, wxMOD_NONE},
        {"PageUp", WXK_PAGEUP, wxMOD_NONE},
        {"PageDown", WXK_PAGEDOWN, wxMOD_NONE},
        {"Home", WXK_HOME, wxMOD_NONE},
        {"End", WXK_END, wxMOD_NONE},
        {"Insert", WXK_INSERT, wxMOD_NONE},
        {"Shift+Up", WXK_UP, wxMOD_SHIFT},
        {"keypad Up", WXK_NUMPAD_UP, wxMOD_NONE},
        {"Menu", WXK_MENU, wxMOD_NONE},
        {"Ctrl+Tab", WXK_TAB, wxMOD_CONTROL},
        {"Ctrl+Shift+Tab", WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT},
        {"Ctrl+Up", WXK_UP, wxMOD_CONTROL},
        {"Ctrl+Left", WXK_LEFT, wxMOD_CONTROL},
        {"Ctrl+PageDown", WXK_PAGEDOWN, wxMOD_CONTROL},
        {"Alt+Up", WXK_UP, wxMOD_ALT},
    };
    std::string typed = "a";
    char next = 'b';
    for (const auto& k : keys) {
        ASSERT_TRUE(frame->OutWindowData->BlinkCursor) << k.name;
        Key(k.key, k.modifiers);
        EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << k.name << " took the focus away";
        if (!(k.modifiers & (wxMOD_CONTROL | wxMOD_ALT))) {
            EXPECT_FALSE(frame->OutWindowData->BlinkCursor) << k.name << " stops the blink";
        }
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

namespace {

// Brings the Hardware page forward (task 32), reads a key, then keeps the
// key at $2000 and the switch byte at $2001.
const char* const kSwitches =
    "        ORG     $1000\n"
    "START:  MOVE.B  #0,D1\n"
    "        MOVE.B  #32,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  #5,D0\n"
    "        TRAP    #15\n"
    "        MOVE.B  D1,$2000\n"
    "        MOVE.B  $E00012,$2001\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

}  // namespace

class ConsolePageTest : public ConsoleTest {
protected:
    void Click(wxWindow* w)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(w->GetScreenRect().GetPosition() + wxPoint(w->GetSize().x / 2, w->GetSize().y / 2));
        PumpEvents(60);
        mouse.MouseClick();
        PumpEvents(150);
    }
    bool PaneShown(wxWindow* book) { return frame->WinMgr.GetPane(book).IsShown(); }
};

TEST_F(ConsolePageTest, AReadLeavesTheHardwarePageTheProgramChoseAndASwitchClickLeavesTheKeys)
{
    Program(kSwitches);
    EnterSimulator();
    RunUntilRead();
    PumpEvents(100);
    EXPECT_EQ(frame->Notebook3->GetCurrentPage(), frame->Panel9) << "the switches stay in view";
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the read has the keys";
    Click(frame->BitmapButton8);  // bit 0 off
    EXPECT_EQ(memory[0xE00012], 0xFE);
    EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-read-switches.png"));
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4) << "the click leaves the keys to the read";
    Keys("k");
    WaitForRunEnd(2000);
    EXPECT_FALSE(running);
    EXPECT_EQ(memory[0x2000], 'k');
    EXPECT_EQ(memory[0x2001], 0xFE);
    EXPECT_EQ(frame->Notebook3->GetCurrentPage(), frame->Panel9);
}

TEST_F(ConsolePageTest, AReadBringsAnotherPageOfTheUsersChoiceBackToOutput)
{
    Program(ReadProgram(2));
    EnterSimulator();
    Click(frame->QuickButStack);  // the user's own choice: the read shows Output over it
    ASSERT_EQ(frame->Notebook3->GetCurrentPage(), frame->Panel7);
    RunUntilRead();
    EXPECT_EQ(frame->Notebook3->GetCurrentPage(), frame->Panel4);
    EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
}

TEST_F(ConsolePageTest, AReadOpensTheClosedPaneOfTheOutputPage)
{
    struct {
        const char* name;
        bool moveToPane3;  // the Output page dragged to Pane 3 first
        bool hardware;     // the program brought the Hardware page forward
    } cases[] = {
        {"Pane 2 closed", false, false},
        {"Pane 2 closed after the program chose Hardware", false, true},
        {"Output moved to Pane 3, which is closed", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.moveToPane3) {
            frame->Notebook3->RemovePage(static_cast<size_t>(frame->Notebook3->FindPage(frame->Panel4)));
            frame->Panel4->Reparent(frame->Notebook4);
            frame->Notebook4->AddPage(frame->Panel4, "Output", false);
        }
        wxNotebook* const book = c.moveToPane3 ? frame->Notebook4 : frame->Notebook3;
        Program(c.hardware ? kSwitches : ReadProgram(2));
        EnterSimulator();
        frame->WinMgr.GetPane(book).Show();
        frame->WinMgr.Update();
        PumpEvents(50);
        Key(c.moveToPane3 ? '3' : '2', wxMOD_CONTROL);  // Window > Show Footer or Show Sidebar
        ASSERT_FALSE(PaneShown(book)) << "closed by the user";
        RunUntilRead();
        PumpEvents(100);
        EXPECT_TRUE(PaneShown(book)) << "the prompt and the echo can be seen";
        EXPECT_EQ(book->GetCurrentPage(), frame->Panel4);
        EXPECT_TRUE(frame->Panel4->IsShownOnScreen());
        EXPECT_EQ(wxWindow::FindFocus(), frame->Panel4);
        if (c.moveToPane3) {
            EXPECT_TRUE(SaveWindowPicture(frame, VORLANE_BUILD_DIR "/gui-read-reopened.png"));
        }
        Keys("x");
        Key(WXK_RETURN);
        WaitForRunEnd(2000);
        EXPECT_FALSE(running);
        frame->Notebook1->SetSelection(0);
        PumpEvents(50);
    }
}
