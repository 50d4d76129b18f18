// The memory, stack and hardware views without widgets: rows, keys, clicks,
// scroll moves and the boundary of the simulated memory.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "HardwareView.h"
#include "MemView.h"
#include "StackView.h"
#include "UTILS.h"

using namespace memview;

namespace {

// A zeroed memory block of the real size.
struct Block {
    std::unique_ptr<unsigned char[]> bytes{new unsigned char[MEMSIZE]()};
    unsigned char* get() { return bytes.get(); }
};

const std::string XX_ROW_TAIL = ": xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx ----------------\n";

}  // namespace

TEST(MemView, RowShowsBytesAndText)
{
    Block m;
    const unsigned char bytes[] = {0x41, 0x42, 0x00, 0x7F, 0x80, 0xFF};
    std::copy(bytes, bytes + 6, m.get() + 0x1000);
    const std::string row = DumpRow(m.get(), 0x1000);
    EXPECT_EQ(row,
              "00001000: 41 42 00 7F 80 FF 00 00 00 00 00 00 00 00 00 00 AB--------------\n");
    EXPECT_EQ(row.size(), 75u);
}

TEST(MemView, RowsAboveTheMemoryReadNothing)
{
    Block m;
    m.get()[0xFFFFFF] = 0x5A;
    const std::string text = DumpText(m.get(), 0xFFFFF0, 5);
    ASSERT_EQ(text.size(), 5u * 75);
    EXPECT_EQ(text.substr(0, 75),
              "00FFFFF0: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 5A ---------------Z\n");
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(text.substr(k * 75 + 8, 67), XX_ROW_TAIL) << "row " << k;
    EXPECT_EQ(text.substr(75, 8), "01000000");
}

TEST(MemView, RowStraddlingTheEndShowsEachByteByItsOwnAddress)
{
    Block m;
    m.get()[0xFFFFFF] = 0x31;
    const std::string row = DumpRow(m.get(), 0xFFFFFA);
    EXPECT_EQ(row,
              "00FFFFFA: 00 00 00 00 00 31 xx xx xx xx xx xx xx xx xx xx -----1----------\n");
    // Every byte of a row reads as xx with no memory at all.
    EXPECT_EQ(DumpRow(nullptr, 0), "00000000" + XX_ROW_TAIL);
}

TEST(MemView, BoxValueReadsAtMostEightLeadingDigits)
{
    struct Case {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"000001B0", 0x1B0}, {"00ffFFF0", 0xFFFFF0}, {"12G4", 0x12}, {"", 0},
        {"zz", 0},           {"FFFFFFFF", 0xFFFFFFFF}, {"123456789", 0x12345678},
        {"FFFFFFFFFFFF", 0xFFFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxValue(c.text), c.value) << c.text;
}

TEST(MemView, AddressBoxKeys)
{
    struct Case {
        const char* before;
        int digit;
        Key key;
        int ch;
        const char* after;
        int digitAfter;
        bool changed;
    } cases[] = {
        {"000001B0", 6, KEY_TYPED, '2', "00000120", 6, true},
        {"00000120", 6, KEY_BACK, 0, "00000020", 5, true},
        {"000001B0", 3, KEY_TYPED, 'a', "000A01B0", 4, true},
        {"000001B0", 3, KEY_TYPED, 'A', "000A01B0", 4, true},  // upper case is the same digit
        {"000001B0", 3, KEY_TYPED, 'G', "000001B0", 3, false},
        {"000001B0", 3, KEY_TYPED, 'g', "000001B0", 3, false},
        {"000001B0", 3, KEY_TYPED, '!', "000001B0", 3, false},
        {"00123450", 2, KEY_BACK, 0, "00023450", 2, true},
        {"00123450", 4, KEY_BACK, 0, "00103450", 3, true},
        {"00123450", 2, KEY_DELETE, 0, "00023450", 2, true},
        {"00123450", 4, KEY_DELETE, 0, "00120450", 3, true},
        {"000001B0", 2, KEY_LEFT, 0, "000001B0", 2, false},
        {"000001B0", 6, KEY_RIGHT, 0, "000001B0", 6, false},
        {"000001B0", 4, KEY_RIGHT, 0, "000001B0", 5, false},
        {"000001B0", 4, KEY_LEFT, 0, "000001B0", 3, false},
        {"000001B0", 4, KEY_OTHER, 0, "000001B0", 4, false},
    };
    for (const Case& c : cases) {
        AddressBox box = MakeBox(c.before, c.digit);
        EXPECT_EQ(BoxKey(box, c.key, c.ch), c.changed) << c.before << " " << c.digit;
        EXPECT_EQ(box.text, c.after) << c.before << " " << c.digit;
        EXPECT_EQ(box.digit, c.digitAfter) << c.before << " " << c.digit;
    }
}

TEST(MemView, AddressBoxIsAlwaysEightDigits)
{
    // Whatever a program or a paste left in the box.
    EXPECT_EQ(MakeBox("1B0", 0).text, "000001B0");
    EXPECT_EQ(MakeBox("0000012345", 3).text, "00000123");
    EXPECT_EQ(MakeBox("ab", 9).text, "000000AB");
    EXPECT_EQ(MakeBox("", 0).text, "00000000");
    EXPECT_EQ(MakeBox("00000FD0", 0).digit, 2);
    EXPECT_EQ(MakeBox("00000FD0", 8).digit, 6);
    EXPECT_EQ(BoxClickDigit(0), 2);
    EXPECT_EQ(BoxClickDigit(1), 2);
    EXPECT_EQ(BoxClickDigit(4), 4);
    EXPECT_EQ(BoxClickDigit(7), 6);
}

TEST(MemView, DumpClicks)
{
    struct Case {
        long row, col;
        long pos;
    } cases[] = {
        {0, 0, 10},            // the address part: the first digit
        {1, 9, 75 + 10},
        {0, 74, 73},           // past the last character: the last text character
        {0, 80, 73},
        {0, 12, 11},           // a separator: the low digit to its left
        {0, 57, 56},
        {0, 13, 13},
        {2, 60, 150 + 60},
        {9, 20, 2 * 75 + 20},  // below the last row: the last row
        {-1, 20, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DumpClick(c.row, c.col, 3), c.pos) << c.row << "," << c.col;
}

TEST(MemView, DumpKeysWriteNibblesAndMoveTheCaret)
{
    Block m;
    unsigned char* mem = m.get();
    const uint32_t base = 0x1000;
    // High digit, low digit, then the next byte's high digit.
    DumpEdit e = DumpKey(mem, base, 10, 'a');
    EXPECT_TRUE(e.wrote);
    EXPECT_EQ(mem[0x1000], 0xA0);
    EXPECT_EQ(e.next, 11);
    e = DumpKey(mem, base, e.next, '5');
    EXPECT_EQ(mem[0x1000], 0xA5);
    EXPECT_EQ(e.next, 13);
    // Keys that are no hexadecimal digit change nothing.
    for (int ch : {int('G'), int('g'), int(' '), int('!'), -1}) {
        e = DumpKey(mem, base, 13, ch);
        EXPECT_FALSE(e.wrote) << ch;
        EXPECT_EQ(e.next, 13) << ch;
        EXPECT_EQ(mem[0x1001], 0x00) << ch;
    }
    // Upper case is the same digit.
    e = DumpKey(mem, base, 13, 'F');
    EXPECT_EQ(mem[0x1001], 0xF0);
    e = DumpKey(mem, base, e.next, 'C');
    EXPECT_EQ(mem[0x1001], 0xFC);
    EXPECT_EQ(e.next, 16);
    // The separator after byte 3 is the low digit of byte 3.
    mem[0x1003] = 0x12;
    e = DumpKey(mem, base, 21, 'f');
    EXPECT_EQ(mem[0x1003], 0x1F);
    EXPECT_EQ(e.next, 22);
    // The low digit of byte 15 leads to the row's first text character.
    e = DumpKey(mem, base, 75 + 56, '7');
    EXPECT_EQ(mem[0x101F], 0x07);
    EXPECT_EQ(e.next, 75 + 58);
    // Text: its code, and from the row's end to the next row.
    e = DumpKey(mem, base, 75 + 58, 'Q');
    EXPECT_EQ(mem[0x1010], 'Q');
    EXPECT_EQ(e.next, 75 + 59);
    e = DumpKey(mem, base, 73, '~');
    EXPECT_EQ(mem[0x100F], '~');
    EXPECT_EQ(e.next, 75 + 58);
    e = DumpKey(mem, base, 60, 0x7F);  // Delete
    EXPECT_EQ(mem[0x1002], 0x7F);
    // Columns 57 and 74 take nothing; the address part leads to column 10.
    EXPECT_FALSE(DumpKey(mem, base, 57, '1').wrote);
    EXPECT_FALSE(DumpKey(mem, base, 74, '1').wrote);
    e = DumpKey(mem, base, 75 + 3, '1');
    EXPECT_FALSE(e.wrote);
    EXPECT_EQ(e.next, 75 + 10);
}

TEST(MemView, DumpKeysOutsideTheMemoryWriteNothing)
{
    Block m;
    unsigned char* mem = m.get();
    // Row 1 of a dump at 00FFFFF0 is 01000000; a dump at 00FFFFFA holds
    // 0xFFFFFF at byte 5 and nothing after it.
    EXPECT_FALSE(DumpKey(mem, 0xFFFFF0, 75 + 10, 'a').wrote);
    EXPECT_FALSE(DumpKey(mem, 0xFFFFF0, 75 + 60, 'a').wrote);
    EXPECT_TRUE(DumpKey(mem, 0xFFFFFA, 10 + 3 * 5, 'b').wrote);
    EXPECT_EQ(mem[0xFFFFFF], 0xB0);
    EXPECT_FALSE(DumpKey(mem, 0xFFFFFA, 10 + 3 * 6, 'b').wrote);
    EXPECT_FALSE(DumpKey(mem, 0xFFFFFA, 58 + 6, 'b').wrote);
    EXPECT_FALSE(DumpKey(mem, 0xFFFFFFF0, 10, 'b').wrote);
    EXPECT_FALSE(DumpKey(nullptr, 0, 10, 'b').wrote);
}

TEST(MemView, ScrollMoves)
{
    struct Case {
        uint32_t (*move)(uint32_t);
        uint32_t from, to;
    } cases[] = {
        {LineUp, 0, 0},
        {LineUp, 0x1B0, 0x1A0},
        {LineUp, 0x8, 0},  // a pasted address below 16 does not wrap to the top of 32 bits
        {LineDown, 0x1B0, 0x1C0},
        {LineDown, 0xFFFFB0, 0xFFFFB0},
        {LineDown, 0xFFFFA0, 0xFFFFB0},
        {LineDown, 0xFFFFAA, 0xFFFFB0},
        // Typed beyond the last first row: down moves no further into rows of "xx".
        {LineDown, 0xFFFFC0, 0xFFFFC0},
        {LineDown, 0xFFFFF0, 0xFFFFF0},
        {LineDown, 0x1000000, 0x1000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.move(c.from), c.to) << std::hex << c.from;
    // The thumb: the bar's positions 0 to 32766; any other position is taken
    // as the nearest of them.
    const struct {
        int position;
        uint32_t address;
    } thumbs[] = {
        {0, 0},           {1, 0x200},          {50, 0x6400},         {32766, 0xFFFFB0},
        {-1, 0},          {INT_MIN, 0},        {32767, 0xFFFFB0},    {134217728, 0xFFFFB0},
        {INT_MAX, 0xFFFFB0},
    };
    for (const auto& t : thumbs)
        EXPECT_EQ(ThumbAddress(t.position), t.address) << t.position;
}

TEST(StackView, LinesAroundTheStackPointer)
{
    Block m;
    unsigned char* mem = m.get();
    mem[0xFFFFFC] = 0x12;
    mem[0xFFFFFF] = 0x34;
    mem[0x1001] = 0xAB;
    struct Case {
        uint32_t sp;
        const char* first;
        const char* second;
        long highlight;
    } cases[] = {
        {0x01000000, "00FFFFFC: 12 00 00 34\n", "01000000: xx xx xx xx\n", 22 + 10},
        {0x00FF0000, "00FEFFFC: 00 00 00 00\n", "00FF0000: 00 00 00 00\n", 22 + 10},
        {0x00001001, "00000FFC: 00 00 00 00\n", "00001000: 00 AB 00 00\n", 22 + 13},
        {0x00000002, "00000000: 00 00 00 00\n", "00000004: 00 00 00 00\n", 10 + 6},
        {0x00FFFFFE, "00FFFFF8: 00 00 00 00\n", "00FFFFFC: 12 00 00 34\n", 22 + 16},
    };
    for (const Case& c : cases) {
        const stackview::Lines l = stackview::StackLines(mem, c.sp, 4);
        ASSERT_EQ(l.lines.size(), 4u);
        EXPECT_EQ(l.lines[0].text, c.first) << std::hex << c.sp;
        EXPECT_EQ(l.lines[1].text, c.second) << std::hex << c.sp;
        EXPECT_EQ(l.highlight, c.highlight) << std::hex << c.sp;
        for (const stackview::Line& line : l.lines) {
            EXPECT_EQ(line.text.size(), 22u);
            EXPECT_EQ(line.outside, line.text.compare(0, 2, "00") != 0) << line.text;
            EXPECT_EQ(line.outside, line.text.find("xx") != std::string::npos) << line.text;
        }
    }
    // At the reset's supervisor stack pointer every line from 01000000 on is outside.
    const stackview::Lines top = stackview::StackLines(mem, 0x01000000, 4);
    EXPECT_FALSE(top.lines[0].outside);
    EXPECT_TRUE(top.lines[1].outside && top.lines[2].outside && top.lines[3].outside);
    EXPECT_TRUE(stackview::StackLines(mem, 0x1000, 0).lines.empty());
    EXPECT_EQ(stackview::StackLines(mem, 0x1000, 1).highlight, -1);
    // A pointer far above the memory reads nothing; without memory nothing is read at all.
    for (const stackview::Line& line : stackview::StackLines(mem, 0x80000001, 3).lines)
        EXPECT_EQ(line.text.substr(8), ": xx xx xx xx\n");
    EXPECT_EQ(stackview::StackLines(nullptr, 0x1000, 1).lines[0].text, "00000FFC: xx xx xx xx\n");
}

TEST(HardwareView, DevicesReadOnlyInsideTheMemory)
{
    Block m;
    unsigned char* mem = m.get();
    mem[0xE00000] = 0x3F;
    mem[0xE00001] = 0x77;  // odd bytes are not shown
    mem[0xE00002] = 0x06;
    EXPECT_EQ(hardwareview::DigitByte(mem, 0xE00000, 0), 0x3F);
    EXPECT_EQ(hardwareview::DigitByte(mem, 0xE00000, 1), 0x06);
    mem[0xFFFFFE] = 0x80;
    EXPECT_EQ(hardwareview::DigitByte(mem, 0xFFFFF0, 7), 0x80);
    EXPECT_EQ(hardwareview::DigitByte(mem, 0xFFFFF2, 7), -1);
    EXPECT_EQ(hardwareview::DigitByte(mem, 0xFFFFFFFF, 0), -1);
    EXPECT_EQ(hardwareview::DeviceByte(mem, 0x1000000), -1);
    EXPECT_EQ(hardwareview::DeviceByte(nullptr, 0), -1);
    // Switch 0 is bit 7, switch 7 bit 0.
    mem[0xE00012] = 0xFF;
    EXPECT_EQ(hardwareview::ToggleSwitch(mem, 0xE00012, 0), 0);
    EXPECT_EQ(mem[0xE00012], 0x7F);
    EXPECT_EQ(hardwareview::ToggleSwitch(mem, 0xE00012, 0), 1);
    EXPECT_EQ(hardwareview::ToggleSwitch(mem, 0xE00012, 7), 0);
    EXPECT_EQ(mem[0xE00012], 0xFE);
    EXPECT_EQ(hardwareview::ToggleSwitch(mem, 0x1000000, 0), -1);
    EXPECT_EQ(hardwareview::ToggleSwitch(nullptr, 0, 0), -1);
}
