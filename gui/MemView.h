// What the memory and stack panes show of the simulated memory and how their
// keys, clicks and scroll moves map onto it; no widgets. Each byte's address
// is checked on its own, so no view reads or writes outside the block, and a
// missing block (before the first load, after teardown) reads as nothing.
#ifndef GUI_MEMVIEW_H
#define GUI_MEMVIEW_H

#include <cstdint>
#include <string>

namespace memview {

constexpr int ROW_CHARS = 75;    // one dump row, newline included
constexpr int TEXT_COLUMN = 58;  // first text character of a row
constexpr int FIRST_DIGIT = 2;   // the address box's editable digits are 2 to 6
constexpr int LAST_DIGIT = 6;
// The last first row that scrolling down reaches: the thumb's last position
// shows it, and its rows reach the end of the memory.
constexpr uint32_t LINE_DOWN_STOP = 0xFFFFB0;
constexpr int THUMB_LAST = 32766;  // the scroll bar's last thumb position

// The byte at addr, when the block exists and holds that address.
bool ByteAt(const unsigned char* mem, uint64_t addr, unsigned char* byte);

// A box text read as hexadecimal from its start: at most eight digits, up to
// the first other character; 0 without a leading digit.
uint32_t BoxValue(const std::string& text);
// Eight upper-case hexadecimal digits.
std::string Hex8(uint32_t value);

// One dump row for the address, ROW_CHARS long; bytes outside the block show "xx".
std::string DumpRow(const unsigned char* mem, uint32_t addr);
// `rows` rows from addr on, 16 bytes apart (32-bit arithmetic).
std::string DumpText(const unsigned char* mem, uint32_t addr, int rows);

// The keys that the address box and the dump know.
enum Key { KEY_OTHER, KEY_LEFT, KEY_RIGHT, KEY_BACK, KEY_DELETE, KEY_TYPED };

// The address box: its eight digits and the one selected digit.
struct AddressBox {
    std::string text;  // always eight upper-case digits
    int digit;         // FIRST_DIGIT to LAST_DIGIT
};
// A box as a control holds it: the text made into eight digits of its value,
// the selection start brought to an editable digit.
AddressBox MakeBox(const std::string& text, long selectionStart);
// One key on the box; `ch` is the typed character for KEY_TYPED. True when
// the text changed (the dump then follows it).
bool BoxKey(AddressBox& box, Key key, int ch);
// The digit a click on character column `col` (0 to 7 and beyond) selects.
int BoxClickDigit(long col);

// The dump position a click on (row, col) selects, with `rows` rows shown.
long DumpClick(long row, long col, int rows);

// What a key typed at dump position p does.
struct DumpEdit {
    bool wrote;  // a byte of the block changed
    long next;   // the caret's position afterwards (p when nothing happened)
};
// `ch` is the typed character code, -1 for none; base is the first row's address.
DumpEdit DumpKey(unsigned char* mem, uint32_t base, long p, int ch);

// The scroll moves of the address; each is the new first-row address. Up
// stops at 0; down stops at LINE_DOWN_STOP and leaves an address already past it.
uint32_t LineUp(uint32_t v);
uint32_t LineDown(uint32_t v);
// The thumb's position 0 to THUMB_LAST as an address; others count as the nearer end.
uint32_t ThumbAddress(int position);

}  // namespace memview

#endif
