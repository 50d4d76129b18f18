// The number writers of the listing and S-record files, checked against the
// C library's own conversions over the values where digits run out or signs
// turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "TEXTOUT.h"

namespace {

// Compares the hex and decimal writers with snprintf. The writers put characters into a caller's
// buffer and return a length without relying on a terminating null, so the helpers here build
// strings from buffer and length.
std::string hexText(uint32_t value, int digits) {
    char out[16];
    return std::string(out, putHex(out, value, digits));
}

std::string decimalText(int value, int width) {
    char out[32];
    return std::string(out, putDecimal(out, value, width));
}

const uint32_t hexValues[] = {0, 1, 9, 0xA, 0xF, 0x10, 0xFF, 0x100, 0xFFFF, 0x10000, 0xABCDEF, 0x7FFFFFFF,
                              0x80000000u, 0xFFFFFFFFu};

TEST(TextOut, HexMatchesThePrintfConversions) {
    for (uint32_t v : hexValues) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%08X", v);
        EXPECT_EQ(hexText(v, 8), expected) << v;
        // The value is masked because %04X sets only a minimum width, while putHex cuts to the
        // digits asked for.
        std::snprintf(expected, sizeof expected, "%04X", v & 0xFFFF);
        EXPECT_EQ(hexText(v, 4), expected) << v;
        std::snprintf(expected, sizeof expected, "%02X", v & 0xFF);
        EXPECT_EQ(hexText(v, 2), expected) << v;
        std::snprintf(expected, sizeof expected, "%X", v);
        EXPECT_EQ(hexText(v, hexLength(v)), expected) << v;
    }
}

TEST(TextOut, HexKeepsOnlyTheLowDigits) {
    EXPECT_EQ(hexText(0x12345, 4), "2345");
}

TEST(TextOut, DecimalMatchesThePrintfConversion) {
    // The smallest int is written as a difference because 2147483648 does not fit an int literal.
    const int values[] = {0, 1, 9, 10, 99999, 100000, 999999, 1000000, 123456789, 2147483647, -1, -99999,
                          -100000, -2147483647 - 1};
    for (int v : values)
        for (int width : {0, 6, 12}) {
            char expected[32];
            // The width is a minimum: -100000 has seven characters and is written whole at width
            // 6.
            std::snprintf(expected, sizeof expected, "%*d", width, v);
            EXPECT_EQ(decimalText(v, width), expected) << v << " in " << width;
        }
}

}  // namespace
