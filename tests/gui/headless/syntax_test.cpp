// The colouring of one source line: tokens, structured statements,
// conditions, directives and the element of every column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GLOBALS.h"
#include "SynTokenize.h"
#include "../syntax_cases.h"

namespace {

// The element letters of a line's columns, as SynLineSpans leaves them.
std::string Columns(const std::string& line)
{
    // Columns that no span covers keep their dot, so a gap between tokens shows up in the result
    // as well as the letters do.
    std::string got(line.size(), '.');
    for (const SynSpan& span : SynLineSpans(line)) {
        EXPECT_LE(span.start, span.end);
        EXPECT_LE(span.end, line.size()) << line;
        // The second bound is needed because EXPECT_LE only records a failure and goes on: a span
        // that ends past the line must fail the test without writing outside the string.
        for (size_t i = span.start; i < span.end && i < got.size(); ++i)
            got[i] = SyntaxLetters[span.element];
    }
    return got;
}

std::vector<std::string> Tokens(std::string line)
{
    // The vector starts with a word in it on purpose. SynTokenize has to empty it first, or "left
    // over" would lead every list compared below.
    std::vector<std::string> tokens{"left over"};
    SynTokenize(&tokens, line);
    return tokens;
}

// The tokens of a line split at single blanks (the tests' lines have no others).
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t blank = line.find(' ', from);
        // At the last token `blank` is npos, so the count is huge and substr stops at the end of
        // the line. "D0 <EQ>" gives "D0" with blank at 2, then from becomes 3 and the rest,
        // "<EQ>", is added before the return. Two blanks in a row would yield an empty token.
        out.push_back(line.substr(from, blank - from));
        if (blank == std::string::npos)
            return out;
        from = blank + 1;
    }
}

class SyntaxColumns : public ::testing::TestWithParam<SyntaxCase> {
protected:
    // BITflag is a global that the test body sets from its case. Resetting it here also covers a
    // failed case, so the next test starts with bit fields off.
    void TearDown() override { BITflag = false; }
};

}  // namespace

TEST_P(SyntaxColumns, EachColumnHasItsElement)
{
    const SyntaxCase& c = GetParam();
    // A row whose two strings differ in length can match no result, so it stops here and is
    // reported as a bad table row, not as wrong colouring.
    ASSERT_EQ(std::string(c.want).size(), std::string(c.line).size()) << "bad case: " << c.line;
    BITflag = c.bitFields;
    EXPECT_EQ(Columns(c.line), c.want) << "line \"" << c.line << "\"";
}

INSTANTIATE_TEST_SUITE_P(Lines, SyntaxColumns, ::testing::ValuesIn(syntaxCases));

TEST(SynTokenize, SplitsAtBlanksAndKeepsStringsWhole)
{
    typedef std::vector<std::string> V;
    EXPECT_EQ(Tokens("LOOP MOVE.L D0,D1"), (V{"LOOP", "MOVE.L", "D0,D1"}));
    // A line that begins with a blank has an empty first token, so the operation is at index 1
    // whether or not there is a label. The quoted string keeps its blank and ends its token: what
    // follows the closing quote, ",0", is a token of its own.
    EXPECT_EQ(Tokens(" DC.B 'Hi there',0"), (V{"", "DC.B", "'Hi there'", ",0"}));
    EXPECT_EQ(Tokens(" MOVE.B #'A',D0"), (V{"", "MOVE.B", "#", "'A'", ",D0"}));
    EXPECT_EQ(Tokens("\tNOP \t ; x"), (V{"", "NOP", ";", "x"}));
    // A string without a closing quote runs to the end of the line and keeps its opening quote.
    EXPECT_EQ(Tokens(" DC.B 'abc"), (V{"", "DC.B", "'abc"}));
    // A doubled quote is not an escape here: the first one closes a string and the second opens
    // the next.
    EXPECT_EQ(Tokens(" DC.B 'a b''c d'"), (V{"", "DC.B", "'a b'", "'c d'"}));
    EXPECT_EQ(Tokens("'x' y"), (V{"'x'", "y"}));
    // An empty line has no token at all, while a line of blanks has the one empty token of a
    // missing label. Blanks after a word add nothing.
    EXPECT_EQ(Tokens(""), V{});
    EXPECT_EQ(Tokens("   "), V{""});
    EXPECT_EQ(Tokens("LAB   "), V{"LAB"});
}

TEST(StrToUpper, OnlyLettersAToZChange)
{
    // The hex escape ends before the z, which is no hex digit, so the string holds the byte E9
    // followed by a letter. That byte must stay as it is, and the argument itself must not change.
    std::string s = "move.l #$ff,d0 \xe9z";
    EXPECT_EQ(StrToUpper(s), "MOVE.L #$FF,D0 \xe9Z");
    EXPECT_EQ(s, "move.l #$ff,d0 \xe9z");
}

TEST(IsDirective, NamesUpToTheFirstDot)
{
    // The word is cut at its first dot and compared without regard to case: "dc.b" is looked up as
    // DC. ".DC" leaves an empty name, and "DC B" has no dot, so it is compared whole; both are
    // refused.
    const struct {
        const char* word;
        bool want;
    } rows[] = {
        {"DC", true},      {"dc.b", true},   {"DCB.W", true},   {"DS.L", true},    {"END", true},
        {"EQU", true},     {"FAIL", true},   {"INCBIN", true},  {"INCLUDE", true}, {"MACRO", true},
        {"ENDM", true},    {"OFFSET", true}, {"OPT", true},     {"ORG", true},     {"REG", true},
        {"SECTION", true}, {"SET", true},    {"IFC", true},     {"IFNC", true},    {"IFEQ", true},
        {"IFNE", true},    {"IFLT", true},   {"IFLE", true},    {"IFGT", true},    {"IFGE", true},
        {"ENDC", true},    {"MEXIT", true},  {"NARG", true},    {"DCX", false},    {"D", false},
        {"MOVE", false},   {"IF", false},    {"", false},       {".DC", false},    {"DC B", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsDirective(row.word), row.want) << row.word;
}

TEST(CheckRelational, FirstMatchingPatternWins)
{
    // The wanted number is the index just after the condition, not its length: from 1 in "IF D0
    // <xx> #1 THEN" the condition takes tokens 1 to 3 and the result is 4. A match uses at least
    // one token, so 0 is free to mean that there is none.
    const struct {
        const char* tokens;
        int from;
        int want;
    } rows[] = {
        {"D0 <EQ> #1 AND.B D1 <NE> #2", 0, 3},   // "AND.B" is no AND: the plain pattern
        {"D0 <EQ> #1 AND .B D1 <NE> #2", 0, 8},  // pattern 1
        {"D0 <EQ> #1 or .W D1 <NE> #2", 0, 8},   // pattern 2
        {"D0 <EQ> #1 AND D1 <NE> #2", 0, 7},     // pattern 3
        {"D0 <EQ> #1 OR D1 <NE> #2", 0, 7},      // pattern 4
        {"<EQ> AND .L D1 <NE> #2", 0, 6},        // pattern 5
        {"<EQ> OR .L D1 <NE> #2", 0, 6},         // pattern 6
        {"<EQ> and D1 <NE> #2", 0, 5},           // pattern 7
        {"<EQ> OR D1 <NE> #2", 0, 5},            // pattern 8
        {"D0 <EQ> #1 AND <NE>", 0, 5},           // pattern 9
        {"D0 <EQ> #1 OR <NE>", 0, 5},            // pattern 10
        {"<EQ> AND <NE>", 0, 3},                 // pattern 11
        {"<EQ> OR <NE>", 0, 3},                  // pattern 12
        {"IF D0 <xx> #1 THEN", 1, 4},            // the middle of a condition code is not checked
        {"IF D0 <EQ> #1", 1, 4},
        {"<EQ>", 0, 0},  // a condition code alone is no condition
        {"D0 <EQ>", 0, 0},
        {"D0 <EQU> #1", 0, 0},
        {"D0 EQ #1", 0, 0},
        {"D0 <EQ> #1", 3, 0},  // from past the end
    };
    for (const auto& row : rows) {
        std::vector<std::string> tokens = Split(row.tokens);
        EXPECT_EQ(checkRelational(tokens, row.from), row.want) << row.tokens;
    }
}

TEST(CheckForStruct, ResultAndEndOfEveryForm)
{
    // The results read 0 for a complete statement, 1 for a structured keyword with something wrong
    // after it, and 2 for no structured statement. The end is the index after the last token that
    // belongs to it, a wrong word included: in "IF D0 <EQ> #1 THAN" it is 5. A size is taken as a
    // token after a bare THEN, but not after "THEN.L".
    const struct {
        const char* tokens;
        int want;
        int end;  // TokEnd; 99 when it must stay as it was
    } rows[] = {
        {"ELSE", 0, 1},
        {"endi x", 0, 1},
        {"ENDF", 0, 1},
        {"ENDW", 0, 1},
        {"REPEAT", 0, 1},
        {"IF D0 <EQ> #1 THEN", 0, 5},
        {"IF D0 <EQ> #1 THEN .S", 0, 6},
        {"IF D0 <EQ> #1 THEN.L .S", 0, 5},
        {"IF .B D0 <EQ> #1 THEN", 0, 6},
        {"IF.B .B D0 <EQ> #1 THEN", 1, 6},  // a second size is no operand
        {"IF D0 <EQ> #1", 1, 4},
        {"IF D0 <EQ> #1 THAN", 1, 5},
        {"IF <EQ> THEN", 1, 3},
        {"WHILE <T> DO", 0, 3},
        {"WHILE <t> DO .S", 0, 4},
        {"WHILE <T>", 1, 2},
        {"WHILE D0 <NE> #0 DO", 0, 5},
        {"WHILE D0 <NE> #0", 1, 4},
        {"UNTIL D0 <NE> #0 DO", 0, 5},
        {"UNTIL <T> DO", 1, 3},
        {"DBLOOP D7 = #5", 0, 4},
        {"DBLOOP d0 =5 x y", 0, 4},
        {"DBLOOP D8 = #5", 1, 4},
        {"DBLOOP A0 = #5", 1, 4},
        {"DBLOOP D0 == #5", 0, 4},
        {"DBLOOP D0 #5 x", 1, 4},
        {"UNLESS <F>", 0, 2},
        {"UNLESS D0 <EQ> #1 x", 0, 4},
        {"UNLESS <T>", 1, 2},
        {"UNLESS", 1, 1},
        {"FOR D0 = #1 TO #10 DO", 0, 7},
        {"FOR D0 = #1 TO #10 DO .S", 0, 8},
        {"FOR .W D0 = #1 TO #10 DO", 0, 8},
        {"FOR D0 = #10 DOWNTO #1 BY #2 DO.L", 0, 9},
        {"FOR D0 = #1 TO #10 BY #2", 1, 8},
        {"FOR D0 = #1 TO #10 THEN", 1, 7},
        {"FOR D0 #1 TO #10 DO x", 1, 7},
        {"FOR D0 = 1 UPTO 5 DO", 1, 7},
        {"FOR D0 = #1 TO", 1, 5},
        {"MOVE D0,D1", 2, 99},
        {"IFEQ", 2, 99},
        {"FORX", 2, 99},
    };
    for (const auto& row : rows) {
        std::vector<std::string> tokens = Split(row.tokens);
        // No row has anywhere near 99 tokens, so finding 99 afterwards proves that the function
        // left the variable alone.
        int end = 99;
        EXPECT_EQ(CheckForStruct(tokens, 0, end), row.want) << row.tokens;
        EXPECT_EQ(end, row.end) << row.tokens;
    }
}

TEST(CheckForStruct, StartPastTheTokensIsNoStatement)
{
    // Index 2 is one past the last token. The answer is the same as for an ordinary word, and the
    // end keeps the 7 it came with.
    std::vector<std::string> tokens{"", "ELSE"};
    int end = 7;
    EXPECT_EQ(CheckForStruct(tokens, 2, end), 2);
    EXPECT_EQ(end, 7);
}

TEST(IsInstruction, FollowsTheAssemblersTableAndItsBitFieldOption)
{
    BITflag = false;
    EXPECT_TRUE(IsInstruction("MOVE.L"));
    EXPECT_TRUE(IsInstruction("MOVE.X"));   // a bad size is still an instruction
    EXPECT_FALSE(IsInstruction("MOVE.LX"));  // stray characters after the size
    EXPECT_FALSE(IsInstruction("MOVEX"));
    EXPECT_FALSE(IsInstruction("BFTST"));
    BITflag = true;
    EXPECT_TRUE(IsInstruction("BFTST"));
    // The flag outlives this test, so it goes back to off, the state in which the tests above
    // leave it.
    BITflag = false;
    // A word longer than the assembler's names is cut, never overrun.
    EXPECT_FALSE(IsInstruction(std::string(300, 'A')));
}
