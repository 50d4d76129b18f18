/*
 * Computes the place and width of each button in a row from plain numbers, leaving it to the
 * caller to apply them. The widths are settled first, the gaps are narrowed only when even the
 * least widths do not fit, and a last pass lays both out from left to right.
 */
#include "RowFit.h"

#include <algorithm>
#include <numeric>

namespace rowfit {

std::vector<Place> FitRow(int barWidth, const std::vector<int>& least, const std::vector<int>& wanted,
                          const std::vector<int>& gaps)
{
    const size_t n = std::min({least.size(), wanted.size(), gaps.size()});
    std::vector<int> widths(n), spaces(gaps.begin(), gaps.begin() + static_cast<long>(n));
    long leastSum = 0, extraSum = 0;
    for (size_t i = 0; i < n; ++i) {
        widths[i] = std::max(0, least[i]);
        leastSum += widths[i];
        extraSum += std::max(0, wanted[i] - widths[i]);
    }
    const long gapSum = std::accumulate(spaces.begin(), spaces.end(), 0L);
    const long room = static_cast<long>(barWidth) - gapSum - leastSum;  // for widths beyond the least
    for (size_t i = 0; i < n; ++i) {
        const long extra = std::max(0, wanted[i] - widths[i]);
        // Least widths 40 and 60 with 62 wanted leave extras of 22 and 2; a room of 12 then adds
        // 11 and 1. The division is reached only with 0 < room < extraSum, so never by zero.
        if (room >= extraSum)
            widths[i] += static_cast<int>(extra);
        else if (room > 0)
            widths[i] += static_cast<int>(extra * room / extraSum);
    }
    if (room < 0) {
        // Each gap keeps up to MIN_GAP; the rest of it shrinks in proportion.
        long baseSum = 0;
        for (int g : spaces)
            baseSum += std::min(g, MIN_GAP);
        const long shrinkable = gapSum - baseSum;
        const long spare = std::max(0L, static_cast<long>(barWidth) - leastSum - baseSum);
        for (int& g : spaces) {
            const int base = std::min(g, MIN_GAP);
            // Gaps of 10 and 10 with a spare of 8 shrink to 2 + 8 * 8 / 16 = 6 each.
            g = base + (shrinkable > 0 ? static_cast<int>((g - base) * spare / shrinkable) : 0);
        }
    }
    std::vector<Place> row(n);
    int x = 0;
    for (size_t i = 0; i < n; ++i) {
        x += spaces[i];
        row[i] = Place{x, widths[i]};
        x += widths[i];
    }
    return row;
}

}  // namespace rowfit
