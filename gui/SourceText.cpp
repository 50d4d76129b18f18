// Latin-1 to UTF-8 in one pass, without the wide string that a general
// conversion would build (four bytes a character for a whole file).
#include "SourceText.h"

std::string Latin1ToUtf8(const std::string& bytes)
{
    size_t high = 0;
    for (const char c : bytes)
        high += static_cast<unsigned char>(c) >> 7;
    std::string text;
    text.reserve(bytes.size() + high);
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | b >> 6);
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}
