// Following the program counter in the listing pane.
#include "ListingSearch.h"

#include <algorithm>
#include <cctype>

#include "HexBox.h"

ListingLine MakeListingLine(const std::string& text)
{
    uint64_t key = 0;
    bool address = text.size() >= 8;
    for (size_t i = 0; i < 8; ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
        key = key << 8 | c;
        address = address && std::isxdigit(c);
    }
    return {key, ReadBoxNumber(text.substr(0, 8), 8, false), address};
}

int FindListingLine(const std::vector<ListingLine>& lines, int selected, const std::string& pc)
{
    const int count = static_cast<int>(lines.size());
    if (count == 0)
        return -1;
    const ListingLine p = MakeListingLine(pc);
    int n = selected >= 0 && selected < count ? selected : 0;
    // On the line of the address already: step back so that it is found again.
    if (lines[n].value == p.value && n > 0)
        --n;
    while (p.key < lines[n].key && n > 0)
        n = n > 30 ? n - 30 : 0;
    // Forward at least once, which keeps the search off line 0 and the start
    // address written over its first eight characters.
    if (n < count - 1)
        ++n;
    // The first line with an address that does not sort before the
    // program counter; without one, the first line after the code that does
    // not (a summary line), or the last.
    int m = n, lastAddress = -1;
    while (m < count && (!lines[m].address || lines[m].key < p.key)) {
        if (lines[m].address)
            lastAddress = m;
        ++m;
    }
    if (m == count) {
        n = std::max(n, std::min(lastAddress + 1, count - 1));
        while (n < count - 1 && lines[n].key < p.key)
            ++n;
    } else {
        n = m;
    }
    // The last of the lines that carry the address, over messages between them.
    for (int next = n + 1; next < count && (!lines[next].address || lines[next].key == p.key); ++next)
        if (lines[next].address)
            n = next;
    return n;
}
