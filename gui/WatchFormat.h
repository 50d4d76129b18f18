// The value texts of the watches pane, computed from the simulated memory;
// no widgets. Nothing outside the 16 MiB block is read.
#ifndef GUI_WATCHFORMAT_H
#define GUI_WATCHFORMAT_H

#include <cstdint>
#include <string>

namespace watchformat {

// The format items of a row's choice, in choice order; "" marks a separator.
constexpr int FORMATS = 17;
extern const char* const FORMAT_NAMES[FORMATS];
constexpr int STRING_FORMAT = 16;
constexpr size_t STRING_MAX = 255;  // bytes a string watch shows at most

extern const char* const NO_ADDRESS;  // "ERROR: This Address does NOT exist!"
extern const char* const NO_FORMAT;   // "Not Format has been chosen"

// The address a box text names: blanks, a sign and "0x" allowed before the
// hexadecimal digits, which end at the first other character (none is 0). False
// when it names no address of the memory: more than 32 bits, or above 0xFFFFFF.
bool WatchAddress(const std::string& text, uint32_t* address);

// The binary digits of the low `size` bits (at most all 32), a blank after every group of four.
std::string ToBin(unsigned int val, int size);
// A string's display: runs of text quoted, CR and LF named, all separated by commas.
std::string StrWatchFormat(const std::string& str);

// A row's value text for the box text and the chosen format (-1 for none).
std::string WatchValue(const unsigned char* mem, const std::string& addressText, int format);

}  // namespace watchformat

#endif
