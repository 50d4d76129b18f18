#include "ListingItems.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "HexBox.h"

namespace listingitems {

namespace {
constexpr size_t CODE_COLUMN = 10;  // the code field starts after the address and two characters
constexpr size_t CODE_END = 32;     // and ends before the line number
}  // namespace

std::vector<std::string> ReadListingFile(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsCodeLine(const std::string& line)
{
    if (line.size() < 9)
        return false;
    for (size_t i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return false;
    return line[8] == ' ' || line[8] == '=';
}

bool IsContinuationLine(const std::string& line)
{
    return line.size() > CODE_COLUMN && line.compare(0, CODE_COLUMN, std::string(CODE_COLUMN, ' ')) == 0;
}

size_t CodeLines(const std::vector<std::string>& lines)
{
    size_t n = 0;
    while (n < lines.size() && !lines[n].empty())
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

uint32_t LineAddress(const std::string& line) { return ReadBoxNumber(line.substr(0, 8), 8, false); }

namespace {

// Adds the bytes of the code units in the line's code field; false when the
// field ends in "..." (more code than it shows).
bool AddCodeUnits(const std::string& line, long& bytes)
{
    if (line.size() <= CODE_COLUMN)
        return true;
    const std::string field = line.substr(CODE_COLUMN, CODE_END - CODE_COLUMN);
    size_t i = 0;
    while (i < field.size()) {
        if (field[i] == ' ') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < field.size() && field[j] != ' ')
            ++j;
        const std::string unit = field.substr(i, j - i);
        if (unit.find("...") != std::string::npos)
            return false;
        const bool hex = std::all_of(unit.begin(), unit.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        // Bytes, words and longs; an EQU value or a condition's result is no code.
        if (hex && (unit.size() == 2 || unit.size() == 4 || unit.size() == 8))
            bytes += static_cast<long>(unit.size() / 2);
        i = j;
    }
    return true;
}

// ListedBytes of code line `index` among the first `end` lines.
long ListedBytesBefore(const std::vector<std::string>& lines, size_t index, size_t end)
{
    long bytes = 0;
    if (!AddCodeUnits(lines[index], bytes))
        return -1;
    for (size_t i = index + 1; i < end && IsContinuationLine(lines[i]); ++i)
        if (!AddCodeUnits(lines[i], bytes))
            return -1;
    return bytes;
}

uint32_t ItemSizeOf(const std::vector<std::string>& lines, size_t index, long listed)
{
    const size_t end = CodeLines(lines);
    if (index >= end)
        return 0;
    const uint32_t start = LineAddress(lines[index]);
    uint32_t gap = 0;
    for (size_t i = index + 1; i < end && gap == 0; ++i) {
        if (!IsCodeLine(lines[i]))
            continue;  // messages and continuation lines carry no address
        const uint32_t a = LineAddress(lines[i]);
        if (a > start)
            gap = a - start;
    }
    // Bytes up to a later ORG belong to no item.
    if (listed > 0 && (gap == 0 || static_cast<uint32_t>(listed) < gap))
        return static_cast<uint32_t>(listed);
    return gap;
}

}  // namespace

long ListedBytes(const std::vector<std::string>& lines, size_t index)
{
    const size_t end = CodeLines(lines);
    if (index >= end || !IsCodeLine(lines[index]))
        return 0;
    return ListedBytesBefore(lines, index, end);
}

std::vector<long> ListedCounts(const std::vector<std::string>& lines)
{
    std::vector<long> counts(lines.size(), 0);
    const size_t end = CodeLines(lines);
    for (size_t i = 0; i < end; ++i)
        if (IsCodeLine(lines[i]))
            counts[i] = ListedBytesBefore(lines, i, end);
    return counts;
}

uint32_t ItemSize(const std::vector<std::string>& lines, size_t index)
{
    return ItemSizeOf(lines, index, ListedBytes(lines, index));
}

uint32_t ItemSize(const std::vector<std::string>& lines, size_t index, const std::vector<long>& listed)
{
    return ItemSizeOf(lines, index, index < listed.size() ? listed[index] : 0);
}

std::string ItemLabel(const std::string& line, bool small)
{
    if (line.size() <= SourceColumn(small))
        return std::string();
    const std::string source = line.substr(SourceColumn(small));
    const size_t space = source.find(' ');
    if (space == std::string::npos || space == 0)
        return std::string();
    return source.substr(0, space);
}

std::string OperandField(const std::string& line, bool small)
{
    if (line.size() <= SourceColumn(small))
        return std::string();
    const std::string source = line.substr(SourceColumn(small));
    if (source[0] == '*' || source[0] == ';')
        return std::string();
    auto blank = [&](size_t i) { return source[i] == ' ' || source[i] == '\t'; };
    size_t i = 0;
    auto skip = [&](bool blanks) {
        while (i < source.size() && blank(i) == blanks)
            ++i;
    };
    skip(false);  // the label, when there is one
    skip(true);
    skip(false);  // the mnemonic
    skip(true);
    size_t j = i;
    bool quoted = false;
    for (; j < source.size(); ++j) {
        if (source[j] == '\'')
            quoted = !quoted;  // a doubled quote inside a text leaves it open
        else if (!quoted && (blank(j) || source[j] == ';'))
            break;
    }
    return source.substr(i, j - i);
}

bool IsTextItem(const std::string& line, bool small)
{
    return OperandField(line, small).find('\'') != std::string::npos;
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
