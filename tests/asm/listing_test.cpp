// The listing writer: location field, code units with truncation or
// continuation lines, TAB expansion, markers, closing counts and the start
// address written over the first location.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "asm_files.h"

namespace {

// A listing line as laid out: the 32-column field, the line number in six
// columns, two blanks (or the marker and one blank) and the text.
std::string row(const std::string& field, int number, const std::string& text, const std::string& marker = "") {
    // The text starts at column 40 (32 + 6 + 2) without a marker. The field may hold at most 32
    // characters and the number six digits: the subtractions are unsigned, so a longer one would
    // ask for a huge padding string and throw.
    std::string n = std::to_string(number);
    std::string out = field + std::string(32 - field.size(), ' ') + std::string(6 - n.size(), ' ') + n;
    return out + (marker.empty() ? "  " : marker + " ") + text;
}

// A continuation line: the field alone.
std::string cont(const std::string& field) {
    // No line number is laid out here, although the writer still counts the line, as
    // ContinuationLinesWithCex checks through lineNumL68.
    return field + std::string(32 - field.size(), ' ') + "\n";
}

// The writer works on globals, so the fixture gives each test a fresh file and known values for
// them. A line takes three steps in order: listLoc starts the field in listData, listObj appends
// one code unit at a time, and listLine writes the field, number and text to listFile.
class ListingTest : public ::testing::Test {
protected:
    // Must stay ahead of name, whose initializer reads it; members are initialized in the order of
    // their declaration.
    std::filesystem::path folder = scratchFolder();
    std::string name = (folder / "out.L68").string();
    void SetUp() override {
        // initList takes a writable char pointer, so the name goes in as a NUL-terminated copy.
        std::vector<char> text(name.begin(), name.end());
        text.push_back('\0');
        ASSERT_EQ(initList(text.data()), 0);
        // These globals outlive a test, so whatever one test sets is put back here before the next
        // one lists anything.
        offsetMode = false;
        showEqual = false;
        CEXflag = false;
        CREflag = false;
        continuation = false;
        lineNumL68 = 1;
        errorCount = 0;
        warningCount = 0;
        startAddress = 0;
        loc = 0x1000;
        line[0] = '\0';
    }
    void TearDown() override {
        // text() has already closed the file and cleared the pointer in many tests; the check
        // keeps it from being closed twice.
        if (listFile != nullptr)
            std::fclose(listFile);
        listFile = nullptr;
        // With an error code, remove_all reports a failed removal here instead of throwing out of
        // the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Closes the file without the closing lines and returns its text.
    std::string text() {
        // Closing flushes what is still buffered, so the read sees the whole listing. Nothing can
        // be listed afterwards, so a test calls this once, after its last line.
        std::fclose(listFile);
        listFile = nullptr;
        return readWholeFile(name);
    }
    // One listed line with the given units.
    std::string listUnits(int size, int n, const char* source) {
        std::snprintf(line, sizeof line, "%s", source);
        listLoc();
        // Each unit's value is its own index, counted from 1, so a dropped, repeated or misplaced
        // unit shows in the expected text: two words give 0001 0002.
        for (int i = 1; i <= n; i++)
            listObj(i, size);
        listLine(line, empty);
        return text();
    }
};

TEST_F(ListingTest, LineLayout) {
    std::string t = listUnits(2, 2, "START\tMOVE.L\t#1,D0\n");
    EXPECT_EQ(t, row("00001000  0001 0002 ", 1, "START       MOVE.L  #1,D0\n"));
}

// Each listLoc starts listData afresh, so the three calls don't add up. Either flag alone is
// enough to turn the first blank after the location into an equal sign.
TEST_F(ListingTest, EqualMarkInOffsetModeAndForConstants) {
    offsetMode = true;
    listLoc();
    EXPECT_STREQ(listData, "00001000= ");
    offsetMode = false;
    showEqual = true;
    listLoc();
    EXPECT_STREQ(listData, "00001000= ");
    showEqual = false;
    listLoc();
    EXPECT_STREQ(listData, "00001000  ");
}

// Without CEX a full code field ends in "...": six bytes, three words and a
// digit, or two longs.
TEST_F(ListingTest, TruncationByUnitSize) {
    EXPECT_EQ(listUnits(1, 9, "X\n"), row("00001000  01 02 03 04 05 06 ...", 1, "X\n"));
}
TEST_F(ListingTest, TruncationOfWords) {
    EXPECT_EQ(listUnits(2, 5, "X\n"), row("00001000  0001 0002 0003 0...", 1, "X\n"));
}
// The location takes 10 of the 32 columns and a long takes 9 with its blank. Two longs end at
// column 28, and a third would need 37.
TEST_F(ListingTest, TruncationOfLongs) {
    EXPECT_EQ(listUnits(4, 3, "X\n"), row("00001000  00000001 00000002 ...", 1, "X\n"));
}
// Seven bytes at three characters each end at column 31, so the dots may replace the seventh byte
// only when more units follow.
TEST_F(ListingTest, SevenBytesStillFit) {
    EXPECT_EQ(listUnits(1, 7, "X\n"), row("00001000  01 02 03 04 05 06 07 ", 1, "X\n"));
}

// However many units a line has, the field never grows past its buffer.
TEST_F(ListingTest, ManyUnitsStayInTheField) {
    std::string t = listUnits(4, 1000, "X\n");
    EXPECT_EQ(t, row("00001000  00000001 00000002 ...", 1, "X\n"));
    // Units cut off without CEX make no lines of their own: the counter moves from 1 to 2 for the
    // single line written.
    EXPECT_EQ(lineNumL68, 2);
}

TEST_F(ListingTest, ContinuationLinesWithCex) {
    CEXflag = true;
    std::string t = listUnits(1, 9, "\tDC.B\t1,2,3,4,5,6,7,8,9\n");
    EXPECT_EQ(t, row("00001000  01 02 03 04 05 06 07 ", 1, "            DC.B    1,2,3,4,5,6,7,8,9\n") +
                     cont("          08 09 "));
    // The source line and its one continuation both count, so the number goes from 1 to 3.
    EXPECT_EQ(lineNumL68, 3);
}

// Two longs fit on a line, so seven of them need four lines: 2 + 2 + 2 + 1.
TEST_F(ListingTest, ManyContinuationLines) {
    CEXflag = true;
    std::string t = listUnits(4, 7, "X\n");
    EXPECT_EQ(t, row("00001000  00000001 00000002 ", 1, "X\n") + cont("          00000003 00000004 ") +
                     cont("          00000005 00000006 ") + cont("          00000007 "));
}

// The stops are columns 12, 20 and 44. A TAB met exactly on a stop adds nothing, so 12 characters
// are followed directly by the X, while 13 are padded with seven blanks up to column 20.
TEST_F(ListingTest, TabStops) {
    struct Row {
        const char* source;
        const char* listed;
    };
    const Row rows[] = {
        {"A\tB\n", "A           B\n"},
        {"123456789012\tX\n", "123456789012X\n"},
        {"1234567890123\tX\n", "1234567890123       X\n"},
        {"12345678901234567890\tX\n", "12345678901234567890X\n"},
        {"123456789012345678901\tX\n", "123456789012345678901                       X\n"},
        {"L\tOP\tOPERAND\tCOMMENT\n", "L           OP      OPERAND                 COMMENT\n"},
        {"no newline", "no newline\n"},
        {"crlf\r\n", "crlf\n"},
    };
    for (const Row& r : rows) {
        listLoc();
        listLine(r.source, empty);
    }
    std::vector<std::string> lines = splitLines(text());
    ASSERT_EQ(lines.size(), std::size(rows));
    // Column 40 is where the text begins after field, number and two blanks. The expected text
    // loses its last character because the split lines carry no newline.
    for (size_t i = 0; i < lines.size(); i++)
        EXPECT_EQ(lines[i].substr(40), std::string(rows[i].listed, std::strlen(rows[i].listed) - 1));
}

// The limit applies to the expanded text: the TAB becomes 12 blanks, which leaves room for 235 of
// the 250 letters. The line still ends in a newline.
TEST_F(ListingTest, LongTextIsCutAtTwoHundredFortySevenCharacters) {
    std::string source(250, 'A');
    source = "\t" + source;
    listLoc();
    listLine(source.c_str(), empty);
    std::string t = text();
    EXPECT_EQ(t, row("00001000  ", 1, std::string(12, ' ') + std::string(235, 'A') + "\n"));
}

// The three-letter marker and its one blank replace the usual two blanks, so the text moves two
// columns to the right.
TEST_F(ListingTest, MarkerFollowsTheLineNumber) {
    listLoc();
    listLine("\tNOP\n", "mms");
    EXPECT_EQ(text(), row("00001000  ", 1, "            NOP\n", "mms"));
}

// listCond takes the opposite of the word it lists: true gives FALSE, as for IFEQ 1, whose operand
// is not zero.
TEST_F(ListingTest, ConditionResult) {
    listLoc();
    listCond(true);
    listLine("\tIFEQ\t1\n", empty);
    listLoc();
    listCond(false);
    listLine("\tIFEQ\t0\n", empty);
    EXPECT_EQ(text(), row("00001000                 FALSE ", 1, "            IFEQ    1\n") +
                          row("00001000                 TRUE ", 2, "            IFEQ    0\n"));
}

TEST_F(ListingTest, ClosingCountsSingularAndPlural) {
    struct Row {
        int errors, warnings;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, "\nNo errors detected\nNo warnings generated\n"},
        {1, 1, "\n1 error detected\n1 warning generated\n"},
        {2, 3, "\n2 errors detected\n3 warnings generated\n"},
    };
    for (const Row& r : rows) {
        std::vector<char> n(name.begin(), name.end());
        n.push_back('\0');
        // The first round uses the file SetUp opened; a round that finds listFile null creates it
        // again. The match is on the whole file, so counts left from an earlier round would fail
        // it.
        if (listFile == nullptr) {
            ASSERT_EQ(initList(n.data()), 0);
        }
        errorCount = r.errors;
        warningCount = r.warnings;
        EXPECT_EQ(finishList(), 0);
        EXPECT_EQ(readWholeFile(name), r.text);
    }
}

TEST_F(ListingTest, StartAddressGoesOverTheFirstLocation) {
    listLoc();
    listLine("\tNOP\n", empty);
    // A different second location shows that only the first line's eight digits are replaced.
    loc = 0x1002;
    listLoc();
    listLine("\tNOP\n", empty);
    startAddress = 0xABCDEF;
    ASSERT_EQ(finishList(), 0);
    std::vector<std::string> lines = splitLines(readWholeFile(name));
    EXPECT_EQ(lines[0].substr(0, 10), "00ABCDEF  ");
    EXPECT_EQ(lines[1].substr(0, 10), "00001002  ");
}

// A message line that opens the file keeps its text.
TEST_F(ListingTest, StartAddressLeavesALeadingMessageLine) {
    // Written straight to the file, past listLine, so the listing does not begin with a location
    // field.
    std::fputs("Line 1 ERROR: Invalid opcode\n", listFile);
    listLoc();
    listLine("\tFOO\n", empty);
    startAddress = 0x1000;
    ASSERT_EQ(finishList(), 0);
    std::vector<std::string> lines = splitLines(readWholeFile(name));
    EXPECT_EQ(lines[0], "Line 1 ERROR: Invalid opcode");
    EXPECT_EQ(lines[1].substr(0, 8), "00001000");
}

// Units are 1, 2 or 4 bytes long. Size 3 returns 1 and leaves the field as listLoc made it.
TEST_F(ListingTest, BadUnitSizeIsNotListed) {
    listLoc();
    EXPECT_EQ(listObj(1, 3), 1);
    EXPECT_STREQ(listData, "00001000  ");
}

TEST(ListingFile, CannotBeCreated) {
    // The parent folder doesn't exist and creating a file makes no folders, so the open fails. The
    // name is an array because initList needs writable characters.
    char name[] = "/nonexistent-folder/x.L68";
    EXPECT_EQ(initList(name), 1);
}

}  // namespace

// A long program lists in full: the listing's bound grows with the source,
// past the fixed 32 MiB that stops a short source's runaway expansions.
TEST(ListingBound, ALongSourceListsInFull) {
    std::string text;
    // Each NOP line lists as 56 characters (40 before the text, 12 blanks, NOP and the newline),
    // so 700000 of them give 39200000, above the 33554432 of 32 MiB.
    for (int i = 0; i < 700000; i++)
        text += "\tNOP\n";
    text += "\tEND\t0\n";
    Assembly a = assembleText(text);
    EXPECT_EQ(a.errors, 0);
    EXPECT_GT(a.listing.size(), size_t{32} << 20);
    EXPECT_NE(a.listing.find("No errors detected"), std::string::npos);
    EXPECT_FALSE(a.srec.empty());
}
