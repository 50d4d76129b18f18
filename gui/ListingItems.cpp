/*
 * Works out from the listing's text alone which lines define data, how many bytes an item takes
 * and which dump cells those bytes fill. IsCodeLine is the base test: the menu check and the size
 * search both stop where the unbroken run of such lines from the top ends. Nothing is kept between
 * calls, so that run is counted afresh each time.
 */
#include "ListingItems.h"

#include <algorithm>
#include <cctype>

#include "MemView.h"

namespace listingitems {

bool IsCodeLine(const std::string& line)
{
    if (line.size() < 9)
        return false;
    for (size_t i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return false;
    return line[8] == ' ' || line[8] == '=';
}

size_t CodeLines(const std::vector<std::string>& lines)
{
    size_t n = 0;
    while (n < lines.size() && IsCodeLine(lines[n]))
        ++n;
    return n;
}

bool IsDataLine(const std::string& line)
{
    if (!IsCodeLine(line))
        return false;
    for (size_t i = 8; i + 3 <= line.size(); ++i) {
        const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
        const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(line[i + 1])));
        if (d == 'D' && (s == 'C' || s == 'S') && line[i + 2] == '.')
            return true;
    }
    return false;
}

bool HasItemMenu(const std::vector<std::string>& lines, size_t index)
{
    // The CodeLines bound comes before the access, so an index past the end never reaches
    // lines[index].
    return index >= 1 && index < CodeLines(lines) && IsDataLine(lines[index]);
}

uint32_t LineAddress(const std::string& line) { return memview::BoxValue(line.substr(0, 8)); }

uint32_t ItemSize(const std::vector<std::string>& lines, size_t index)
{
    const size_t end = CodeLines(lines);
    if (index >= end)
        return 0;
    const uint32_t start = LineAddress(lines[index]);
    for (size_t i = index + 1; i < end; ++i) {
        const uint32_t a = LineAddress(lines[i]);
        // Lines that repeat the address are passed over: 1000, 1000, 1006 gives 6.
        if (a > start)
            return a - start;
    }
    return 0;
}

std::string ItemLabel(const std::string& line)
{
    // substr throws when the start lies past the end, so short lines leave here.
    if (line.size() <= SOURCE_COLUMN)
        return std::string();
    const std::string source = line.substr(SOURCE_COLUMN);
    const size_t space = source.find(' ');
    // A blank right at the column means no label; text without any blank also yields none.
    if (space == std::string::npos || space == 0)
        return std::string();
    return source.substr(0, space);
}

std::vector<RowSpan> ItemRows(uint32_t address, uint32_t size, int rowsShown)
{
    std::vector<RowSpan> rows;
    // The sum is 64-bit so that a huge size cannot wrap. Address 0x100C with size 8 gives 12 and
    // 20: row 0 columns 12 to 15, row 1 columns 0 to 3.
    const uint64_t first = address % 16, last = first + size;  // bytes [first, last)
    for (int r = 0; r < rowsShown && static_cast<uint64_t>(r) * 16 < last; ++r) {
        const uint64_t from = std::max<uint64_t>(first, static_cast<uint64_t>(r) * 16);
        const uint64_t to = std::min<uint64_t>(last, static_cast<uint64_t>(r + 1) * 16);
        // Size 0 leaves from equal to to, so no span is added.
        if (from < to)
            rows.push_back(RowSpan{r, static_cast<int>(from % 16), static_cast<int>((to - 1) % 16)});
    }
    return rows;
}

}  // namespace listingitems
