// The listing pane's data items: which lines are code lines and data
// definitions, and how many bytes an item spans; no widgets.
#ifndef GUI_LISTINGITEMS_H
#define GUI_LISTINGITEMS_H

#include <cstdint>
#include <string>
#include <vector>

namespace listingitems {

constexpr size_t SOURCE_COLUMN = 40;  // a label starts here
constexpr size_t SMALL_CUT = 24;      // columns the small listing drops before it

// Where the source starts: `small` for the small listing's lines.
inline size_t SourceColumn(bool small) { return small ? SOURCE_COLUMN - SMALL_CUT : SOURCE_COLUMN; }

// The lines of a listing file, each without its line end (LF or CR LF);
// none when it cannot be read.
std::vector<std::string> ReadListingFile(const std::string& path);

// A line of the listing's code part: eight hexadecimal digits, then a blank
// or "=" (the summary and symbol table after it are not).
bool IsCodeLine(const std::string& line);
// A line that carries only more of the line above's code: ten blanks first.
bool IsContinuationLine(const std::string& line);
// The number of lines from the start that form the code part: up to the
// empty line before the closing counts. Message lines inside it are no code
// lines but do not end it.
size_t CodeLines(const std::vector<std::string>& lines);
// A code line holding "DC." or "DS." (any case) from column 8 on.
bool IsDataLine(const std::string& line);
// Whether line `index` offers the data item menu (line 0 carries the start address).
bool HasItemMenu(const std::vector<std::string>& lines, size_t index);
// The line's address: its first eight characters read as hexadecimal.
uint32_t LineAddress(const std::string& line);
// Bytes of object code that line `index` lists, its continuation lines
// included; -1 when the listing cuts them short ("...").
long ListedBytes(const std::vector<std::string>& lines, size_t index);
// ListedBytes of every line, in one pass. The small listing shows no code:
// read from the full form, the counts still hold for the small one.
std::vector<long> ListedCounts(const std::vector<std::string>& lines);
// Bytes of the item on line `index`: its listed object code, or up to the
// first later code line with a greater address, whichever is less; without
// listed code (DS) that distance alone, 0 when no later code line has one.
uint32_t ItemSize(const std::vector<std::string>& lines, size_t index);
// The same with the listed code taken from `listed` (ListedCounts of the
// lines' full form), so that it holds for the small form too.
uint32_t ItemSize(const std::vector<std::string>& lines, size_t index, const std::vector<long>& listed);
// The label at the source column, or "" when the line has none.
std::string ItemLabel(const std::string& line, bool small = false);
// The operand field of the line's source: after the label and the mnemonic,
// up to the first blank or ";" outside quotes; "" for a comment line.
std::string OperandField(const std::string& line, bool small = false);
// The item is text: its operand field holds a quote (a comment's does not count).
bool IsTextItem(const std::string& line, bool small = false);

// Where an item's bytes lie in a dump whose first row holds its first byte:
// for each dump row touched, the first and last byte column.
struct RowSpan {
    int row, first, last;
};
std::vector<RowSpan> ItemRows(uint32_t address, uint32_t size, int rowsShown);

}  // namespace listingitems

#endif
