// The editor's rules that need no widget: tab columns, indentation, the tab
// size steps, the tab stops, and the small listing.
#include <gtest/gtest.h>

#include "EditRules.h"

// Only the run of blanks and tabs at the front counts: the ones after X are ignored, and a line of
// nothing else is returned whole.
TEST(EditRules, LeadingIndentStopsAtTheFirstOtherCharacter)
{
    EXPECT_EQ(LeadingIndent("  \tX  \t"), "  \t");
    EXPECT_EQ(LeadingIndent("LABEL MOVE"), "");
    EXPECT_EQ(LeadingIndent(" \t "), " \t ");
    EXPECT_EQ(LeadingIndent(""), "");
}

TEST(EditRules, TabSizeStepsBetweenMultiplesOfFour)
{
    // The remainder decides the direction. One above a multiple of four reads as a step up (5
    // gives 8, 13 gives 16), two or three above as a step down (10 gives 8, 7 gives 4). Multiples
    // stay.
    const int cases[][2] = {{5, 8}, {7, 4}, {9, 12}, {10, 8}, {14, 12}, {20, 20}, {4, 4}, {13, 16}, {19, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundTabSize(c[0]), c[1]) << c[0];
}

TEST(EditRules, TabStopsInTenthsOfAMillimetre)
{
    // Each column is 21 tenths wide, so these uneven stops are columns 12, 20, 44, 47, 50, 53 and
    // 57.
    EXPECT_EQ(TabStopTenths(false, 8), (std::vector<int>{252, 420, 924, 987, 1050, 1113, 1197}));
    // Even stops: twenty of them, the last at 20 * 4 * 21 = 1680.
    const std::vector<int> four = TabStopTenths(true, 4);
    ASSERT_EQ(four.size(), 20u);
    EXPECT_EQ(four.front(), 84);
    EXPECT_EQ(four[1], 168);
    EXPECT_EQ(four.back(), 1680);
    const std::vector<int> twenty = TabStopTenths(true, 20);
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.front(), 420);
    EXPECT_EQ(twenty.back(), 8400);
}

// A code line: 8 address digits, then the 24 characters of the code column.
TEST(EditRules, SmallListingDropsTheCodeColumnUpToTheLastCodeLine)
{
    const std::string code = "00001000 4E75                   12  START RTS";
    EXPECT_EQ(SmallListingLine(code), "0000100012  START RTS");
    EXPECT_EQ(SmallListingLine("00001000"), "00001000");
    // A line shorter than 32 characters keeps just its first eight.
    EXPECT_EQ(SmallListingLine("Line 20 characters.."), "Line 20 ");
    EXPECT_EQ(SmallListingLine(std::string(32, 'z')), std::string(8, 'z'));

    std::vector<std::string> listing;
    for (int i = 0; i < 50; ++i)
        listing.push_back(i == 39 || i == 0 ? code : "No errors detected, no warnings generated, counts follow");
    listing[5] = "Line 20 characters..";
    ShortenListing(listing);
    EXPECT_EQ(listing[0], "0000100012  START RTS");
    EXPECT_EQ(listing[5], "Line 20 characters..") << "a message line is not shortened";
    EXPECT_EQ(listing[39], "0000100012  START RTS");
    EXPECT_EQ(listing[40], "No errors detected, no warnings generated, counts follow");
    EXPECT_EQ(listing[49], "No errors detected, no warnings generated, counts follow");

    std::vector<std::string> noCode = {"Symbols:", "  START 1000 and more text past column 32"};
    // ShortenListing works in place, hence the copy.
    const std::vector<std::string> kept = noCode;
    ShortenListing(noCode);
    EXPECT_EQ(noCode, kept);
}
