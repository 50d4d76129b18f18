// Following the program counter in the listing pane: each listing line is
// known by its first eight characters (its address), kept from the load so
// that a step never reads the list's items back.
#ifndef GUI_LISTINGSEARCH_H
#define GUI_LISTINGSEARCH_H

#include <cstdint>
#include <string>
#include <vector>

struct ListingLine {
    uint64_t key;    // the first eight characters, NUL-padded, packed so that integer order is text order
    uint32_t value;  // those characters read as a hexadecimal number
    bool address;    // they are eight hexadecimal digits: not a message or summary line
};

ListingLine MakeListingLine(const std::string& text);

// The line to select for the program counter box's text `pc`, starting from
// the selected line (-1 for none); -1 for an empty listing. The search steps
// back 30 lines at a time while the address lies before, then forward one
// line at a time, and lands on the last of the lines that carry the address
// (the instruction after its labels and comments), or on the first line
// after it when none does. Lines without an address (the warnings and errors
// written before their line) are stepped over on the way forward.
int FindListingLine(const std::vector<ListingLine>& lines, int selected, const std::string& pc);

#endif
