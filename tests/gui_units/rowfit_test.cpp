// Fitting a row of buttons into a bar: wanted widths with room, shared
// shrinking towards the least widths, then narrower gaps.
#include <gtest/gtest.h>

#include "RowFit.h"

using namespace rowfit;

namespace {

// Three buttons: least 40, 50, 30; wanted 60, 70, 30; gaps 10, 10, 20 (sum 40).
const std::vector<int> LEAST = {40, 50, 30}, WANTED = {60, 70, 30}, GAPS = {10, 10, 20};

std::vector<int> Widths(const std::vector<Place>& row)
{
    std::vector<int> w;
    for (const Place& p : row)
        w.push_back(p.width);
    return w;
}

// The gaps the row keeps: before each button, from the end of the one before.
std::vector<int> Gaps(const std::vector<Place>& row)
{
    std::vector<int> g;
    int end = 0;
    for (const Place& p : row) {
        g.push_back(p.x - end);
        end = p.x + p.width;
    }
    return g;
}

}  // namespace

TEST(RowFit, WidthsAndGapsByBarWidth)
{
    const struct {
        int bar;
        std::vector<int> widths, gaps;
    } cases[] = {
        {500, {60, 70, 30}, {10, 10, 20}},  // room to spare: wanted widths, designed gaps
        {200, {60, 70, 30}, {10, 10, 20}},  // exactly enough
        {180, {50, 60, 30}, {10, 10, 20}},  // 20 short of 40 wanted beyond the least: half each
        {160, {40, 50, 30}, {10, 10, 20}},  // the least widths and the gaps just fit
        {140, {40, 50, 30}, {5, 5, 9}},     // gaps narrowed towards MIN_GAP in proportion
        {120, {40, 50, 30}, {2, 2, 2}},     // gaps at their least, the row runs past the bar
        {0, {40, 50, 30}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        const std::vector<Place> row = FitRow(c.bar, LEAST, WANTED, GAPS);
        EXPECT_EQ(Widths(row), c.widths) << c.bar;
        EXPECT_EQ(Gaps(row), c.gaps) << c.bar;
    }
}

TEST(RowFit, NeverNarrowerThanTheLeastNorOverlapping)
{
    for (int bar = 0; bar <= 260; bar += 3) {
        const std::vector<Place> row = FitRow(bar, LEAST, WANTED, GAPS);
        ASSERT_EQ(row.size(), 3u);
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_GE(row[i].width, LEAST[i]) << bar;
            EXPECT_LE(row[i].width, WANTED[i]) << bar;
            if (i > 0) {
                EXPECT_GE(row[i].x, row[i - 1].x + row[i - 1].width + MIN_GAP) << bar;
            }
        }
        const int end = row.back().x + row.back().width;
        if (bar >= 120 + 3 * MIN_GAP) {
            EXPECT_LE(end, bar) << "a bar that holds the least widths holds the row";
        }
    }
    // A wanted width below the least counts as the least; no buttons, no places.
    EXPECT_EQ(Widths(FitRow(500, {40}, {10}, {5})), std::vector<int>{40});
    EXPECT_TRUE(FitRow(100, {}, {}, {}).empty());
}
