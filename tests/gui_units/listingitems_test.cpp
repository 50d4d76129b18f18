// The listing pane's data items and the small listing, on listings as the
// assembler writes them: which bytes an item owns, whether it is text, and
// which lines lose their code column.
#include <gtest/gtest.h>

#include "EditRules.h"
#include "ListingItems.h"

namespace {

// Written by the assembler for
//     ORG $1000 / START MOVE.L #$123456789,D0 (a warning) / TRAP #15 /
//     VAL DC.W $1234 / ORG $1040 / TAB DC.B 1,2,3 / CNT DC.L 1234 ; the user's count /
//     MSG DC.B 'it''s',0 / BIG DC.B 1,...,9 / BUF DS.W 3 / END START
// with constants on continuation lines.
const std::vector<std::string> kListing = {
    "00001000                             1          ORG     $1000",
    "Line 2 WARNING: Numeric constant exceeds 32 bits",
    "00001000  203C 23456789              2  START   MOVE.L  #$123456789,D0",
    "00001006  4E4F                       3          TRAP    #15",
    "00001008= 1234                       4  VAL     DC.W    $1234",
    "00001040                             5          ORG     $1040",
    "00001040= 01 02 03                   6  TAB     DC.B    1,2,3",
    "00001044= 000004D2                   7  CNT     DC.L    1234 ; the user's count",
    "00001048= 69 74 27 73 00             8  MSG     DC.B    'it''s',0",
    "0000104D= 01 02 03 04 05 06 07       9  BIG     DC.B    1,2,3,4,5,6,7,8,9",
    "          08 09                 ",
    "00001056                            11  BUF     DS.W    3",
    "0000105C                            12          END     START",
    "",
    "No errors detected",
    "1 warning generated",
};

size_t Find(const std::vector<std::string>& lines, const std::string& source)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > 40 && lines[i].compare(40, source.size(), source) == 0)
            return i;
    ADD_FAILURE() << "no line " << source;
    return 0;
}

}  // namespace

TEST(ListingItemUnits, AnItemOwnsItsListedBytesOnly)
{
    struct Case {
        const char* source;
        long listed;
        uint32_t size;
    } cases[] = {
        {"VAL", 2, 2},  // not the 56 bytes up to the ORG's address
        {"TAB", 3, 3},
        {"CNT", 4, 4},
        {"MSG", 5, 5},
        {"BIG", 9, 9},  // the continuation line's bytes are the item's too
        {"BUF", 0, 6},  // DS lists no code: up to the next line
    };
    for (const Case& c : cases) {
        const size_t i = Find(kListing, c.source);
        EXPECT_EQ(listingitems::ListedBytes(kListing, i), c.listed) << c.source;
        EXPECT_EQ(listingitems::ItemSize(kListing, i), c.size) << c.source;
    }
    // Code cut short without continuation lines: the distance to the next line.
    const std::vector<std::string> cut = {
        "00001000                             1          ORG     $1000",
        "00001000= 01 02 03 04 05 06 ...      2  BIG     DC.B    1,2,3,4,5,6,7,8,9",
        "00001009                             3          END     $1000",
        "",
    };
    EXPECT_EQ(listingitems::ListedBytes(cut, 1), -1);
    EXPECT_EQ(listingitems::ItemSize(cut, 1), 9u);
    // The last item of the code: its listed bytes although nothing follows.
    const std::vector<std::string> last = {
        "00001000                             1          ORG     $1000",
        "00001000= 0001 0002                  2  W       DC.W    1,2",
        "",
        "No errors detected",
    };
    EXPECT_EQ(listingitems::ItemSize(last, 1), 4u);
}

TEST(ListingItemUnits, AMessageLineDoesNotEndTheCode)
{
    EXPECT_EQ(listingitems::CodeLines(kListing), 13u);
    EXPECT_TRUE(listingitems::HasItemMenu(kListing, Find(kListing, "VAL")));
    EXPECT_TRUE(listingitems::HasItemMenu(kListing, Find(kListing, "BUF")));
    EXPECT_FALSE(listingitems::HasItemMenu(kListing, 1));   // the warning itself
    EXPECT_FALSE(listingitems::HasItemMenu(kListing, 10));  // the continuation line
    // A message between an item and the next line is stepped over.
    const std::vector<std::string> lines = {
        "00001000                             1          ORG     $1000",
        "00001000                             2  BUF     DS.B    3",
        "Line 3 WARNING: Numeric constant exceeds 32 bits",
        "00001004  203C 23456789              3          MOVE.L  #$123456789,D0",
        "",
    };
    EXPECT_EQ(listingitems::ItemSize(lines, 1), 4u);
}

TEST(ListingItemUnits, OnlyAQuoteInTheOperandMakesText)
{
    const std::string pad = "00001000= 00                         1  ";
    struct Case {
        const char* source;
        const char* operand;
        bool text;
    } cases[] = {
        {"CNT     DC.L    1234 ; the user's count", "1234", false},
        {"CNT     DC.L    1234      the user's count", "1234", false},
        {"CNT     DC.L    1234;user's", "1234", false},
        {"MSG     DC.B    'Hello, world',13,10,0", "'Hello, world',13,10,0", true},
        {"        DC.B    'it''s a; test',0 ; it's", "'it''s a; test',0", true},
        {"        dc.b    13,10,'x'", "13,10,'x'", true},
        {"        DS.B    7", "7", false},
        {"* a comment's dc.b 'x'", "", false},
        {"; it's dc.b", "", false},
        {"LABEL", "", false},
        {"", "", false},
        {"\tDC.B\t'tab'", "'tab'", true},
    };
    for (const Case& c : cases) {
        const std::string line = pad + c.source;
        EXPECT_EQ(listingitems::OperandField(line), c.operand) << c.source;
        EXPECT_EQ(listingitems::IsTextItem(line), c.text) << c.source;
    }
    EXPECT_FALSE(listingitems::IsTextItem("00001000"));
    EXPECT_FALSE(listingitems::IsTextItem("Line 3 it's"));
}

TEST(ListingItemUnits, SmallListingShortensCodeLinesOnly)
{
    std::vector<std::string> small = kListing;
    ShortenListing(small);
    EXPECT_EQ(small[0], "00001000     1          ORG     $1000");
    EXPECT_EQ(small[1], kListing[1]) << "the warning stays whole";
    EXPECT_EQ(small[4], "00001008     4  VAL     DC.W    $1234");
    EXPECT_EQ(small[10], "        ") << "a continuation line is all code column";
    EXPECT_EQ(small[12], "0000105C    12          END     START");
    for (size_t i = 13; i < kListing.size(); ++i)
        EXPECT_EQ(small[i], kListing[i]);
}

TEST(ListingItemUnits, TheSmallListingsItemsAreReadAtItsSourceColumn)
{
    std::vector<std::string> small = kListing;
    ShortenListing(small);
    const size_t cnt = Find(kListing, "CNT"), msg = Find(kListing, "MSG"), val = Find(kListing, "VAL");
    EXPECT_EQ(listingitems::ItemLabel(small[cnt], true), "CNT");
    EXPECT_FALSE(listingitems::IsTextItem(small[cnt], true));
    EXPECT_EQ(listingitems::ItemLabel(small[msg], true), "MSG");
    EXPECT_TRUE(listingitems::IsTextItem(small[msg], true));
    EXPECT_TRUE(listingitems::HasItemMenu(small, val));
}

TEST(ListingItemUnits, TheSmallListingsItemsOwnTheFullFormsBytes)
{
    std::vector<std::string> small = kListing;
    ShortenListing(small);
    const std::vector<long> counts = listingitems::ListedCounts(kListing);
    ASSERT_EQ(counts.size(), kListing.size());
    for (size_t i = 0; i < kListing.size(); ++i) {
        EXPECT_EQ(counts[i], listingitems::ListedBytes(kListing, i)) << kListing[i];
        EXPECT_EQ(listingitems::ItemSize(small, i, counts), listingitems::ItemSize(kListing, i)) << kListing[i];
    }
    EXPECT_EQ(listingitems::ItemSize(small, Find(kListing, "VAL"), counts), 2u) << "not the 56 bytes up to the ORG";
    EXPECT_EQ(listingitems::ItemSize(small, Find(kListing, "TAB"), counts), 3u);
    EXPECT_EQ(listingitems::ItemSize(small, Find(kListing, "BIG"), counts), 9u) << "its continuation line is all blank";
    EXPECT_EQ(listingitems::ItemSize(small, Find(kListing, "BUF"), counts), 6u);
    // The small form's own text is never read as code: its line number and
    // a label of hexadecimal letters would look like it.
    const std::vector<std::string> full = {
        "00001000= 01                         1  BEEF    DC.B    1",
        "00001010                             2          END     $1000",
        "",
    };
    std::vector<std::string> shortened = full;
    ShortenListing(shortened);
    EXPECT_EQ(listingitems::ItemSize(shortened, 0, listingitems::ListedCounts(full)), 1u);
    EXPECT_EQ(listingitems::ItemSize(shortened, 0, std::vector<long>()), 16u) << "no counts: the distance";
}
