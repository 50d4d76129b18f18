// Watch values over known bytes, without widgets: every format, strings with
// control bytes and the 255-byte cut, and addresses at and beyond the end.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "UTILS.h"
#include "WatchFormat.h"

using namespace watchformat;

namespace {

// Compares the text WatchValue gives for an address and a format with known bytes in a heap block
// of MEMSIZE bytes. Format turns a readable format name into the index that WatchValue takes, so
// the tables stay independent of the order of FORMAT_NAMES. Each test builds its own block, places
// a few bytes and leaves the rest zero. ToBin is also checked directly, for sizes outside its
// normal range.
struct Block {
    // The empty parentheses zero the whole block. The string tests need this, since a zero byte
    // ends a string.
    std::unique_ptr<unsigned char[]> bytes{new unsigned char[MEMSIZE]()};
    unsigned char* get() { return bytes.get(); }
};

int Format(const char* name)
{
    for (int i = 0; i < FORMATS; ++i)
        if (std::string(FORMAT_NAMES[i]) == name)
            return i;
    // An unknown name gives -2, which no index can equal, so a misspelt name cannot silently test
    // another format.
    return -2;
}

}  // namespace

TEST(WatchFormat, EveryFormatOverKnownBytes)
{
    Block m;
    unsigned char* mem = m.get();
    // Values are read with the high byte first: FF FE is 65534, or -2 when signed, and FF FE 00 00
    // is 4294836224, or -131072 when signed.
    const unsigned char bytes[] = {0xFF, 0xFE, 0x00, 0x00, 0x12, 0x34, 0x80, 0x41, 0x26, 0xE9};
    std::copy(bytes, bytes + sizeof bytes, mem + 0x2000);
    struct Case {
        const char* address;
        const char* format;
        const char* value;
    } cases[] = {
        {"00002000", "16-bit sint", "-2"},
        {"00002000", "16-bit uint", "65534"},
        {"00002000", "16-bit hex", "$FFFE"},
        {"00002000", "16-bit bin", "b 1111 1111 1111 1110 "},
        {"00002002", "32-bit hex", "$00001234"},
        {"00002002", "32-bit uint", "4660"},
        {"00002000", "32-bit sint", "-131072"},
        {"00002000", "32-bit uint", "4294836224"},
        {"00002000", "32-bit bin", "b 1111 1111 1111 1110 0000 0000 0000 0000 "},
        {"00002006", "8-bit sint", "-128"},
        {"00002006", "8-bit uint", "128"},
        {"00002006", "8-bit hex", "$80"},
        {"00002006", "8-bit bin", "b 1000 0000 "},
        {"00002007", "8-bit char", "A"},
        {"00002008", "8-bit char", "&"},
        {"00002009", "8-bit char", "\xE9"},
        {"00002002", "8-bit char", ""},
        {"00002005", "16-bit hex", "$3480"},  // odd addresses need no alignment
        {"00002001", "32-bit hex", "$FE000012"},
        {"00002000", "", NO_FORMAT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WatchValue(mem, c.address, Format(c.format)), c.value) << c.address << " " << c.format;
    // -1 is what a choice control reports when nothing is selected.
    EXPECT_EQ(WatchValue(mem, "00002000", -1), NO_FORMAT);
    // A blank follows each group of four digits, the last one included.
    EXPECT_EQ(ToBin(0xA5, 8), "1010 0101 ");
}

TEST(WatchFormat, BinaryDigitsOfAnySize)
{
    // All 32 bits of 0x800000A5. A smaller size takes the low bits, so 4 gives 0101 and 1 gives 1,
    // while zero and negative sizes give no digits.
    const std::string all32 = "1000 0000 0000 0000 0000 0000 1010 0101 ";
    const struct {
        int size;
        std::string bits;
    } cases[] = {
        {0, ""},      {-1, ""},     {INT_MIN, ""},   {1, "1 "},     {4, "0101 "},
        {32, all32},  {33, all32},  {64, all32},     {INT_MAX, all32},  // no bits beyond the value's 32
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToBin(0x800000A5u, c.size), c.bits) << c.size;
}

TEST(WatchFormat, Strings)
{
    Block m;
    unsigned char* mem = m.get();
    // CR and LF end the quoted run and appear by name outside the quotes, joined by commas. The
    // control byte 0x01 stays inside the quotes as it is.
    const char* texts[] = {"Hi\r\n", "A\rB", "\r\nX", "a&b\xE9\x01"};
    const char* shown[] = {"\"Hi\",CR,LF", "\"A\",CR,\"B\"", "CR,LF,\"X\"", "\"a&b\xE9\x01\""};
    for (int i = 0; i < 4; ++i) {
        // Clears what the previous text left, as a shorter text would otherwise run on into its
        // tail. The copy below brings no terminator of its own.
        std::fill(mem + 0x3000, mem + 0x3100, 0);
        std::copy(texts[i], texts[i] + std::char_traits<char>::length(texts[i]), mem + 0x3000);
        EXPECT_EQ(WatchValue(mem, "00003000", STRING_FORMAT), shown[i]) << i;
    }
    // Nothing was written at 0x4000, and a string that starts on a zero byte shows as empty,
    // without quotes.
    EXPECT_EQ(WatchValue(mem, "00004000", STRING_FORMAT), "");
    // 300 letters: one run of the first 255.
    std::fill(mem + 0x5000, mem + 0x5000 + 300, 'z');
    EXPECT_EQ(WatchValue(mem, "00005000", STRING_FORMAT), "\"" + std::string(255, 'z') + "\"");
    // A string running to the end of memory stops there.
    std::fill(mem + 0xFFFFFA, mem + MEMSIZE, 'e');
    EXPECT_EQ(WatchValue(mem, "00FFFFFA", STRING_FORMAT), "\"eeeeee\"");
}

TEST(WatchFormat, AddressesAtAndBeyondTheEnd)
{
    Block m;
    unsigned char* mem = m.get();
    // With zeros before this last byte, a word at 0xFFFFFE and a long at 0xFFFFFC both end on it
    // and read 7. One address higher, either read would cross the end and gives NO_ADDRESS.
    mem[0xFFFFFF] = 7;
    // Leading blanks and a 0x prefix are accepted, and reading stops at the first character that
    // is no hex digit. Text without digits counts as address 0, whose byte is zero here.
    struct Case {
        const char* address;
        const char* format;
        const char* value;
    } cases[] = {
        {"00FFFFFF", "8-bit uint", "7"},
        {"00FFFFFF", "16-bit uint", NO_ADDRESS},
        {"00FFFFFE", "16-bit uint", "7"},
        {"00FFFFFD", "32-bit uint", NO_ADDRESS},
        {"00FFFFFC", "32-bit uint", "7"},
        {"01000000", "8-bit uint", NO_ADDRESS},
        {"FFFFFFFF", "8-bit uint", NO_ADDRESS},
        {"100000000", "8-bit uint", NO_ADDRESS},  // nine digits never wrap to 0
        {"1000000FF", "8-bit uint", NO_ADDRESS},
        {"-1", "8-bit uint", NO_ADDRESS},
        {"0x00FFFFFF", "8-bit uint", "7"},
        {"  00FFFFFFzz", "8-bit uint", "7"},
        {"zz", "8-bit uint", "0"},
        {"01000000", "", NO_ADDRESS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WatchValue(mem, c.address, Format(c.format)), c.value) << c.address << " " << c.format;
    // Without a memory block even an address within range gives NO_ADDRESS.
    EXPECT_EQ(WatchValue(nullptr, "00001000", Format("8-bit uint")), NO_ADDRESS);
}
