// Expression evaluator: operators and precedence, number bases, character
// constants, names in both passes, and the known flag.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "asm_fixture.h"

namespace {

// The tests run eval over a table of expressions, each under a symbol table prepared for pass 1 or
// pass 2, and compare the value, the known flag, the error code and the text left over. Further
// tests call precedence and doOp directly, follow one name through both passes, and feed in very
// long expressions. The symbols and pass flags are global, so they must be set up before each
// evaluation. The 40 characters of this name exceed the part that eval compares, which is the
// first 33.
const std::string NAME40 = "N234567890123456789012345678901234567890";  // 40 characters

// Symbols of the evaluator tests. BACK and NAME40 are defined before the
// expression in both passes; FWD is defined further down (in the table in
// pass 2, but not yet met); NOPE is never defined.
void defineSymbols(bool inPass2) {
    resetAssembler();
    if (!inPass2) {
        definePass1("BACK", 0x100);
        definePass1("A", 3);
        definePass1("X$1", 0x11);
        definePass1("_U", 0x22);
        definePass1("RLIST", 0x00FF, SYM_REG);
        definePass1(NAME40.c_str(), 0x40);
        return;
    }
    definePass1("BACK", 0x100);
    definePass1("A", 3);
    definePass1("X$1", 0x11);
    definePass1("_U", 0x22);
    definePass1("RLIST", 0x00FF, SYM_REG);
    definePass1(NAME40.c_str(), 0x40);
    // Entered by pass 1 only and left out of the pass 2 calls below, so eval finds the value 0x200
    // but reports it as not known.
    definePass1("FWD", 0x200);
    pass = 1;
    // The switch to pass 2 comes after the table is filled and before the names are met for the
    // second time.
    pass2 = true;
    definePass2("BACK", 0x100);
    definePass2("A", 3);
    definePass2("X$1", 0x11);
    definePass2("_U", 0x22);
    definePass2("RLIST", 0x00FF);
    definePass2(NAME40.c_str(), 0x40);
}

// One expression with its expected outcome. When rest is null the test compares only the code and
// the null return, so value and known are mere fillers in those rows.
struct EvalCase {
    const char* text;
    bool inPass2;
    // Results wrap to 32 bits: $10000*$10000 gives 0 and $FFFFFFFF gives -1. A right shift brings
    // in zeros, so -8>>1 is $FFFFFFF8 moved by one, or $7FFFFFFC. Shift counts wrap at 32, which
    // makes 1<<33 equal to 1<<1, or 2. One character constant stands at the low end, but three are
    // padded with a zero byte below, so 'ABC' is $41424300; of five characters the last four
    // remain.
    int32_t value;
    // False when a name has not yet been met in this pass or a division by zero occurs, even if a
    // value is delivered. An oversized number stays known although it raises a warning.
    bool known;
    // The same fault may differ by pass: 10/0 is only W_INCOMPLETE in pass 1 but E_DIV_BY_ZERO in
    // pass 2. An undefined name outranks both a division by zero and an oversized number, but a
    // syntax error outranks the undefined name, as in NOPE+.
    int code;
    const char* rest;  // text left after the expression; null: eval fails
};

// Shifts bind tightest, so 1+2<<3 is 1+16, or 17, and 6&3*2 is 2*2, or 4. A star where an operand
// is due is the location counter, so **2 is $1000*2. An unresolved name counts as 0 in pass 1
// (FWD+2 gives 2), while an undefined one in pass 2 makes the whole result 0. Generated labels are
// read as eight hex digits whose top digit picks the missing statement: .5 has top digit 0 and
// asks for ENDI, .10000005 has 1 and asks for ENDW. Names match by 33 characters: 33 of NAME40
// find it, 32 do not.
const EvalCase cases[] = {
    // precedence: shifts, then bitwise, then multiplicative, then additive
    {"2+3*4", false, 14, true, 0, ""},
    {"2*3+4", false, 10, true, 0, ""},
    {"1+2<<3", false, 17, true, 0, ""},
    {"6&3*2", false, 4, true, 0, ""},
    {"1+6&3", false, 3, true, 0, ""},
    {"8-4-2", false, 2, true, 0, ""},
    {"100/10*5", false, 50, true, 0, ""},
    {"(1+2)*3", false, 9, true, 0, ""},
    {"2*(3+4)-1", false, 13, true, 0, ""},
    // every operator
    {"7+5", false, 12, true, 0, ""},
    {"7-9", false, -2, true, 0, ""},
    {"-6*7", false, -42, true, 0, ""},
    {"$10000*$10000", false, 0, true, 0, ""},
    {"-7/2", false, -3, true, 0, ""},
    {"-7\\2", false, -1, true, 0, ""},
    {"7\\2", false, 1, true, 0, ""},
    {"7\\-2", false, 1, true, 0, ""},
    {"12&10", false, 8, true, 0, ""},
    {"12|3", false, 15, true, 0, ""},
    {"12!3", false, 15, true, 0, ""},
    {"12^10", false, 6, true, 0, ""},
    {"1<<4", false, 16, true, 0, ""},
    {"-8>>1", false, 0x7FFFFFFC, true, 0, ""},
    {"1<<32", false, 1, true, 0, ""},
    {"1<<33", false, 2, true, 0, ""},
    {"-1>>31", false, 1, true, 0, ""},
    {"$7FFFFFFF+1", false, INT32_MIN, true, 0, ""},
    {"$80000000/-1", false, INT32_MIN, true, 0, ""},
    {"$80000000\\-1", false, 0, true, 0, ""},
    {"-A+8", false, 5, true, 0, ""},
    {"~0", false, -1, true, 0, ""},
    {"~$FF&$F0F", false, 0xF00, true, 0, ""},
    {"--5", false, 5, true, 0, ""},
    {"-(2+3)", false, -5, true, 0, ""},
    // operator faults
    {"1<2", false, 0, false, E_SYNTAX, nullptr},
    {"1>2", false, 0, false, E_SYNTAX, nullptr},
    {"+5", false, 0, false, E_SYNTAX, nullptr},
    {"5+", false, 0, false, E_SYNTAX, nullptr},
    {"(1+2", false, 0, false, E_SYNTAX, nullptr},
    {"5#", false, 0, false, E_SYNTAX, nullptr},
    {"10/0", true, 0, false, E_DIV_BY_ZERO, ""},
    {"10\\0", true, 0, false, E_DIV_BY_ZERO, ""},
    {"10/0", false, 0, false, W_INCOMPLETE, ""},
    {"1+10/0*3", true, 0, false, E_DIV_BY_ZERO, ""},
    // number bases and overflow
    {"$1F", false, 0x1F, true, 0, ""},
    {"$ffff", false, 0xFFFF, true, 0, ""},
    {"$FFFFFFFF", false, -1, true, 0, ""},
    {"$100000000", false, 0, true, W_NUMBER_TOO_BIG, ""},
    {"$123456789", false, 0x23456789, true, W_NUMBER_TOO_BIG, ""},
    {"$G", false, 0, false, E_SYNTAX, nullptr},
    {"4294967295", false, -1, true, 0, ""},
    {"4294967296", false, 0, true, W_NUMBER_TOO_BIG, ""},
    {"%101", false, 5, true, 0, ""},
    {"%102", false, 0, false, E_SYNTAX, nullptr},
    {"%2", false, 0, false, E_SYNTAX, nullptr},
    {"%11111111111111111111111111111111", false, -1, true, 0, ""},
    {"%111111111111111111111111111111111", false, -1, true, W_NUMBER_TOO_BIG, ""},
    {"@17", false, 15, true, 0, ""},
    {"@8", false, 0, false, E_SYNTAX, nullptr},
    {"@37777777777", false, -1, true, 0, ""},
    {"@40000000000", false, 0, true, W_NUMBER_TOO_BIG, ""},
    {"0123", false, 123, true, 0, ""},
    // character constants
    {"'A'", false, 0x41, true, 0, ""},
    {"'AB'", false, 0x4142, true, 0, ""},
    {"'ABC'", false, 0x41424300, true, 0, ""},
    {"'ABCD'", false, 0x41424344, true, 0, ""},
    {"'ABCDE'", false, 0x42434445, true, W_ASCII_TOO_LONG, ""},
    {"''''", false, 0x27, true, 0, ""},
    {"'a'''", false, 0x6127, true, 0, ""},
    {"' '", false, 0x20, true, 0, ""},
    {"'\xE9'", false, 0xE9, true, 0, ""},
    {"''", false, 0, false, E_SYNTAX, nullptr},
    {"'AB", false, 0, false, E_SYNTAX, nullptr},
    {"'A'+1", false, 0x42, true, 0, ""},
    // the location counter
    {"*", false, 0x1000, true, 0, ""},
    {"*+4", false, 0x1004, true, 0, ""},
    {"**2", false, 0x2000, true, 0, ""},
    {"*-BACK", true, 0xF00, true, 0, ""},
    // names, pass 1
    {"BACK", false, 0x100, true, 0, ""},
    {"BACK+1", false, 0x101, true, 0, ""},
    {"X$1", false, 0x11, true, 0, ""},
    {"_U", false, 0x22, true, 0, ""},
    {"FWD", false, 0, false, W_INCOMPLETE, ""},
    {"FWD+2", false, 2, false, W_INCOMPLETE, ""},
    {"BACK+FWD", false, 0x100, false, W_INCOMPLETE, ""},
    {"RLIST", false, 0, true, E_REG_LIST_SYMBOL, ""},
    {"RLIST+1", false, 1, true, E_REG_LIST_SYMBOL, ""},
    {"A.B", false, 3, true, 0, ".B"},
    {"N2345678901234567890123456789012345", false, 0x40, true, 0, ""},
    {"N234567890123456789012345678901234XXXXX", false, 0x40, true, 0, ""},
    {"N23456789012345678901234567890123", false, 0x40, true, 0, ""},
    {"N2345678901234567890123456789012", false, 0, false, W_INCOMPLETE, ""},
    // names, pass 2
    {"BACK", true, 0x100, true, 0, ""},
    {"FWD", true, 0x200, false, 0, ""},
    {"FWD-BACK", true, 0x100, false, 0, ""},
    {"NOPE", true, 0, false, E_UNDEFINED, ""},
    {"NOPE+5", true, 0, false, E_UNDEFINED, ""},
    {"5+NOPE*2", true, 0, false, E_UNDEFINED, ""},
    {"NOPE/0", true, 0, false, E_UNDEFINED, ""},
    {"(NOPE)+1", true, 0, false, E_UNDEFINED, ""},
    {"$123456789+NOPE", true, 0, false, E_UNDEFINED, ""},
    {"NOPE+", true, 0, false, E_SYNTAX, nullptr},
    {"NOPE#", true, 0, false, E_SYNTAX, nullptr},
    // generated labels of structured statements never closed
    {".5", true, 0, false, E_ENDI_EXPECTED, ""},
    {".10000005", true, 0, false, E_ENDW_EXPECTED, ""},
    {".2ABCDEF0", true, 0, false, E_ENDF_EXPECTED, ""},
    {".30000000", true, 0, false, E_REPEAT_EXPECTED, ""},
    {".40000000", true, 0, false, E_UNDEFINED, ""},
    {".X", true, 0, false, E_UNDEFINED, ""},
    {".5", false, 0, false, W_INCOMPLETE, ""},
    // what may end an expression
    {"5,D0", false, 5, true, 0, ",D0"},
    {"5)", false, 5, true, 0, ")"},
    {"5(A0)", false, 5, true, 0, "(A0)"},
    {"5.W", false, 5, true, 0, ".W"},
    {"5{", false, 5, true, 0, "{"},
    {"5:", false, 5, true, 0, ":"},
    {"5}", false, 5, true, 0, "}"},
    {"1 + 2", false, 1, true, 0, " + 2"},
    {"1\t;x", false, 1, true, 0, "\t;x"},
    {"7\n", false, 7, true, 0, "\n"},
    {"7\r\n", false, 7, true, 0, "\r\n"},
};

}  // namespace

TEST(Eval, Cases) {
    for (const EvalCase& c : cases) {
        // Rebuilt for each row, since neighbouring rows may need different passes and one row must
        // not affect the next.
        defineSymbols(c.inPass2);
        // eval takes a writable pointer and returns one into the same text, so this copy must live
        // until rest has been compared.
        std::string text = c.text;
        // No row expects this number, so a result that was never stored shows up as a mismatch.
        int32_t value = 0x5A5A;
        bool known = false;
        int code = 0;
        char* rest = eval(&text[0], &value, &known, &code);
        // The pass is named because some texts, such as 10/0 and FWD, occur once for each pass.
        SCOPED_TRACE(std::string(c.text) + (c.inPass2 ? " (pass 2)" : " (pass 1)"));
        EXPECT_EQ(code, c.code);
        if (c.rest == nullptr) {
            EXPECT_EQ(rest, nullptr);
            continue;
        }
        ASSERT_NE(rest, nullptr);
        EXPECT_STREQ(rest, c.rest);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(known, c.known);
    }
    clearSymbols();
}

// A higher number binds tighter, and 0 marks a character that is no operator. Shifts are looked up
// by one character, though in an expression they must be doubled: 1<2 is a syntax error.
TEST(Eval, Precedence) {
    EXPECT_EQ(precedence('+'), 1);
    EXPECT_EQ(precedence('-'), 1);
    EXPECT_EQ(precedence('*'), 2);
    EXPECT_EQ(precedence('/'), 2);
    EXPECT_EQ(precedence('\\'), 2);
    EXPECT_EQ(precedence('&'), 3);
    EXPECT_EQ(precedence('|'), 3);
    EXPECT_EQ(precedence('!'), 3);
    EXPECT_EQ(precedence('^'), 3);
    EXPECT_EQ(precedence('<'), 4);
    EXPECT_EQ(precedence('>'), 4);
    EXPECT_EQ(precedence('='), 0);
    EXPECT_EQ(precedence(','), 0);
}

TEST(Eval, DoOpRejectsUnknownOperatorAndLeavesResult) {
    int32_t result = 77;
    EXPECT_EQ(doOp(1, 2, '?', &result), E_INV_OPERATOR);
    EXPECT_EQ(result, 77);
    // The true quotient, 2147483648, does not fit in 32 bits, and the plain C++ division would be
    // undefined. doOp must therefore treat this pair apart; the result wraps back to INT32_MIN.
    EXPECT_EQ(doOp(INT32_MIN, -1, '/', &result), 0);
    EXPECT_EQ(result, INT32_MIN);
    EXPECT_EQ(doOp(5, 0, '\\', &result), E_DIV_BY_ZERO);
    // Still the value of the division before, because a failed operation does not store anything.
    EXPECT_EQ(result, INT32_MIN);
}

// A name before its definition is unknown in both passes; after it, known in both.
TEST(Eval, KnownFlagAgreesBetweenPasses) {
    bool knownBefore[2];
    bool knownAfter[2];
    for (int p = 0; p < 2; p++) {
        // Only before pass 1: the table must carry LATER over into pass 2. There the first eval
        // already finds an entry, so known cannot simply mean that the look-up succeeded.
        if (p == 0)
            resetAssembler();
        pass2 = p == 1;
        std::string before = "LATER\n";
        std::string after = "LATER\n";
        int32_t v;
        int code = 0;
        eval(&before[0], &v, &knownBefore[p], &code);
        if (p == 0)
            definePass1("LATER", 0x40);
        else
            definePass2("LATER", 0x40);
        // The eval before the definition raises W_INCOMPLETE in pass 1, which must not be mistaken
        // for a result of the next call.
        code = 0;
        eval(&after[0], &v, &knownAfter[p], &code);
        EXPECT_EQ(v, 0x40);
        EXPECT_EQ(code, 0);
    }
    EXPECT_FALSE(knownBefore[0]);
    EXPECT_FALSE(knownBefore[1]);
    EXPECT_TRUE(knownAfter[0]);
    EXPECT_TRUE(knownAfter[1]);
    clearSymbols();
}

// Deep nesting and long chains of unary operators stay within bounds.
TEST(Eval, LongExpressionsWithinALine) {
    resetAssembler();
    // 120 open parentheses must be held at once before the first one can be closed.
    std::string nested = std::string(120, '(') + "7" + std::string(120, ')') + "\n";
    std::string unary = std::string(250, '-') + "3\n";
    std::string chain;
    // Each round climbs through all four precedence levels, 1 to 4, and the next plus sign drops
    // back to the lowest. Sixty rounds make 540 characters, which tests repeated growing and
    // shrinking of the pending work.
    for (int i = 0; i < 60; i++)
        chain += "1+2*3&4<<";
    chain += "1\n";
    int32_t v;
    bool known;
    int code = 0;
    ASSERT_NE(eval(&nested[0], &v, &known, &code), nullptr);
    EXPECT_EQ(v, 7);
    ASSERT_NE(eval(&unary[0], &v, &known, &code), nullptr);
    // 250 minus signs are an even number, so they cancel out.
    EXPECT_EQ(v, 3);
    ASSERT_NE(eval(&chain[0], &v, &known, &code), nullptr);
    EXPECT_EQ(code, 0);
}
