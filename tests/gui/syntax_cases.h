// Source lines and the syntax element expected at each of their columns,
// written by hand. Shared by the headless colouring tests and the tests that
// colour a real page and the options pane's preview.
//
// One letter per column: c comment, d directive, l label, m macro/other,
// o opcode, p operand, s structured, e structure error, t string/text;
// '.' a column that no element covers.
#ifndef TESTS_GUI_SYNTAX_CASES_H
#define TESTS_GUI_SYNTAX_CASES_H

#include <ostream>

struct SyntaxCase {
    const char* line;
    const char* want;
    bool bitFields;  // the assembler knows the bit-field instructions
};

// Test names show the line.
inline void PrintTo(const SyntaxCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"' << (c.bitFields ? " with bit fields" : "");
}

// The letters, in the order of the nine elements.
static const char SyntaxLetters[] = "cdlmopset";

static const SyntaxCase syntaxCases[] = {
    // Comments in column 1 and after blanks.
    {"* comment", "ccccccccc", false},
    {";comment", "cccccccc", false},
    {"   * note", "...cccccc", false},
    // Labels, with and without colon; the operation after a tab.
    {"LOOP", "llll", false},
    {"LOOP: MOVE.L D0,D1 ; copy", "lllll.oooooo.ppppp.cccccc", false},
    {"START MOVE.B #1,D0", "lllll.oooooo.ppppp", false},
    {"LOOP\tNOP", "llll.ooo", false},
    {"LAB;x", "lllll", false},
    // The field after the operation is the operand, the one after that a comment.
    {"   RTS   return", "...ooo...pppppp", false},
    {"   MOVE.L D0,D1   copy it", "...oooooo.ppppp...ccccccc", false},
    // An operand that ends with a comma goes on in the next token.
    {"   MOVE.L (A0, D1.W),D2", "...oooooo.pppp.pppppppp", false},
    {"  lea  (a0,d1.w),a2", "..ooo..pppppppppppp", false},
    {" MOVE.L #-4(A6),-(SP)", ".oooooo.ppppppppppppp", false},
    // A bad size letter is still an instruction; an unknown word is Macro/Other.
    {" MOVE.X D0,D1", ".oooooo.ppppp", false},
    {" MOVEX D0", ".mmmmmmmm", false},
    // A quote splits a token: the string runs to the closing quote. Tokens
    // with no blank between them are one operand, strings coloured as strings.
    {" MOVE.B #'A',D0", ".oooooo.ptttppp", false},
    {" CMP.B #'''',D0", ".ooooo.pttttppp", false},
    {" MOVE.B #'A' set A", ".oooooo.pttt.ccccc", false},
    {" DC.B 'A','B'", ".dddd.tttpttt", false},
    {" DC.B 'it''s'", ".dddd.ttttttt", false},
    {" DC.B 'HELLO',13,10", ".dddd.tttttttpppppp", false},
    {" dc.b 'x'", ".dddd.ttt", false},
    {"MSG DC.B 'Hi there',0", "lll.dddd.ttttttttttpp", false},
    {" DC.B 'it''s',0", ".dddd.tttttttpp", false},
    {" DC.B 'abc", ".dddd.tttt", false},
    // The comment starts at its own ';' or '*', not at one inside a string or an operand.
    {" DC.B 'a;b' ; text", ".dddd.ttttt.cccccc", false},
    {" MOVE.B #';',D0 ; semi", ".oooooo.ptttppp.cccccc", false},
    {" MOVE.L #2*3,D0 * times", ".oooooo.ppppppp.ccccccc", false},
    {" DC.B '*';x", ".dddd.tttcc", false},
    {" BRA *", ".ooo.c", false},
    // Directives.
    {" ORG $1000", ".ddd.ppppp", false},
    {"COUNT EQU 10", "lllll.ddd.pp", false},
    {" END START", ".ddd.ppppp", false},
    {" INCLUDE 'x.x68'", ".ddddddd.ttttttt", false},
    {"ADDM MACRO", "llll.ddddd", false},
    {" ENDM", ".dddd", false},
    // Macro calls and unknown words run to the end of the line, comment included.
    {"   Marco/Other", "...mmmmmmmmmmm", false},
    {" ADDM D0,D1 ; add", ".mmmmmmmmmmmmmmmm", false},
    // Structured statements.
    {" if d0 <NE> #3 then", ".ss.ss.ssss.ss.ssss", false},
    {" IF D0 <EQ> #1 AND D1 <NE> #2 THEN", ".ss.ss.ssss.ss.sss.ss.ssss.ss.ssss", false},
    {" IF.B D0 <GT> #5 THEN.S", ".ssss.ss.ssss.ss.ssssss", false},
    {" IF .B D0 <GT> #5 THEN .S", ".ss.ss.ss.ssss.ss.ssss.ss", false},
    {" IF <EQ> OR <NE> THEN", ".ss.ssss.ss.ssss.ssss", false},
    {" WHILE <T> DO", ".sssss.sss.ss", false},
    {" WHILE D1 <LT> #10 AND <PL> DO", ".sssss.ss.ssss.sss.sss.ssss.ss", false},
    {" REPEAT", ".ssssss", false},
    {" UNTIL D6 <LE> #0 DO", ".sssss.ss.ssss.ss.ss", false},
    {" UNLESS <F>", ".ssssss.sss", false},
    {" UNLESS D0 <EQ> #1", ".ssssss.ss.ssss.ss", false},
    {" DBLOOP D3 = 10", ".ssssss.ss.s.ss", false},
    {" FOR D0 = #1 TO #10 BY #2 DO", ".sss.ss.s.ss.ss.sss.ss.ss.ss", false},
    {" FOR.L D0 = #10 DOWNTO #1 DO", ".sssss.ss.s.sss.ssssss.ss.ss", false},
    {" ELSE", ".ssss", false},
    {" ENDI", ".ssss", false},
    {"LAB ENDW", "lll.ssss", false},
    // A character operand is one token of a statement, however a quote splits it.
    {" IF.B D0 <EQ> #'Y' THEN", ".ssss.ss.ssss.ssss.ssss", false},
    {" IF.B D0 <EQ> #'Y' THEN yes", ".ssss.ss.ssss.ssss.ssss.ccc", false},
    {" FOR.B D1 = #'A' TO #'Z' DO", ".sssss.ss.s.ssss.ss.ssss.ss", false},
    {" IF.B D0 <EQ> #'Y' THN", ".eeee.ee.eeee.eeee.eee", false},
    // The token after a statement is in the comment field.
    {" ELSE otherwise", ".ssss.ccccccccc", false},
    {" ENDF ; done", ".ssss.cccccc", false},
    // Structure errors: from the keyword to the last token; a comment still ends them.
    {" if d0 <NE> #3 tehn", ".ee.ee.eeee.ee.eeee", false},
    {" IF <EQ> THEN", ".ee.eeee.eeee", false},
    {" IF D0 <EQ> #1 AND.B D1 <NE> #2 THEN", ".ee.ee.eeee.ee.eeeee.ee.eeee.ee.eeee", false},
    {" UNTIL D0 <EQ> #0", ".eeeee.ee.eeee.ee", false},
    {" UNTIL D0 <EQ> #0 ; why", ".eeeee.ee.eeee.ee.ccccc", false},
    {" WHILE <EQ> DO", ".eeeee.eeee.ee", false},
    {" UNLESS", ".eeeeee", false},
    {" DBLOOP D9 = 1", ".eeeeee.ee.e.e", false},
    {" DBLOOP D3 10", ".eeeeee.ee.ee", false},
    {" FOR D0 = 1 UPTO 5 DO", ".eee.ee.e.e.eeee.e.ee", false},
    {" FOR D0 = #1 TO #10 BY #2", ".eee.ee.e.ee.ee.eee.ee.ee", false},
    // Bit-field instructions only with the assembler's bit-field option.
    {" BFEXTU D0{1:4},D1", ".oooooo.pppppppppp", true},
    {" BFEXTU D0{1:4},D1", ".mmmmmmmmmmmmmmmmm", false},
    // Nothing on an empty line or a line of blanks.
    {"", "", false},
    {"    ", "....", false},
    {"\t\t", "..", false},
};

#endif
