// The memory pane with real keys and clicks: typing over the dump's digits and
// text, the address box's digit editing, scrolling, and the memory's edge.
#include "SimPaneTest.h"

#include "MemView.h"

namespace {

class MemoryPaneTest : public SimPaneTest {
protected:
    void SetUp() override
    {
        SimPaneTest::SetUp();
        ShowPage(frame->Panel6);
    }

    // A real click on the dump's character at row, column.
    void ClickDump(long row, long col)
    {
        const wxPoint at = frame->TextCtrl23->PositionToCoords(row * 75 + col);
        ClickAt(frame->TextCtrl23, at + wxPoint(3, frame->TextCtrl23->GetCharHeight() / 2));
    }

    // A real click on the address box's digit (found through the box's own hit test).
    void ClickBoxDigit(long digit)
    {
        wxTextCtrl* box = frame->TextCtrlMem;
        const int y = box->GetClientSize().y / 2;
        for (int x = 0; x < box->GetClientSize().x; ++x) {
            long col = -1, row = -1;
            if (box->HitTest(wxPoint(x, y), &col, &row) == wxTE_HT_ON_TEXT && col == digit) {
                ClickAt(box, wxPoint(x + 2, y));
                return;
            }
        }
        ADD_FAILURE() << "no digit " << digit << " in the box";
    }

    long DumpCaret()
    {
        long from = 0, to = 0;
        frame->TextCtrl23->GetSelection(&from, &to);
        EXPECT_EQ(to, from + 1) << "one character is selected";
        return from;
    }
    long BoxDigit()
    {
        long from = 0, to = 0;
        frame->TextCtrlMem->GetSelection(&from, &to);
        EXPECT_EQ(to, from + 1) << "one digit is selected";
        return from;
    }

    // Every row of the dump is 75 characters with its newline.
    void ExpectWholeRows()
    {
        const std::string text = Text(frame->TextCtrl23);
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.size() % 75, 0u) << text;
        for (size_t r = 0; r < text.size(); r += 75)
            EXPECT_EQ(text.find('\n', r), r + 74) << text;
    }
};

}  // namespace

TEST_F(MemoryPaneTest, TypingOverTheDumpWritesMemory)
{
    frame->TextCtrlMem->SetValue("00001000");
    ASSERT_EQ(Text(frame->TextCtrl23).substr(0, 10), "00001000: ");
    ClickDump(0, 10);
    EXPECT_EQ(DumpCaret(), 10);
    Type("a");
    EXPECT_EQ(memory[0x1000], 0xA0);
    EXPECT_EQ(DumpCaret(), 11);
    Type("5");
    EXPECT_EQ(memory[0x1000], 0xA5);
    EXPECT_EQ(DumpCaret(), 13);
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 13), "00001000: A5 ");
    // A letter past F or a key that is no digit changes nothing.
    Type("G");
    Type("g");
    Press(WXK_BACK);
    EXPECT_EQ(memory[0x1001], 0x00);
    EXPECT_EQ(DumpCaret(), 13);
    ExpectWholeRows();
    // Text: the character's code, Shift included; the row's end leads to the next row.
    ClickDump(0, 72);
    Type("!z");
    EXPECT_EQ(memory[0x100E], '!');
    EXPECT_EQ(memory[0x100F], 'z');
    EXPECT_EQ(DumpCaret(), 75 + 58);
    Type("Q");
    EXPECT_EQ(memory[0x1010], 'Q');
    EXPECT_EQ(Text(frame->TextCtrl23).substr(75 + 58, 1), "Q");
    ExpectWholeRows();
}

TEST_F(MemoryPaneTest, ClicksSelectWhereTheNextKeyLands)
{
    frame->TextCtrlMem->SetValue("00001000");
    ClickDump(0, 2);  // the address part
    EXPECT_EQ(DumpCaret(), 10);
    ClickDump(0, 21);  // the separator after byte 3
    EXPECT_EQ(DumpCaret(), 20);
    Type("f");  // the low digit of byte 3, then byte 4's high digit
    EXPECT_EQ(memory[0x1003], 0x0F);
    EXPECT_EQ(DumpCaret(), 22);
    // Below the last row: the last row.
    const int rows = static_cast<int>(frame->TextCtrl23->GetLastPosition() / 75);
    ASSERT_GT(rows, 0);
    ClickAt(frame->TextCtrl23, wxPoint(100, frame->TextCtrl23->GetClientSize().y - 2));
    EXPECT_EQ(DumpCaret() / 75, std::min<long>(rows - 1, DumpCaret() / 75));
    EXPECT_TRUE(frame->TextCtrl23->HasFocus());
}

TEST_F(MemoryPaneTest, AClickSelectsTheCharacterUnderTheMouse)
{
    // Real clicks in the left and the right quarter of characters of both
    // columns; a separator selects the low digit before it.
    frame->TextCtrlMem->SetValue("00001000");
    PumpEvents(100);
    const struct {
        long row, col, selected;
    } cases[] = {
        {0, 10, 10}, {0, 11, 11}, {0, 12, 11}, {0, 13, 13}, {0, 56, 56}, {0, 57, 56},
        {0, 58, 58}, {0, 65, 65}, {0, 73, 73}, {1, 29, 29}, {1, 59, 59},
    };
    wxTextCtrl* dump = frame->TextCtrl23;
    for (const auto& c : cases) {
        const long p = dump->XYToPosition(c.col, c.row);
        const wxPoint cell = dump->PositionToCoords(p);
        const int width = dump->PositionToCoords(p + 1).x - cell.x;
        ASSERT_GT(width, 3);
        for (int quarter : {1, 3}) {
            ClickAt(dump, wxPoint(cell.x + width * quarter / 4, cell.y + dump->GetCharHeight() / 2));
            EXPECT_EQ(DumpCaret(), c.row * 75 + c.selected) << "row " << c.row << " column " << c.col << " quarter "
                                                             << quarter;
        }
    }
    // The key lands on the digit clicked: the right half of a high digit.
    const wxPoint high = dump->PositionToCoords(10);
    const int width = dump->PositionToCoords(11).x - high.x;
    ClickAt(dump, wxPoint(high.x + width * 3 / 4, high.y + dump->GetCharHeight() / 2));
    Type("7");
    EXPECT_EQ(memory[0x1000], 0x70);
    const wxPoint text = dump->PositionToCoords(60);
    ClickAt(dump, wxPoint(text.x + width * 3 / 4, text.y + dump->GetCharHeight() / 2));
    Type("K");
    EXPECT_EQ(memory[0x1002], 'K');
    EXPECT_EQ(memory[0x1003], 0);
}

TEST_F(MemoryPaneTest, AddressBoxEditsDigitByDigit)
{
    frame->TextCtrlMem->SetValue("000001B0");
    ClickBoxDigit(7);
    EXPECT_EQ(BoxDigit(), 6);
    Type("2");
    EXPECT_EQ(Text(frame->TextCtrlMem), "00000120");
    EXPECT_EQ(BoxDigit(), 6);
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), "00000120");
    Press(WXK_BACK);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00000020");
    EXPECT_EQ(BoxDigit(), 5);
    for (int n = 0; n < 6; ++n)
        Press(WXK_LEFT);
    EXPECT_EQ(BoxDigit(), 2);
    Type("fG!");  // f is taken; G and other keys are not
    EXPECT_EQ(Text(frame->TextCtrlMem), "00F00020");
    EXPECT_EQ(BoxDigit(), 3);
    Press(WXK_DELETE);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00F00020");
    EXPECT_EQ(BoxDigit(), 2);
    Press(WXK_DELETE);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00000020");
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), "00000020");
    // A click on the first two digits selects digit 2.
    ClickBoxDigit(0);
    EXPECT_EQ(BoxDigit(), 2);
}

TEST_F(MemoryPaneTest, BoxTextIsAlwaysEightDigits)
{
    struct Case {
        const char* written;
        const char* shown;
    } cases[] = {
        {"00000FD0", "00000FD0"}, {"1234", "00001234"}, {"123456789", "12345678"},
        {"zz", "00000000"},       {"00ffffff", "00FFFFFF"},
    };
    for (const Case& c : cases) {
        frame->TextCtrlMem->SetValue(c.written);
        EXPECT_EQ(Text(frame->TextCtrlMem), c.shown) << c.written;
        EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), c.shown) << c.written;
    }
    // Typing after a programmatic write overwrites; it never inserts a ninth digit.
    frame->TextCtrlMem->SetValue("00000FD0");
    frame->TextCtrlMem->SetFocus();
    PumpEvents(100);
    sim.MouseMove(frame->TextCtrlMem->GetScreenPosition() + wxPoint(5, 5));
    PumpEvents(60);
    Type("1");
    EXPECT_EQ(Text(frame->TextCtrlMem).size(), 8u);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00100FD0");
}

TEST_F(MemoryPaneTest, KeysAndWheelOverTheDumpScroll)
{
    frame->TextCtrlMem->SetValue("00000000");
    ClickDump(0, 10);
    const int rows = std::max(1, frame->MemDumpRows());
    struct Case {
        int key;
        uint32_t start, expect;
    } cases[] = {
        {WXK_UP, 0x0, 0x0},
        {WXK_DOWN, 0x0, 0x10},
        {WXK_UP, 0x1B0, 0x1A0},
        {WXK_DOWN, 0xFFFFB0, 0xFFFFB0},
        {WXK_DOWN, 0xFFFFF0, 0xFFFFF0},  // typed past the last first row: no further
        {WXK_PAGEDOWN, 0x100, 0x100 + 16u * rows},
        {WXK_PAGEDOWN, 0xFFFF00, std::min(0xFFFF00 + 16u * rows, memview::LINE_DOWN_STOP)},
        {WXK_PAGEDOWN, 0xFFFFA0, 0xFFFFB0},
        {WXK_PAGEDOWN, 0xFFFFB0, 0xFFFFB0},
        {WXK_PAGEUP, 0x10, 0x0},
    };
    for (const Case& c : cases) {
        frame->TextCtrlMem->SetValue(FromCore(memview::Hex8(c.start)));
        frame->TextCtrl23->SetFocus();
        Press(c.key);
        EXPECT_EQ(Text(frame->TextCtrlMem), memview::Hex8(c.expect)) << c.key << " " << std::hex << c.start;
        EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), memview::Hex8(c.expect));
    }
    // The wheel: a notch towards the user moves down by the lines of one action.
    frame->TextCtrlMem->SetValue("00000100");
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(frame->TextCtrl23);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    frame->TextCtrl23->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(Text(frame->TextCtrlMem), "00000130");
    wheel.m_wheelRotation = 240;
    frame->TextCtrl23->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(Text(frame->TextCtrlMem), "000000D0");
}

TEST_F(MemoryPaneTest, PageDownAndTheWheelStopAtTheEndOfTheMemory)
{
    // Held PageDown and a spun wheel, from near the end and from an address
    // typed past the last first row: the first row stops where the thumb's
    // end puts it, or stays, and never runs into rows above the memory.
    const uint32_t starts[] = {0xFFFC00, 0xFFFFC0, 0xFFFFF0};
    for (uint32_t start : starts) {
        SCOPED_TRACE(memview::Hex8(start));
        const std::string stop = memview::Hex8(std::max(start, memview::LINE_DOWN_STOP));
        frame->TextCtrlMem->SetValue(FromCore(memview::Hex8(start)));
        ClickDump(0, 10);
        for (int n = 0; n < 20; ++n)
            Press(WXK_PAGEDOWN);
        EXPECT_EQ(Text(frame->TextCtrlMem), stop);
        EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), stop);
        frame->TextCtrlMem->SetValue(FromCore(memview::Hex8(start)));
        sim.MouseMove(frame->TextCtrl23->ClientToScreen(wxPoint(100, 10)));
        PumpEvents(60);
        for (int n = 0; n < 30; ++n) {
            ASSERT_TRUE(TurnWheel(1));
            PumpEvents(15);
        }
        PumpEvents(100);
        EXPECT_EQ(Text(frame->TextCtrlMem), stop);
        EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 8), stop);
    }
    // The wheel and PageUp bring the dump back.
    ASSERT_TRUE(TurnWheel(-1));
    PumpEvents(100);
    EXPECT_LT(memview::BoxValue(Text(frame->TextCtrlMem)), 0xFFFFF0u);
    Press(WXK_PAGEUP);
    EXPECT_LT(memview::BoxValue(Text(frame->TextCtrlMem)), 0xFFFFE0u);
}

TEST_F(MemoryPaneTest, ScrollBarLinesAndThumb)
{
    struct Case {
        wxEventType type;
        int position;
        uint32_t start, expect;
    } cases[] = {
        {wxEVT_SCROLL_LINEUP, 0, 0x0, 0x0},
        {wxEVT_SCROLL_LINEDOWN, 0, 0xFFFFB0, 0xFFFFB0},
        {wxEVT_SCROLL_LINEDOWN, 0, 0xFFFFF0, 0xFFFFF0},
        {wxEVT_SCROLL_THUMBRELEASE, 1, 0x0, 0x200},
        {wxEVT_SCROLL_THUMBRELEASE, 32766, 0x0, 0xFFFFB0},
    };
    for (const Case& c : cases) {
        frame->TextCtrlMem->SetValue(FromCore(memview::Hex8(c.start)));
        wxScrollEvent e(c.type, frame->ScrollBar1->GetId(), c.position, wxVERTICAL);
        e.SetEventObject(frame->ScrollBar1);
        frame->ScrollBar1->GetEventHandler()->ProcessEvent(e);
        EXPECT_EQ(Text(frame->TextCtrlMem), memview::Hex8(c.expect)) << c.position;
    }
    // After the thumb one more row is written than fits.
    const size_t rows = Text(frame->TextCtrl23).size() / 75;
    EXPECT_EQ(rows, static_cast<size_t>(frame->MemDumpRows() + 2));
}

TEST_F(MemoryPaneTest, RowsAtTheEndOfTheMemory)
{
    memory[0xFFFFFF] = 0x5A;
    frame->TextCtrlMem->SetValue("00FFFFF0");
    frame->RefreshMem(4);
    const std::string text = Text(frame->TextCtrl23);
    ASSERT_EQ(text.size(), 5u * 75);
    EXPECT_EQ(text.substr(0, 75),
              "00FFFFF0: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 5A ---------------Z\n");
    EXPECT_EQ(text.substr(75, 10 + 47), "01000000: xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx");
    // Typing on an xx row changes nothing, in memory or on the screen.
    ClickDump(1, 10);
    Type("ab");
    EXPECT_EQ(Text(frame->TextCtrl23).substr(75, 14), "01000000: xx x");
    // A box value that is not a multiple of 16 shows each byte by its own address.
    frame->TextCtrlMem->SetValue("00FFFFFA");
    EXPECT_EQ(Text(frame->TextCtrl23).substr(0, 30), "00FFFFFA: 00 00 00 00 00 5A xx");
    ClickDump(0, 10 + 3 * 5);
    Type("1");
    EXPECT_EQ(memory[0xFFFFFF], 0x1A);
    Type("23");  // the caret now stands on bytes beyond the end
    EXPECT_EQ(memory[0xFFFFFF], 0x12);
    ExpectWholeRows();
}

TEST_F(MemoryPaneTest, NoMemoryReadsNothing)
{
    // Before the first load and after the block is freed.
    frame->GUIDesSim();
    ASSERT_EQ(memory, nullptr);
    frame->TextCtrlMem->SetValue("00001000");
    const std::string text = Text(frame->TextCtrl23);
    ASSERT_GE(text.size(), 75u);
    EXPECT_EQ(text.substr(8, 67), memview::DumpRow(nullptr, 0).substr(8));
    ClickDump(0, 10);
    Type("a1");
    EXPECT_EQ(Text(frame->TextCtrl23), text);
    ShowPage(frame->Panel9);
    frame->Panel10->Refresh();
    PumpEvents(100);
}

TEST_F(MemoryPaneTest, SmallPaneGivesNoNegativeSizes)
{
    wxSizeEvent e(wxSize(10, 10));
    frame->Panel6->SetSize(300, 12);
    frame->OnP6Size(e);
    EXPECT_GE(frame->TextCtrl23->GetClientSize().y, 0);
    EXPECT_GE(frame->ScrollBar1->GetClientSize().y, 0);
    frame->Panel6->SetSize(600, 300);
    frame->OnP6Size(e);
    const int below = frame->TextCtrl23->GetPosition().y - 16;  // under the taller address box
    EXPECT_GE(below, 0);
    EXPECT_GT(frame->TextCtrl23->GetPosition().y, frame->TextCtrlMem->GetRect().GetBottom());
    EXPECT_EQ(frame->TextCtrl23->GetClientSize().y, frame->Panel6->GetClientSize().y - 30 - below);
    EXPECT_EQ(Text(frame->TextCtrl23).size() / 75,
              static_cast<size_t>(frame->Panel6->GetClientSize().y / frame->TextCtrl23->GetCharHeight() + 1));
    // Only while the simulator page is shown.
    FramePeer::CurrentTab(*frame) = 0;
    frame->TextCtrl23->ChangeValue("");
    frame->OnP6Size(e);
    EXPECT_EQ(Text(frame->TextCtrl23), "");
}
