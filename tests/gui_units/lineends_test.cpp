// The line end of a source file, found from its bytes.
#include <gtest/gtest.h>

#include "EditRules.h"

TEST(LineEnds, MostLinesOfTheFileDecide)
{
    const struct {
        const char* bytes;
        LineEnd want;
    } cases[] = {
        {"* a\n\tNOP\n", LineEnd::LF},
        {"* a\r\n\tNOP\r\n", LineEnd::CRLF},
        {"* a\r\tNOP\r\tEND\r", LineEnd::CR},
        {"* a\r\tNOP\r\tEND", LineEnd::CR},        // last line unended
        {"* a\r\n\tNOP\n\tEND\r\n", LineEnd::CRLF},  // one stray LF
        {"* a\r\tNOP\n\tEND\r", LineEnd::CR},
        {"* a\n\tNOP\r", LineEnd::LF},             // a tie: the first one met
        {"* a\r\tNOP\n", LineEnd::CR},
        {"\r\n\r\n\n", LineEnd::CRLF},             // CR LF is one line end, not a CR and an LF
        {"\r\r\n", LineEnd::CR},
        {"\tNOP", LineEnd::LF},
        {"", LineEnd::LF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineEndOf(c.bytes), c.want) << '"' << c.bytes << '"';
}
