// The listing pane's data items: which lines are code lines and data
// definitions, and how many bytes an item spans; no widgets.
#ifndef GUI_LISTINGITEMS_H
#define GUI_LISTINGITEMS_H

#include <cstdint>
#include <string>
#include <vector>

namespace listingitems {

constexpr size_t SOURCE_COLUMN = 40;  // a label starts here

// A line of the listing's code part: eight hexadecimal digits, then a blank
// or "=" (the summary and symbol table after it are not).
bool IsCodeLine(const std::string& line);
// The number of lines from the start that form the code part.
size_t CodeLines(const std::vector<std::string>& lines);
// A code line holding "DC." or "DS." (any case) from column 8 on.
bool IsDataLine(const std::string& line);
// Whether line `index` offers the data item menu (line 0 carries the start address).
bool HasItemMenu(const std::vector<std::string>& lines, size_t index);
// The line's address: its first eight characters read as hexadecimal.
uint32_t LineAddress(const std::string& line);
// Bytes of the item on line `index`: up to the first later code line with a
// greater address; 0 when no later code line has one.
uint32_t ItemSize(const std::vector<std::string>& lines, size_t index);
// The label at the source column, or "" when the line has none.
std::string ItemLabel(const std::string& line);

// Where an item's bytes lie in a dump whose first row holds its first byte:
// for each dump row touched, the first and last byte column.
struct RowSpan {
    int row, first, last;
};
std::vector<RowSpan> ItemRows(uint32_t address, uint32_t size, int rowsShown);

}  // namespace listingitems

#endif
