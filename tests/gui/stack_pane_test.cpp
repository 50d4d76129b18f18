// The stack pane: lines around the active stack pointer, the red lines above
// the memory, the highlighted byte, and a click that does nothing.
#include "SimPaneTest.h"

namespace {

// Writes straight into the simulated memory and registers, calls RefreshStack with a number of
// lines, then reads back the pane's text and colours. The text is a run of 22-character lines, so
// a position is the line number times 22 plus a column, and byte k of a line starts at column 10 +
// 3k. Resizing and clicking are tested on the same pane.
class StackPaneTest : public SimPaneTest {
protected:
    void SetUp() override
    {
        SimPaneTest::SetUp();
        ShowPage(frame->Panel7);
    }
    std::string Line(int n) { return Text(frame->TextCtrl2).substr(static_cast<size_t>(n) * 22, 22); }
    wxColour TextColour(long pos)
    {
        wxTextAttr attr;
        frame->TextCtrl2->GetStyle(pos, attr);
        return attr.GetTextColour();
    }
    wxColour Background(long pos)
    {
        wxTextAttr attr;
        frame->TextCtrl2->GetStyle(pos, attr);
        // Without a background of its own a character gives an invalid colour, which compares
        // unequal to YELLOW.
        return attr.HasBackgroundColour() ? attr.GetBackgroundColour() : wxColour();
    }
};

const wxColour YELLOW(255, 255, 153);

}  // namespace

TEST_F(StackPaneTest, LinesAroundTheActiveStackPointer)
{
    memory[0xFFFFFC] = 0x12;
    memory[0x1001] = 0xAB;
    // The pointer's row comes second, after the four bytes below it: 0x1001 is one byte into row
    // 0x1000, so the highlight is at 22 + 10 + 3. A pointer in row 0 has no row below, so
    // 0x00000002 is marked on the first line, at 10 + 2 * 3 = 16.
    struct Case {
        uint16_t sr;
        uint32_t sp;
        const char* first;
        const char* second;
        long highlight;
        int redFrom;  // first red line, 4 for none
    } cases[] = {
        {0x2000, 0x01000000, "00FFFFFC: 12 00 00 00\n", "01000000: xx xx xx xx\n", 22 + 10, 1},
        {0x0000, 0x00FF0000, "00FEFFFC: 00 00 00 00\n", "00FF0000: 00 00 00 00\n", 22 + 10, 4},
        {0x0000, 0x00001001, "00000FFC: 00 00 00 00\n", "00001000: 00 AB 00 00\n", 22 + 13, 4},
        {0x2000, 0x00000002, "00000000: 00 00 00 00\n", "00000004: 00 00 00 00\n", 16, 4},
        {0x2000, 0x00FFFFFE, "00FFFFF8: 00 00 00 00\n", "00FFFFFC: 12 00 00 00\n", 22 + 16, 2},
    };
    for (const Case& c : cases) {
        SR = c.sr;
        A[7] = 0x5000;  // the other stack pointer, never shown
        A[8] = 0x5000;
        A[(c.sr & 0x2000) ? 8 : 7] = c.sp;
        frame->RefreshStack(4);
        // Must stop the test on short text, since substr in Line throws when its start lies past
        // the end.
        ASSERT_EQ(Text(frame->TextCtrl2).size(), 4u * 22) << std::hex << c.sp;
        EXPECT_EQ(Line(0), c.first);
        EXPECT_EQ(Line(1), c.second);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(TextColour(n * 22 + 12), n >= c.redFrom ? *wxRED : *wxBLACK) << std::hex << c.sp << " line " << n;
        EXPECT_EQ(Background(c.highlight), YELLOW) << std::hex << c.sp;
        EXPECT_EQ(Background(c.highlight + 1), YELLOW) << std::hex << c.sp;
        // Offset 3 is the next byte's first digit; offset -2 is the previous byte's last digit or
        // the colon.
        EXPECT_NE(Background(c.highlight + 3), YELLOW) << std::hex << c.sp;
        EXPECT_NE(Background(c.highlight - 2), YELLOW) << std::hex << c.sp;
    }
    frame->RefreshStack(0);
    EXPECT_EQ(Text(frame->TextCtrl2), "");
}

TEST_F(StackPaneTest, PointersAboveTheMemoryReadNothing)
{
    SR = 0x2000;
    // The first value has its top bit set and would look negative to a signed comparison; the
    // second puts the first row exactly at the end of memory.
    for (uint32_t sp : {0x80000001u, 0x01000004u}) {
        A[8] = sp;
        frame->RefreshStack(3);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(Line(n).substr(8), ": xx xx xx xx\n") << std::hex << sp;
            EXPECT_EQ(TextColour(n * 22 + 12), *wxRED) << std::hex << sp;
        }
    }
    // The lines wrap round to address 0, which is memory again.
    A[8] = 0xFFFFFFFE;
    frame->RefreshStack(3);
    EXPECT_EQ(Line(0), "FFFFFFF8: xx xx xx xx\n");
    EXPECT_EQ(Line(1), "FFFFFFFC: xx xx xx xx\n");
    EXPECT_EQ(Background(22 + 16), YELLOW);
    EXPECT_EQ(Line(2), "00000000: 00 00 00 00\n");
    EXPECT_EQ(TextColour(2 * 22 + 12), *wxBLACK);
    frame->GUIDesSim();
    A[8] = 0x1000;
    frame->RefreshStack(2);
    EXPECT_EQ(Line(1), "00001000: xx xx xx xx\n");
}

TEST_F(StackPaneTest, SizeAndClicks)
{
    SR = 0x2000;
    A[8] = 0x1000;
    wxSizeEvent e(wxSize(10, 10));
    frame->Panel7->SetSize(200, 10);
    frame->OnP7Size(e);
    EXPECT_GE(frame->TextCtrl2->GetClientSize().y, 0);
    EXPECT_GE(frame->ScrollBar2->GetClientSize().y, 0);
    frame->Panel7->SetSize(200, 200);
    frame->OnP7Size(e);
    EXPECT_EQ(Text(frame->TextCtrl2).size() / 22,
              static_cast<size_t>(frame->Panel7->GetClientSize().y / frame->TextCtrl23->GetCharHeight()));
    // A click places no caret and takes no focus.
    PumpEvents(200);
    frame->ListBox1->SetFocus();
    // A click that got through would move this caret or take the focus from the list box.
    frame->TextCtrl2->SetSelection(3, 3);
    ClickAt(frame->TextCtrl2, wxPoint(40, 30));
    long from = 0, to = 0;
    frame->TextCtrl2->GetSelection(&from, &to);
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 3);
    EXPECT_FALSE(frame->TextCtrl2->HasFocus());
}
