// The Sim Action list: only a selection the user makes shows the debug box,
// not the one the toolkit makes when the list takes the focus.
#include "SimulatorTest.h"

namespace {

const char* const kTwoNops =
    "        ORG     $1000\n"
    "START:  NOP\n"
    "        NOP\n"
    "        MOVE.B  #9,D0\n"
    "        TRAP    #15\n"
    "        END     START\n";

}  // namespace

class SimActionTest : public SimulatorTest {
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        Program(kTwoNops);
        EnterSimulator();
        Tool(Frame::idToolbarTrace);  // a second item in the list
        book = frame->Notebook4;
        ASSERT_EQ(book->GetPage(0), frame->ListBox3);
        book->SetSelection(1);  // "Watches" in front
        PumpEvents(100);
        simtest::boxes.clear();
    }
    wxNotebook* book = nullptr;
};

TEST_F(SimActionTest, ChangingToTheTabShowsNoBox)
{
    ClickTab(book, 0);
    ASSERT_EQ(book->GetSelection(), 0);
    EXPECT_TRUE(simtest::boxes.empty()) << simtest::boxes.size() << " box(es)";
}

TEST_F(SimActionTest, ClickingAnItemShowsTheDebugBox)
{
    ClickTab(book, 0);
    // The click both focuses the list and selects: one box.
    frame->ListBox3->SetSelection(wxNOT_FOUND);
    frame->Panel4->SetFocus();
    PumpEvents(50);
    simtest::boxes.clear();
    wxListBox* list = frame->ListBox3;
    ASSERT_EQ(list->GetCount(), 2u);
    int y = 0;
    while (y < list->GetClientSize().y && list->HitTest(wxPoint(20, y)) != 1)
        ++y;
    ASSERT_EQ(list->HitTest(wxPoint(20, y)), 1);
    wxUIActionSimulator mouse;
    mouse.MouseMove(list->ClientToScreen(wxPoint(20, y + 3)));
    PumpEvents(30);
    mouse.MouseClick();
    PumpEvents(150);
    ASSERT_EQ(simtest::boxes.size(), 1u);
    EXPECT_EQ(simtest::boxes[0].text, "Not Currently Implemented");
    EXPECT_EQ(simtest::boxes[0].caption, "Debug Msg...");
    // A key on the list that moves the selection shows it too.
    simtest::boxes.clear();
    mouse.Char(WXK_UP);
    PumpEvents(150);
    EXPECT_EQ(simtest::boxes.size(), 1u);
}
