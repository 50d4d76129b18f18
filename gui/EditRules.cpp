// Rules of the editor's keys, tab stops and compact listing that need no widget.
#include "EditRules.h"

#include "ListingItems.h"

namespace {
// Columns that Tab moves to under assembly tabs, in ascending order.
const int ASM_TAB_COLUMNS[] = {12, 20, 44};
// Assembly tab stops for display and printing, in character columns.
const int ASM_STOP_COLUMNS[] = {12, 20, 44, 47, 50, 53, 57};
const int FIXED_STOP_COUNT = 20;
const size_t LISTING_ADDRESS = 8;  // characters of the address at a code line's start
const size_t LISTING_CODE = 24;    // characters of the code column after it
}  // namespace

int AsmTabBlanks(int column)
{
    for (int stop : ASM_TAB_COLUMNS)
        if (column < stop)
            return stop - column;
    return 3;
}

std::string LeadingIndent(const std::string& line)
{
    return line.substr(0, line.find_first_not_of(" \t"));
}

LineEnd LineEndOf(const std::string& bytes)
{
    size_t counts[3] = {};  // by LineEnd, in its order
    int first = -1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        int kind;
        if (bytes[i] == '\n')
            kind = static_cast<int>(LineEnd::LF);
        else if (bytes[i] != '\r')
            continue;
        else if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            kind = static_cast<int>(LineEnd::CRLF), ++i;
        else
            kind = static_cast<int>(LineEnd::CR);
        ++counts[kind];
        if (first < 0)
            first = kind;
    }
    if (first < 0)
        return LineEnd::LF;
    int most = first;
    for (int kind = 0; kind < 3; ++kind)
        if (counts[kind] > counts[most])
            most = kind;
    return static_cast<LineEnd>(most);
}

int RoundTabSize(int value)
{
    switch (value % 4) {
    case 1:
        return value + 3;
    case 3:
        return value - 3;
    default:
        return value - value % 4;
    }
}

std::vector<int> TabStopTenths(bool fixedTabs, int size)
{
    std::vector<int> stops;
    if (fixedTabs) {
        for (int i = 1; i <= FIXED_STOP_COUNT; ++i)
            stops.push_back(size * TENTHS_PER_COLUMN * i);
    } else {
        for (int column : ASM_STOP_COLUMNS)
            stops.push_back(column * TENTHS_PER_COLUMN);
    }
    return stops;
}

std::string SmallListingLine(const std::string& line)
{
    if (line.size() <= LISTING_ADDRESS)
        return line;
    return line.substr(0, LISTING_ADDRESS) +
           (line.size() > LISTING_ADDRESS + LISTING_CODE ? line.substr(LISTING_ADDRESS + LISTING_CODE)
                                                          : std::string());
}

void ShortenListing(std::vector<std::string>& lines)
{
    size_t last = lines.size();
    while (last > 0 && (lines[last - 1].empty() || lines[last - 1][0] != '0'))
        --last;
    // Messages (and the lines other parts write without an address) are
    // read whole.
    for (size_t i = 0; i < last; ++i)
        if (listingitems::IsCodeLine(lines[i]) || listingitems::IsContinuationLine(lines[i]))
            lines[i] = SmallListingLine(lines[i]);
}
