// The overwrite editor of the number boxes, key by key.
#include <gtest/gtest.h>

#include "HexBox.h"

namespace {

// One key press on a freshly loaded box. The loop below builds a new box for each row, so no row
// depends on the one before it.
struct KeyCase {
    const char* name;
    const char* before;  // the box's text
    // Counted from 0 at the left; 8 in an eight-digit box is the place after the last digit.
    int sel;             // selected digit before the key
    HexKey key;
    char c;
    const char* after;
    int selAfter;
};

// The text keeps its eight digits in each row: Backspace and Delete write a 0 instead of removing.
// With 3 selected in 12345678, Backspace clears the 3 at index 2 and Delete the 4 at index 3; both
// then select 2.
const KeyCase kEightDigitCases[] = {
    {"a over the first digit", "00001000", 0, HexKey::Char, 'a', "A0001000", 1},
    {"digit moves right", "00001000", 3, HexKey::Char, '7', "00071000", 4},
    {"digit on the last stays there", "00001000", 7, HexKey::Char, 'f', "0000100F", 7},
    {"upper-case A is the digit a", "00001000", 0, HexKey::Char, 'A', "A0001000", 1},
    {"upper-case F on the last digit", "00001000", 7, HexKey::Char, 'F', "0000100F", 7},
    {"G refused", "00001000", 2, HexKey::Char, 'G', "00001000", 2},
    {"g refused", "00001000", 2, HexKey::Char, 'g', "00001000", 2},
    {"typing after the end refused", "00001000", 8, HexKey::Char, '5', "00001000", 8},
    {"backspace clears the digit to the left", "12345678", 3, HexKey::Backspace, 0, "12045678", 2},
    {"backspace at the start", "12345678", 0, HexKey::Backspace, 0, "02345678", 0},
    {"delete clears the digit and moves left", "12345678", 3, HexKey::Delete, 0, "12305678", 2},
    {"delete at the start", "12345678", 0, HexKey::Delete, 0, "02345678", 0},
    {"delete after the end only selects", "12345678", 8, HexKey::Delete, 0, "12345678", 7},
    {"left", "12345678", 3, HexKey::Left, 0, "12345678", 2},
    {"left at the start", "12345678", 0, HexKey::Left, 0, "12345678", 0},
    {"right", "12345678", 6, HexKey::Right, 0, "12345678", 7},
    {"right on the last digit", "12345678", 7, HexKey::Right, 0, "12345678", 7},
    {"other keys do nothing", "12345678", 4, HexKey::Other, 0, "12345678", 4},
};

}  // namespace

TEST(HexBox, EightDigitKeys)
{
    for (const KeyCase& k : kEightDigitCases) {
        HexBox box(8, false);
        box.Load(k.before, k.sel);
        const bool changed = box.Key(k.key, k.c);
        EXPECT_EQ(box.Text, k.after) << k.name;
        EXPECT_EQ(box.Sel, k.selAfter) << k.name;
        // Key reports a change of text, not of selection: Left from 3 to 2 gives false. The
        // std::string makes this compare characters, not two pointers.
        EXPECT_EQ(changed, std::string(k.before) != k.after) << k.name;
    }
}

TEST(HexBox, StatusRegisterTakesOnlyBits)
{
    HexBox sr(16, true);
    sr.Load("0010000000000000", 15);
    EXPECT_TRUE(sr.Key(HexKey::Char, '1'));
    EXPECT_EQ(sr.Text, "0010000000000001");
    EXPECT_EQ(sr.Sel, 15);
    EXPECT_FALSE(sr.Key(HexKey::Char, '2'));
    EXPECT_FALSE(sr.Key(HexKey::Char, 'a'));
    // The last place follows the digit count: the first Right goes from 14 to 15, the second stays
    // there.
    sr.Sel = 14;
    sr.Key(HexKey::Right);
    EXPECT_EQ(sr.Sel, 15);
    sr.Key(HexKey::Right);
    EXPECT_EQ(sr.Sel, 15);
}

TEST(HexBox, AnyTextBecomesExactlyItsDigits)
{
    // Too many digits keep the leading ones; too few are filled with zeros on the left.
    EXPECT_EQ(HexBox::Normalise("123456789ABC", 8, false), "12345678");  // pasted too much
    EXPECT_EQ(HexBox::Normalise("1f", 8, false), "0000001F");
    EXPECT_EQ(HexBox::Normalise("", 8, false), "00000000");
    EXPECT_EQ(HexBox::Normalise("12 xy-34", 8, false), "00001234");
    // In a bit box the 2 is dropped like any foreign character, leaving 101 to be padded to
    // sixteen.
    EXPECT_EQ(HexBox::Normalise("1012", 16, true), "0000000000000101");
    // A whole-box selection (focus by Tab) is reduced to its first digit.
    HexBox box(8, false);
    box.Load("0000000000", 0);
    EXPECT_EQ(box.Text, "00000000");
    box.Key(HexKey::Char, '9');
    EXPECT_EQ(box.Text, "90000000");
}

TEST(HexBox, NumbersReadAtMostTheirDigits)
{
    EXPECT_EQ(ReadBoxNumber("FFFFFFFF", 8, false), 0xFFFFFFFFu);
    EXPECT_EQ(ReadBoxNumber("123456789", 8, false), 0x12345678u);  // never 64 bits
    EXPECT_EQ(ReadBoxNumber("00ab", 8, false), 0xABu);
    // Reading stops at the first foreign character, where Normalise skips it and goes on: 0x12,
    // not 0x124.
    EXPECT_EQ(ReadBoxNumber("12G4", 8, false), 0x12u);
    EXPECT_EQ(ReadBoxNumber("", 8, false), 0u);
    // Bits 13, 2 and 0 are set: 0x2000 + 4 + 1.
    EXPECT_EQ(ReadBoxNumber("0010000000000101", 16, true), 0x2005u);
    EXPECT_EQ(ReadBoxNumber("11111111111111111", 16, true), 0xFFFFu);
}
