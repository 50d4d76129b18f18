// Lines longer than the 255 characters a line holds, and sources whose
// lines expand many times over: a cut that takes only blanks or comment
// costs nothing, a cut that takes code is one error and nothing of the line
// is used, and the bound on assembled lines follows the number of source
// lines, not their length.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "asm_files.h"

namespace {

const char* const TOO_LONG = "ERROR: Line too long (more than 255 characters)\n";

AsmOptions quiet() {
    AsmOptions o;
    o.war = false;
    return o;
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; i++)
        s += piece;
    return s;
}

std::string codeAt1000(const Assembly& a) {
    return writtenHex(loadSRecords(a.srec), 0x1000);
}

struct LongLine {
    const char* what;
    std::string line;   // line 2 of the program, between ORG and the tail
    std::string tail;   // the lines after it
    bool lost;          // the cut takes code: one error on line 2, the line gives nothing
    std::string code;   // the bytes at $1000
};

// Only what the line engine keeps as code counts: trailing blanks, a ";"
// comment, and the text after the operand field (or after an operation that
// takes no operands) may be cut; operand text may not.
TEST(LongLines, OnlyACutThatTakesCodeIsAnError) {
    const std::string letters = repeated("abcdefghij", 34);   // 340 characters
    const std::string dc400 = "\tDC.B\t1" + repeated(",2", 200);
    const LongLine cases[] = {
        {"NOP and 300 blanks", "\tNOP" + std::string(300, ' '), "", false, "4E71"},
        {"NOP and 300 tabs", "\tNOP" + std::string(300, '\t'), "", false, "4E71"},
        {"label, NOP and 300 blanks", "START\tNOP" + std::string(300, ' '), "\tBRA\tSTART\n", false, "4E7160FC"},
        {"NOP, 252 blanks and a ; comment", "\tNOP" + std::string(252, ' ') + "; c", "", false, "4E71"},
        {"MOVE and a long comment without ;", "\tMOVE.L\tD0,D1\t" + letters, "", false, "2200"},
        {"NOP and a long comment without ;", "\tNOP\t" + letters, "", false, "4E71"},
        {"DC.B of 400 characters", dc400, "", true, ""},
        {"operand after blanks past the cut", "\tMOVE.L" + std::string(260, ' ') + "D0,D1", "", true, ""},
        {"value after a comma and blanks past the cut", "\tDC.B\t1," + std::string(260, ' ') + "2", "", true, ""},
        {"instruction past the cut", std::string(260, ' ') + "NOP", "", true, ""},
        {"THEN of an IF past the cut", "\tIF\tD0 <EQ> #1" + std::string(260, ' ') + "THEN", "\tNOP\n", true, "4E71"},
    };
    for (const LongLine& c : cases) {
        const Assembly a = assembleText("\tORG\t$1000\n" + c.line + "\n" + c.tail + "\tEND\t$1000\n", quiet());
        std::vector<std::pair<int, std::string>> expected;
        if (c.lost)
            expected.emplace_back(2, TOO_LONG);
        EXPECT_EQ(a.messages, expected) << c.what;
        EXPECT_EQ(codeAt1000(a), c.code) << c.what;
    }
}

// A continuation line of a macro call is judged like any other line: a cut
// that takes only its comment or blanks costs nothing; one that takes an
// argument is one error, and the call is not expanded with what was kept.
TEST(LongLines, ContinuationLineOfAMacroCall) {
    const std::string letters = repeated("abcdefghij", 30);   // 300 characters
    const std::string show = "\tORG\t$1000\nSHOW\tMACRO\n\tDC.W\t\\1,\\2\n\tENDM\n";
    const struct {
        const char* what;
        std::string continued;   // line 6, after "\tSHOW\t8,"
        bool lost;
    } cases[] = {
        {"comment cut", "&\t5\t" + letters, false},
        {"blanks cut", "&\t5" + std::string(300, ' '), false},
        {"argument cut", "&\t" + letters, true},
        {"third argument cut", "&\t5," + std::string(260, ' ') + "6", true},
    };
    for (const auto& c : cases) {
        const Assembly a = assembleText(show + "\tSHOW\t8,\n" + c.continued + "\n\tEND\t$1000\n", quiet());
        std::vector<std::pair<int, std::string>> expected;
        if (c.lost)
            expected.emplace_back(6, TOO_LONG);
        EXPECT_EQ(a.messages, expected) << c.what;
        EXPECT_EQ(a.errors, c.lost ? 1 : 0) << c.what;
        EXPECT_EQ(codeAt1000(a), c.lost ? "" : "00080005") << c.what;

        // The same call inside a macro body: the line is judged where the
        // body is defined, and a line that lost code is not used by the call.
        const Assembly inBody = assembleText(
            show + "W\tMACRO\n\tSHOW\t8,\n" + c.continued + "\n\tENDM\n\tW\n\tEND\t$1000\n", quiet());
        if (c.lost) {
            ASSERT_FALSE(inBody.messages.empty()) << c.what;
            EXPECT_EQ(inBody.messages[0], std::make_pair(7, std::string(TOO_LONG))) << c.what;
        } else {
            EXPECT_TRUE(inBody.messages.empty()) << c.what << ": " << inBody.messages[0].second;
        }
        EXPECT_EQ(codeAt1000(inBody), c.lost ? "" : "00080005") << c.what << ", in a body";
    }
}

// Two hundred thousand short lines that assemble to two million: the bound
// on assembled lines grows with the source's lines, and so does the bound on
// macro calls, so that neither depends on how long the lines are written;
// the listing's bound grows with the lines too, so that the expansions can
// be listed.
TEST(LineBound, ShortLinesThatExpandManyTimesAssemble) {
    const struct {
        const char* what;
        int bodyLines;
        int calls;
        int nops;
        bool listed;   // listing on, expansions listed
    } cases[] = {
        {"a 21-line macro called 90,000 times", 21, 90000, 109975, false},
        {"a 1-line macro called 150,000 times", 1, 150000, 0, false},
        {"the 21-line macro's expansions listed", 21, 90000, 109975, true},
    };
    for (const auto& c : cases) {
        const std::string text = "\tORG\t$1000\nM\tMACRO\n" + repeated("\tNOP\n", c.bodyLines) + "\tENDM\n" +
                                 repeated("\tM\n", c.calls) + repeated("\tNOP\n", c.nops) + "\tEND\t$1000\n";
        AsmOptions options = quiet();
        options.list = c.listed;
        options.mex = c.listed;
        const Assembly a = assembleText(text, options);
        EXPECT_TRUE(a.messages.empty()) << c.what << ": " << a.messages.front().first << " "
                                        << a.messages.front().second;
        if (c.listed) {
            // Every line is listed, the END line last: a call lists itself,
            // its body and its ENDM.
            const int listed = 3 + c.bodyLines + c.calls * (c.bodyLines + 2) + c.nops + 1;
            const size_t end = a.listing.rfind("END     $1000\n");
            ASSERT_NE(end, std::string::npos) << c.what;
            const size_t lineStart = a.listing.rfind('\n', end) + 1;
            std::istringstream fields(a.listing.substr(lineStart, end - lineStart));
            std::string location;
            int number = 0;
            fields >> location >> number;
            EXPECT_EQ(number, listed) << c.what;
            EXPECT_NE(a.listing.find("No errors detected", end), std::string::npos) << c.what;
        }
        ASSERT_FALSE(a.srec.empty()) << c.what;
        const SRecordImage image = loadSRecords(a.srec);
        const uint32_t end = 0x1000 + 2 * static_cast<uint32_t>(c.bodyLines * c.calls + c.nops);
        EXPECT_EQ(image.memory[end - 2], 0x4E) << c.what;
        EXPECT_EQ(image.memory[end - 1], 0x71) << c.what;
        EXPECT_FALSE(image.written[end]) << c.what;
    }
}

}  // namespace
