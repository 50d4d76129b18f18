// The listing search: which line the listing pane selects for a program counter.
#include <gtest/gtest.h>

#include "ListingSearch.h"

namespace {

// A listing as the assembler writes it: the first line carries the start
// address over its own, labels and comments share the instruction's address.
std::vector<ListingLine> Lines(const std::vector<std::string>& text)
{
    std::vector<ListingLine> lines;
    // Keeps the order and adds one entry for each text, empty ones too, so a result of the search
    // is an index into the original list.
    for (const std::string& t : text)
        lines.push_back(MakeListingLine(t));
    return lines;
}

// Indexes count from 0, one less than the number printed in each line: START: is 5 and its NOP is
// 6. The addresses fall to 00000800 after the first line and rise again later, so the list as a
// whole is not sorted. The closing messages start with N, which sorts after every hex digit.
const std::vector<std::string> kSmall = {
    "00001000                             1  * start address stamped here",
    "00000000                             2  * a comment",
    "00000800                             3  SUB:",
    "00000800  4E71                       4          NOP",
    "00000802  4E75                       5          RTS",
    "00001000                             6  START:",
    "00001000  4E71                       7          NOP",
    "00001002  6100 F7FC                  8          BSR SUB",
    "00001006  4E71                       9          NOP",
    "00001008                            10          END START",
    "",
    "No errors detected",
    "No warnings generated",
};

}  // namespace

TEST(ListingSearch, FollowsTheProgramCounter)
{
    const auto lines = Lines(kSmall);
    struct {
        const char* name;
        int selected;
        const char* pc;
        int want;
    } cases[] = {
        {"nothing selected, start address: the instruction after its label", -1, "00001000", 6},
        {"one step on", 6, "00001002", 7},
        {"into a subroutine below the start", 7, "00000800", 3},
        {"back from it", 4, "00001006", 8},
        {"an address between lines: the next line", 6, "00001001", 7},
        {"above every address: \"No errors detected\" sorts after it, the empty line before", 8, "00002000", 11},
        {"same line again", 6, "00001000", 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindListingLine(lines, c.selected, c.pc), c.want) << c.name;
}

TEST(ListingSearch, StepsBackFarAndReachesTheFirstLines)
{
    std::vector<std::string> text = {"00000100 stamp", "00000100  4E71   NOP"};
    char buf[32];
    for (int i = 1; i <= 100; ++i) {
        snprintf(buf, sizeof buf, "%08X  4E71", 0x100 + 2 * i);
        text.push_back(buf);
    }
    const auto lines = Lines(text);
    EXPECT_EQ(FindListingLine(lines, 101, "00000100"), 1) << "back past line 0 of the 30-line steps";
    EXPECT_EQ(FindListingLine(lines, 1, "000001C8"), 101);
}

TEST(ListingSearch, EdgeCases)
{
    // An empty listing has no line to select, so the result is -1.
    EXPECT_EQ(FindListingLine({}, -1, "00001000"), -1);
    EXPECT_EQ(FindListingLine(Lines({"00001000 only"}), -1, "00001000"), 0) << "a single line is line 0";
    EXPECT_EQ(FindListingLine(Lines({"00001000", "0000", "00001000"}), -1, "00001000"), 2)
        << "a short line sorts below every address";
    const auto lines = Lines({"00001000", "00001000  4E71", "00001002  4E71"});
    // This listing has no closing messages, so no line sorts after 00003000 and the search ends on
    // the last index, 2.
    EXPECT_EQ(FindListingLine(lines, -1, "00003000"), 2) << "the last line when nothing sorts after";
}

// A warning or error line has no address; it sits between the lines of one
// address, before the instruction it belongs to.
TEST(ListingSearch, StepsOverMessageLines)
{
    const auto label = Lines({
        "00001000                             1          ORG     $1000",
        "00001000  4E71                       2  START:  NOP",
        "00001002                             3  THERE:",
        "Line 4 WARNING: ASCII constant exceeds 4 characters",
        "00001002  0686 42434445              4          ADD.L   #'ABCDE',D6",
        "00001008  4E71                       5          NOP",
        "0000100A                             6          END     START",
        "",
        "No errors detected",
        "1 warning generated",
    });
    const auto macros = Lines({
        "00001000                             1  INNER   MACRO",
        "00000000                             2          NOP",
        "00000000                             3          ENDM",
        "00001000                             8          ORG     $1000",
        "00001000                             9m START:  OUTER",
        "00001000                            10mm         INNER",
        "00001000  4E71                      11mm         NOP",
        "00001002                            12mm         ENDM",
        "Line 13 WARNING: ASCII constant exceeds 4 characters",
        "00001002  0686 42434445             13m         ADD.L   #'ABCDE',D6",
        "00001008                            14m         ENDM",
        "00001008  103C 0009                 15          MOVE.B  #9,D0",
        "Line 16 ERROR: Invalid opcode",
        "0000100C                            16          BADOP",
        "Line 17 ERROR: Invalid opcode",
        "0000100C                            17          BADOP",
        "0000100C  4E4F                      18          TRAP    #15",
        "0000100E                            19          END     START",
        "",
        "No errors detected",
    });
    struct {
        const char* name;
        // A reference, so the rows share the two listings without copying them; both must be
        // declared before the table and outlive it.
        const std::vector<ListingLine>& lines;
        int selected;
        const char* pc;
        int want;
    } cases[] = {
        {"a step past the label and its warning", label, 1, "00001002", 4},
        {"the load, nothing selected", label, -1, "00001002", 4},
        {"from the label line on", label, 2, "00001008", 5},
        {"from the line before the warning", label, 2, "00001002", 4},
        {"back from further on", label, 5, "00001002", 4},
        {"above every address: still the summary line", label, 5, "00002000", 8},
        {"above every address, from before the warning", label, 1, "00002000", 8},
        {"out of the inner macro, over its ENDM and the warning", macros, 6, "00001002", 9},
        {"out of the outer macro", macros, 9, "00001008", 11},
        {"two errors between the lines of one address", macros, 11, "0000100C", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindListingLine(c.lines, c.selected, c.pc), c.want) << c.name;
}
