#include "MemView.h"

#include <algorithm>
#include <cstdio>

#include "UTILS.h"

namespace memview {

namespace {

int HexDigitValue(int ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A letter typed with Shift or Caps Lock is the same digit.
bool IsHexKey(int ch) { return HexDigitValue(ch) >= 0; }

const char HEX[] = "0123456789ABCDEF";

}  // namespace

// Leaves *byte untouched on failure; DumpKey needs a true result before it writes to mem[addr].
bool ByteAt(const unsigned char* mem, uint64_t addr, unsigned char* byte)
{
    if (!mem || addr >= MEMSIZE)
        return false;
    *byte = mem[addr];
    return true;
}

uint32_t BoxValue(const std::string& text)
{
    uint32_t value = 0;
    // Eight digits fill 32 bits, so no digit is shifted out; "12G4" gives 0x12.
    for (size_t i = 0; i < text.size() && i < 8; ++i) {
        const int d = HexDigitValue(static_cast<unsigned char>(text[i]));
        if (d < 0)
            break;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return value;
}

std::string Hex8(uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

// Columns 0 to 9 hold the address and ": ", 10 to 57 sixteen groups of two digits and a space, 58
// to 73 the characters, 74 the newline.
std::string DumpRow(const unsigned char* mem, uint32_t addr)
{
    std::string row = Hex8(addr) + ": ";
    std::string chars;
    for (int j = 0; j < 16; ++j) {
        unsigned char b = 0;
        // Added in 64 bits, so a row near 0xFFFFFFFF does not wrap round to address 0.
        if (ByteAt(mem, static_cast<uint64_t>(addr) + j, &b)) {
            row += HEX[b >> 4];
            row += HEX[b & 0x0F];
            chars += (b >= 0x20 && b <= 0x7E) ? static_cast<char>(b) : '-';
        } else {
            row += "xx";
            chars += '-';
        }
        row += ' ';
    }
    return row + chars + '\n';
}

std::string DumpText(const unsigned char* mem, uint32_t addr, int rows)
{
    std::string text;
    for (int k = 0; k < rows; ++k)
        text += DumpRow(mem, addr + 16u * static_cast<uint32_t>(k));
    return text;
}

AddressBox MakeBox(const std::string& text, long selectionStart)
{
    const long digit = std::min<long>(std::max<long>(selectionStart, FIRST_DIGIT), LAST_DIGIT);
    return AddressBox{Hex8(BoxValue(text)), static_cast<int>(digit)};
}

bool BoxKey(AddressBox& box, Key key, int ch)
{
    const int p = box.digit;
    switch (key) {
    case KEY_RIGHT:
        if (p < LAST_DIGIT)
            box.digit = p + 1;
        return false;
    case KEY_LEFT:
        if (p > FIRST_DIGIT)
            box.digit = p - 1;
        return false;
    // Backspace clears the digit before the selected one, Delete the selected one: from 00123456
    // at digit 4 they give 00103456 and 00120456, both ending on digit 3.
    case KEY_BACK:
        if (p == FIRST_DIGIT) {
            box.text[p] = '0';
        } else {
            box.text[p - 1] = '0';
            box.digit = p - 1;
        }
        return true;
    case KEY_DELETE:
        box.text[p] = '0';
        if (p > FIRST_DIGIT)
            box.digit = p - 1;
        return true;
    case KEY_TYPED:
        if (!IsHexKey(ch))
            return false;
        box.text[p] = HEX[HexDigitValue(ch)];
        box.digit = std::min(p + 1, LAST_DIGIT);
        return true;
    case KEY_OTHER:
        break;
    }
    return false;
}

int BoxClickDigit(long col)
{
    return static_cast<int>(std::min<long>(std::max<long>(col, FIRST_DIGIT), LAST_DIGIT));
}

long DumpClick(long row, long col, int rows)
{
    row = std::max(0L, std::min(row, static_cast<long>(rows) - 1));
    if (col > 73)
        col = 73;
    if (col <= 9)
        col = 10;
    if (col <= 57 && col % 3 == 0)
        col -= 1;  // a separator: the low digit of the byte to its left
    return row * ROW_CHARS + col;
}

DumpEdit DumpKey(unsigned char* mem, uint32_t base, long p, int ch)
{
    const DumpEdit nothing{false, p};
    if (p < 0)
        return nothing;
    const long row = p / ROW_CHARS;
    const long col = p % ROW_CHARS;
    const uint32_t rowAddr = base + 16u * static_cast<uint32_t>(row);
    if (col >= 10 && col <= 56 && IsHexKey(ch)) {
        // Column 13 is the high digit of byte 1 and 14 its low digit; the separator at 15 also
        // counts as that low digit.
        const long j = (col - 10) / 3;
        const bool high = (col - 10) % 3 == 0;
        const uint64_t addr = static_cast<uint64_t>(rowAddr) + j;
        unsigned char b = 0;
        if (!ByteAt(mem, addr, &b))
            return nothing;
        const unsigned d = static_cast<unsigned>(HexDigitValue(ch));
        mem[addr] = static_cast<unsigned char>(high ? ((b & 0x0F) | (d << 4)) : ((b & 0xF0) | d));
        long next = p + 1;
        const long nextCol = next % ROW_CHARS;
        // Steps over the separator; after column 56 the caret lands on 58, the first text
        // character.
        if (nextCol <= 57 && nextCol % 3 == 0)
            ++next;
        return DumpEdit{true, next};
    }
    if (col >= TEXT_COLUMN && col <= 73 && ch >= 0x20 && ch <= 0x7F) {
        const uint64_t addr = static_cast<uint64_t>(rowAddr) + (col - TEXT_COLUMN);
        unsigned char b = 0;
        if (!ByteAt(mem, addr, &b))
            return nothing;
        mem[addr] = static_cast<unsigned char>(ch);
        // 73 + 60 = 75 + 58, the next row's first text character; after the last row the caller
        // must limit it.
        return DumpEdit{true, col == 73 ? p + 60 : p + 1};
    }
    if (col <= 9 && IsHexKey(ch))
        return DumpEdit{false, row * ROW_CHARS + 10};  // onto the row's first digit
    return nothing;
}

uint32_t LineUp(uint32_t v) { return v >= 16 ? v - 16 : 0; }

// 0xFFFFA8 goes to 0xFFFFB0, not 0xFFFFB8.
uint32_t LineDown(uint32_t v) { return v < LINE_DOWN_STOP ? std::min(v + 16, LINE_DOWN_STOP) : v; }

uint32_t ThumbAddress(int position)
{
    const int p = std::min(std::max(position, 0), THUMB_LAST);
    // Truncating before the multiplication keeps the address a multiple of 16: position 1 gives
    // 0x200, and 32766 gives 1048571 * 16, which is LINE_DOWN_STOP.
    return static_cast<uint32_t>(p * 32.00180974761193) * 16u;
}

}  // namespace memview
