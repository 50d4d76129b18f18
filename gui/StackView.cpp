/*
 * Formats memory as fixed-width hex lines, starting one long word below the aligned stack pointer,
 * and computes where its byte stands in the joined text.
 */
#include "StackView.h"

#include "MemView.h"

namespace stackview {

std::string StackLine(const unsigned char* mem, uint32_t a)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string line = memview::Hex8(a) + ":";
    for (int k = 0; k < 4; ++k) {
        unsigned char b = 0;
        line += ' ';
        if (memview::ByteAt(mem, static_cast<uint64_t>(a) + k, &b)) {
            line += HEX[b >> 4];
            line += HEX[b & 0x0F];
        } else {
            line += "xx";
        }
    }
    return line + '\n';
}

Lines StackLines(const unsigned char* mem, uint32_t sp, int count)
{
    Lines out{{}, -1};
    const uint32_t aligned = sp & ~3u;
    // At address 0 there is no long word below, and subtracting would wrap around.
    const uint32_t top = aligned != 0 ? aligned - 4 : 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t a = top + 4u * static_cast<uint32_t>(i);
        out.lines.push_back(Line{StackLine(mem, a), a >= 0x1000000u});
    }
    const long line = aligned != 0 ? 1 : 0;
    // Ten characters (address, colon, space) precede the first byte: sp 0x1002 gives 22 + 10 + 6 =
    // 38.
    if (line < count)
        out.highlight = line * LINE_CHARS + 10 + 3 * static_cast<long>(sp - aligned);
    return out;
}

}  // namespace stackview
