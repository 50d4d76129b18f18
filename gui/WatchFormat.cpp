/*
 * Turns typed address text and a format index into the display text for the value in a memory
 * buffer. WatchValue drives it: WatchAddress parses and range-checks the address, then the bytes
 * are read and rendered as a number, bits, a character or a quoted string. Failures come back as
 * message text in place of a value, and no state is kept between calls.
 */
#include "WatchFormat.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "UTILS.h"

namespace watchformat {

// The position is the format number, and WatchValue's group starts 0, 6 and 11 depend on this
// order.
const char* const FORMAT_NAMES[FORMATS] = {
    "8-bit uint",  "8-bit sint",  "8-bit hex",   "8-bit bin",   "8-bit char", "",
    "16-bit uint", "16-bit sint", "16-bit hex",  "16-bit bin",  "",
    "32-bit uint", "32-bit sint", "32-bit hex",  "32-bit bin",  "",           "string",
};

const char* const NO_ADDRESS = "ERROR: This Address does NOT exist!";
const char* const NO_FORMAT = "Not Format has been chosen";

// Reads hex with or without a prefix, stopping at the first non-hex character, so "12zz" gives
// 0x12 and text without digits gives 0. *address is written only on success.
bool WatchAddress(const std::string& text, uint32_t* address)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0)
        i += 2;
    uint64_t value = 0;
    for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        // Testing after each digit also keeps the 64-bit accumulator from overflowing on long
        // input.
        if (value > 0xFFFFFFFFu)
            return false;  // wider than 32 bits: never taken as a wrapped address
    }
    uint32_t a = static_cast<uint32_t>(value);
    if (negative)
        a = 0u - a;
    if (a >= MEMSIZE)
        return false;
    *address = a;
    return true;
}

// Bits run from high to low with a space after each group of four, the last included: 5 at size 8
// gives "0000 0101 ".
std::string ToBin(unsigned int val, int size)
{
    // A value has no bits beyond its own width: a larger size shows them all.
    const int width = static_cast<int>(sizeof val * CHAR_BIT);
    std::string bits;
    for (int i = std::max(0, std::min(size, width)) - 1; i >= 0; --i) {
        bits += ((val >> i) & 1u) ? '1' : '0';
        if (i % 4 == 0)
            bits += ' ';
    }
    return bits;
}

// Quotes runs of text and names line breaks: AB, CR, C becomes "AB",CR,"C".
std::string StrWatchFormat(const std::string& str)
{
    std::string out;
    bool open = false;
    for (char c : str) {
        if (c == '\r' || c == '\n') {
            if (open) {
                out += "\",";
                open = false;
            }
            out += c == '\r' ? "CR," : "LF,";
        } else {
            if (!open) {
                out += '"';
                open = true;
            }
            out += c;
        }
    }
    // If no quote is open, the output ends in a comma, which is dropped.
    if (open)
        out += '"';
    else if (!out.empty())
        out.pop_back();
    return out;
}

std::string WatchValue(const unsigned char* mem, const std::string& addressText, int format)
{
    uint32_t a = 0;
    if (!WatchAddress(addressText, &a))
        return NO_ADDRESS;
    if (format < 0 || format >= FORMATS || FORMAT_NAMES[format][0] == '\0')
        return NO_FORMAT;
    if (!mem)
        return NO_ADDRESS;  // no memory yet
    if (format == STRING_FORMAT) {
        std::string s;
        for (uint32_t p = a; p < MEMSIZE && s.size() < STRING_MAX && mem[p] != 0; ++p)
            s += static_cast<char>(mem[p]);
        return StrWatchFormat(s);
    }
    // Each size's group of items: uint, sint, hex, bin (and char for bytes).
    const int groupStart = format < 6 ? 0 : (format < 11 ? 6 : 11);
    const int bytes = format < 6 ? 1 : (format < 11 ? 2 : 4);
    // The sum is widened to 64 bits so it cannot wrap.
    if (static_cast<uint64_t>(a) + bytes > MEMSIZE)
        return NO_ADDRESS;  // the value's later bytes lie beyond the memory
    uint32_t v = 0;
    // The lowest address holds the most significant byte: 12 34 reads as 0x1234.
    for (int k = 0; k < bytes; ++k)
        v = (v << 8) | mem[a + k];
    const int bits = bytes * 8;
    char text[32];
    switch (format - groupStart) {
    case 0:
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(v));
        return text;
    case 1: {
        // Two's complement by hand: byte 0xFE gives 254 - 256 = -2. The 64-bit shift is needed
        // because bits can be 32.
        const int64_t s = (v & (1u << (bits - 1))) ? static_cast<int64_t>(v) - (int64_t(1) << bits) : v;
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(s));
        return text;
    }
    case 2:
        std::snprintf(text, sizeof text, "$%0*X", bytes * 2, static_cast<unsigned>(v));
        return text;
    case 3:
        return "b " + ToBin(v, bits);
    default:
        return v == 0 ? std::string() : std::string(1, static_cast<char>(v));
    }
}

}  // namespace watchformat
