// A row of buttons fitted into a bar's width, without widgets: each button
// between the least width that shows its label and the width it would like,
// with the gaps of the design.
#ifndef GUI_ROWFIT_H
#define GUI_ROWFIT_H

#include <vector>

namespace rowfit {

struct Place {
    int x;
    int width;
};

// `gaps[i]` is the space before button i (gaps[0] the left margin). With room
// to spare every button takes its wanted width; short of room the buttons
// give up the same share of what they want beyond their least width, and only
// at their least widths do the gaps narrow, each in proportion, to no less
// than MIN_GAP. A bar narrower still lets the row run past its end.
constexpr int MIN_GAP = 2;
std::vector<Place> FitRow(int barWidth, const std::vector<int>& least, const std::vector<int>& wanted,
                          const std::vector<int>& gaps);

}  // namespace rowfit

#endif
