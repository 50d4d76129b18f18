// Operand parser: every addressing mode, the blank removal, the absolute
// short/long choice and the error forms.
#include <gtest/gtest.h>

#include <string>

#include "asm_fixture.h"

namespace {

// Feeds operand texts to opParse and checks three results: the code, the filled descriptor, and
// the pointer to the first character left unread. The table test sets up the symbols anew for each
// row, so that a name can be undefined, a forward reference or already defined. Further tests
// cover the removal of blanks in place, the short or long choice across both passes, and texts
// that break off inside an operand. All of them work on the assembler's global symbol table and
// pass state, so each test resets these before it parses.
struct OpCase {
    const char* text;
    // Decides how an unknown name is reported: in pass 1 it may still be defined later and gives
    // W_INCOMPLETE, in pass 2 it gives E_UNDEFINED. Both let the parse go on with the value 0.
    bool inPass2;
    int mode;
    int32_t data;
    int reg;
    // Data registers count from 0 to 7 and address registers from 8 to 15, so A1 as an index is 9
    // and A7 is 15.
    int index;
    // In bytes: an index register gives 4 for .L and 2 for .W or no suffix, and "#5.L" gives 4.
    // Otherwise 0 is expected.
    int size;
    // True when the value rests only on what is defined so far, which includes plain numbers;
    // false for forward and undefined names.
    bool backRef;
    // A nonzero code does not by itself mean a failed parse: warnings and E_UNDEFINED still come
    // with a filled descriptor. Only a null rest marks failure.
    int code;
    const char* rest;  // null: opParse fails
};

constexpr int NA = -1;  // field not checked (the form has none)

// LABEL = 0x2000 is defined before the operand; FWD (0x12345) after it;
// NOPE nowhere.
void defineSymbols(bool inPass2) {
    // Starting from an empty table keeps the rows independent of each other and of their order.
    resetAssembler();
    definePass1("LABEL", 0x2000);
    if (inPass2) {
        // Entered while still in pass 1, so that pass 2 knows the value. It is not defined again
        // in pass 2, which is what makes it a forward reference there.
        definePass1("FWD", 0x12345);
        pass = 1;
        pass2 = true;
        // The second definition marks LABEL as already met in pass 2, so it counts as a backward
        // reference.
        definePass2("LABEL", 0x2000);
    }
}

// Worked rows: $FFFF8000 is -32768 and fits a sign-extended word, so it is short, while $FFFF7FFF
// is -32769 and becomes long. A forced .W keeps the low 16 bits with their sign: $8000 gives
// -32768 and $12345678 gives 0x5678, both with a warning. FWD-$12340 is 0x12345 - 0x12340 = 5,
// which would fit a word, yet it stays long because it contains a forward reference. In rows with
// a null rest only the code and the null result are checked.
const OpCase cases[] = {
    // registers
    {"D3", false, DnDirect, NA, 3, NA, 0, false, 0, ""},
    {"D7,D0", false, DnDirect, NA, 7, NA, 0, false, 0, ",D0"},
    {"A5", false, AnDirect, NA, 5, NA, 0, false, 0, ""},
    {"SP", false, AnDirect, NA, 7, NA, 0, false, 0, ""},
    {"D0-D3", false, DnDirect, NA, 0, NA, 0, false, 0, "-D3"},
    {"A0/A1", false, AnDirect, NA, 0, NA, 0, false, 0, "/A1"},
    {"D1{0:4}", false, DnDirect, NA, 1, NA, 0, false, 0, "{0:4}"},
    {"D2\n", false, DnDirect, NA, 2, NA, 0, false, 0, "\n"},
    // register-like names are symbols
    {"D8", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    {"D0X", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    {"SPX", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    {"A8", true, AbsLong, 0, NA, NA, 0, false, E_UNDEFINED, ""},
    // address register indirect forms
    {"(A0)", false, AnInd, NA, 0, NA, 0, false, 0, ""},
    {"(A0),D1", false, AnInd, NA, 0, NA, 0, false, 0, ",D1"},
    {"(SP)", false, AnInd, NA, 7, NA, 0, false, 0, ""},
    {"( A0 )", false, AnInd, NA, 0, NA, 0, false, 0, ""},
    {"(A3)+", false, AnIndPost, NA, 3, NA, 0, false, 0, ""},
    {"(A3)+,(A4)+", false, AnIndPost, NA, 3, NA, 0, false, 0, ",(A4)+"},
    {"-(SP)", false, AnIndPre, NA, 7, NA, 0, false, 0, ""},
    {"-( A2 ),D0", false, AnIndPre, NA, 2, NA, 0, false, 0, ",D0"},
    // displacement
    {"4(A2)", false, AnIndDisp, 4, 2, NA, 0, true, 0, ""},
    {"-4(SP)", false, AnIndDisp, -4, 7, NA, 0, true, 0, ""},
    {"(4,A2)", false, AnIndDisp, 4, 2, NA, 0, true, 0, ""},
    {"LABEL(A1)", false, AnIndDisp, 0x2000, 1, NA, 0, true, 0, ""},
    {"8( A0 )", false, AnIndDisp, 8, 0, NA, 0, true, 0, ""},
    {"NOPE(A1)", true, AnIndDisp, 0, 1, NA, 0, false, E_UNDEFINED, ""},
    {"FWD(A1)", true, AnIndDisp, 0x12345, 1, NA, 0, false, 0, ""},
    // index
    {"8(A0,D1.L)", false, AnIndIndex, 8, 0, 1, 4, true, 0, ""},
    {"8(A0,D1.W)", false, AnIndIndex, 8, 0, 1, 2, true, 0, ""},
    {"8(A0,D1)", false, AnIndIndex, 8, 0, 1, 2, true, 0, ""},
    {"(A0,A1)", false, AnIndIndex, 0, 0, 9, 2, true, 0, ""},
    {"(A6,SP)", false, AnIndDisp, 0, 7, NA, 0, false, W_INCOMPLETE, ""},  // A6 is a name here
    {"(SP,A7.L),D0", false, AnIndIndex, 0, 7, 15, 4, true, 0, ",D0"},
    {"(2,A0,D3.W)", false, AnIndIndex, 2, 0, 3, 2, true, 0, ""},
    {"( 2 , A0 , D3 )", false, AnIndIndex, 2, 0, 3, 2, true, 0, ""},
    {"-2(A3,D0.L)", false, AnIndIndex, -2, 3, 0, 4, true, 0, ""},
    {"(A0,D1.X)", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"(A0,D1.WX)", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"4(A0,D1.B)", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    // program counter
    {"LABEL(PC)", false, PCDisp, 0x2000, NA, NA, 0, true, 0, ""},
    {"(LABEL,PC)", false, PCDisp, 0x2000, NA, NA, 0, true, 0, ""},
    {"(PC)", false, PCDisp, 0, NA, NA, 0, true, 0, ""},
    {"(PC),D0", false, PCDisp, 0, NA, NA, 0, true, 0, ",D0"},
    {"(PC,D0)", false, PCIndex, 0, NA, 0, 2, true, 0, ""},
    {"LABEL(PC,A1.L)", false, PCIndex, 0x2000, NA, 9, 4, true, 0, ""},
    {"(LABEL,PC,D1)", false, PCIndex, 0x2000, NA, 1, 2, true, 0, ""},
    {"FWD(PC)", true, PCDisp, 0x12345, NA, NA, 0, false, 0, ""},
    // control registers
    {"SR", false, SRDirect, NA, NA, NA, 0, false, 0, ""},
    {"CCR", false, CCRDirect, NA, NA, NA, 0, false, 0, ""},
    {"USP,A0", false, USPDirect, NA, NA, NA, 0, false, 0, ",A0"},
    {"SFC", false, SFCDirect, NA, NA, NA, 0, false, 0, ""},
    {"DFC", false, DFCDirect, NA, NA, NA, 0, false, 0, ""},
    {"VBR", false, VBRDirect, NA, NA, NA, 0, false, 0, ""},
    {"SRX", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    // immediate
    {"#5", false, Immediate, 5, NA, NA, 0, true, 0, ""},
    {"#5,D0", false, Immediate, 5, NA, NA, 0, true, 0, ",D0"},
    {"#5.L", false, Immediate, 5, NA, NA, 4, true, 0, ""},
    {"#5.W", false, Immediate, 5, NA, NA, 0, true, 0, ".W"},
    {"#-1", false, Immediate, -1, NA, NA, 0, true, 0, ""},
    {"#'AB'", false, Immediate, 0x4142, NA, NA, 0, true, 0, ""},
    {"#( 1 + 2 )", false, Immediate, 3, NA, NA, 0, true, 0, ""},
    {"#FWD", false, Immediate, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    {"#NOPE", true, Immediate, 0, NA, NA, 0, false, E_UNDEFINED, ""},
    {"#5X", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"#", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    // absolute: short only for a value known now and in range
    {"$1234", false, AbsShort, 0x1234, NA, NA, 0, true, 0, ""},
    {"$7FFF", false, AbsShort, 0x7FFF, NA, NA, 0, true, 0, ""},
    {"$8000", false, AbsLong, 0x8000, NA, NA, 0, true, 0, ""},
    {"-1", false, AbsShort, -1, NA, NA, 0, true, 0, ""},
    {"$FFFF8000", false, AbsShort, -32768, NA, NA, 0, true, 0, ""},
    {"$FFFF7FFF", false, AbsLong, -32769, NA, NA, 0, true, 0, ""},
    {"LABEL", false, AbsShort, 0x2000, NA, NA, 0, true, 0, ""},
    {"LABEL,D0", false, AbsShort, 0x2000, NA, NA, 0, true, 0, ",D0"},
    {"$1234.L", false, AbsLong, 0x1234, NA, NA, 0, true, 0, ""},
    {"$8000.W", false, AbsShort, -32768, NA, NA, 0, true, W_FORCING_SHORT, ""},
    {"$12345678.W", false, AbsShort, 0x5678, NA, NA, 0, true, W_FORCING_SHORT, ""},
    {"$1234.B", false, AbsShort, 0x1234, NA, NA, 0, true, 0, ".B"},
    {"FWD", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ""},
    {"FWD", true, AbsLong, 0x12345, NA, NA, 0, false, 0, ""},
    {"FWD-$12340", true, AbsLong, 5, NA, NA, 0, false, 0, ""},
    {"NOPE", true, AbsLong, 0, NA, NA, 0, false, E_UNDEFINED, ""},
    {"FWD)", false, AbsLong, 0, NA, NA, 0, false, W_INCOMPLETE, ")"},
    {"(LABEL).L", false, AbsLong, 0x2000, NA, NA, 0, true, 0, ""},
    {"(LABEL).L,D0", false, AbsLong, 0x2000, NA, NA, 0, true, 0, ",D0"},
    {"(LABEL)", false, AbsShort, 0x2000, NA, NA, 0, true, 0, ""},
    // error forms
    {"(LABEL),A0", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"(A0", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"-(A0", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"$10X", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"5(D0)", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"@", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
    {"[A0]", false, 0, 0, NA, NA, 0, false, E_SYNTAX, nullptr},
};

}  // namespace

TEST(OpParse, Cases) {
    for (const OpCase& c : cases) {
        defineSymbols(c.inPass2);
        // opParse closes up blanks in the text it is given, so it needs a writable copy and not
        // the literal of the table.
        std::string text = c.text;
        opDescriptor d{};
        // A value that no row expects, so a size that opParse leaves unset shows up as a mismatch,
        // even where 0 is wanted.
        d.size = 99;
        int code = 0;
        char* rest = opParse(&text[0], &d, &code);
        // The pass is part of the trace because the text FWD appears in the table once for each
        // pass.
        SCOPED_TRACE(std::string(c.text) + (c.inPass2 ? " (pass 2)" : " (pass 1)"));
        EXPECT_EQ(code, c.code);
        if (c.rest == nullptr) {
            EXPECT_EQ(rest, nullptr);
            continue;
        }
        ASSERT_NE(rest, nullptr);
        EXPECT_STREQ(rest, c.rest);
        EXPECT_EQ(d.mode, c.mode);
        // NA is -1, which is also the true value of "-1" and "#-1". For the absolute and immediate
        // modes the data is therefore compared in any case.
        if (c.data != NA || c.mode == AbsLong || c.mode == AbsShort || c.mode == Immediate) {
            EXPECT_EQ(d.data, c.data);
        }
        if (c.reg != NA) {
            EXPECT_EQ(d.reg, c.reg);
        }
        if (c.index != NA) {
            EXPECT_EQ(d.index, c.index);
        }
        EXPECT_EQ(d.size, c.size);
        // backRef is compared only for modes that carry a value: plain register forms are left out
        // by name, and the control registers by relying on their modes being numbered from
        // SRDirect upward. A new mode has to be placed with this in mind.
        if (c.mode != DnDirect && c.mode != AnDirect && c.mode != AnInd && c.mode != AnIndPost &&
            c.mode != AnIndPre && c.mode < SRDirect) {
            EXPECT_EQ(d.backRef, c.backRef);
        }
    }
    clearSymbols();
}

// The blanks inside the parentheses leave the line; what follows moves up.
TEST(OpParse, BlankRemovalCompactsTheLine) {
    resetAssembler();
    // Only blanks inside the parentheses go; the two before the comment have to stay.
    std::string text = "( A0 , D1.L ),D2  ; comment\n";
    opDescriptor d{};
    int code = 0;
    char* rest = opParse(&text[0], &d, &code);
    ASSERT_NE(rest, nullptr);
    // Compared as a C string, because the text has become shorter while the length kept by
    // std::string is unchanged.
    EXPECT_STREQ(text.c_str(), "(A0,D1.L),D2  ; comment\n");
    EXPECT_STREQ(rest, ",D2  ; comment\n");
    EXPECT_EQ(d.mode, AnIndIndex);
}

// Both passes give a forward reference the same (long) form, and a backward
// one the same (short) form.
TEST(OpParse, SameLengthInBothPasses) {
    // The first index is the pass, the second tells the place of the reference: 0 before the
    // definition, 1 after it.
    int modes[2][2];
    for (int p = 0; p < 2; p++) {
        // The reset happens only once, so that pass 2 still finds the symbol that pass 1 entered.
        if (p == 0)
            resetAssembler();
        pass2 = p == 1;
        std::string before = "AHEAD\n";
        opDescriptor d{};
        int code = 0;
        opParse(&before[0], &d, &code);
        // In pass 2 the value 0x40 is already known here and would fit the short form. Choosing it
        // would make the instruction two bytes shorter than in pass 1 and move every later
        // address.
        modes[p][0] = d.mode;
        // The definition has to stand between the two parses, since it alone turns the same name
        // from a forward into a backward reference.
        if (p == 0)
            definePass1("AHEAD", 0x40);
        else
            definePass2("AHEAD", 0x40);
        std::string after = "AHEAD\n";
        d = opDescriptor{};
        code = 0;
        opParse(&after[0], &d, &code);
        modes[p][1] = d.mode;
    }
    EXPECT_EQ(modes[0][0], AbsLong);
    EXPECT_EQ(modes[1][0], AbsLong);
    EXPECT_EQ(modes[0][1], AbsShort);
    EXPECT_EQ(modes[1][1], AbsShort);
    clearSymbols();
}

// A line full of parentheses or text never reads past its end.
TEST(OpParse, LongOperandsStayInsideTheLine) {
    resetAssembler();
    // No parenthesis is ever closed, so the parser has to stop at the terminating null and report
    // a syntax error.
    std::string open(255, '(');
    opDescriptor d{};
    int code = 0;
    EXPECT_EQ(opParse(&open[0], &d, &code), nullptr);
    EXPECT_EQ(code, E_SYNTAX);
    // The name is far longer than the 33 characters the symbol table keeps, yet the whole of it
    // has to be consumed for the (A0) behind it to be recognised as a displacement form.
    std::string name = std::string(250, 'Q') + "(A0)";
    code = 0;
    char* rest = opParse(&name[0], &d, &code);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(d.mode, AnIndDisp);
    // Breaks off right after a valid index size, where only the closing parenthesis is wanting.
    std::string idx = "(A0,D1.W";
    code = 0;
    EXPECT_EQ(opParse(&idx[0], &d, &code), nullptr);
    EXPECT_EQ(code, E_SYNTAX);
}
