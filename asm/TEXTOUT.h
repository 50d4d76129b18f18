// Number-to-text writers of the listing and S-record files. They do what the
// printf conversions "%0NX" and "%Nd" do, without the format parsing that
// dominated the cost of writing those files.
#ifndef ASM_TEXTOUT_H
#define ASM_TEXTOUT_H

#include <cstdint>

// Writes value as exactly digits upper-case hex digits (the low ones) at p;
// returns the position after them. Nothing is terminated.
inline char* putHex(char* p, uint32_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; i--) {
        p[i] = hex[value & 0xF];
        value >>= 4;
    }
    return p + digits;
}

// The number of hex digits "%X" gives value (at least one).
inline int hexLength(uint32_t value) {
    int n = 1;
    while (value >>= 4)
        n++;
    return n;
}

// Writes value in decimal at p, right-aligned with blanks to width columns
// like "%*d"; returns the position after it. Nothing is terminated.
inline char* putDecimal(char* p, int value, int width) {
    char digits[12];
    int n = 0;
    // Through unsigned, so that the lowest int is negated safely.
    uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0)
        digits[n++] = '-';
    for (int pad = width - n; pad > 0; pad--)
        *p++ = ' ';
    while (n > 0)
        *p++ = digits[--n];
    return p;
}

#endif
