// Following the program counter in the listing pane.
#include "ListingSearch.h"

#include "HexBox.h"

ListingLine MakeListingLine(const std::string& text)
{
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return {key, ReadBoxNumber(text.substr(0, 8), 8, false)};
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
    while (n < count - 1 && lines[n].key < p.key)
        ++n;
    while (n + 1 < count && lines[n + 1].key == p.key)
        ++n;
    return n;
}
