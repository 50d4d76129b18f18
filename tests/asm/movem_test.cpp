// Register lists and MOVEM: the masks of lists and REG symbols, and MOVEM
// lines that the cross-check with GNU as cannot show (REG symbols, ordinary
// labels as addresses, the alignment).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "asm_fixture.h"
#include "golden_dir.h"

namespace {

struct ListCase {
    const char* text;
    int mask;       // -1: the list is refused (null)
    int code;
    const char* rest;   // what is left after the list
};

const ListCase lists[] = {
    {"D0\n", 0x0001, 0, "\n"},
    {"A7,", 0x8000, 0, ","},
    {"D2-D5 ", 0x003C, 0, " "},
    {"D5-D2", 0x003C, 0, ""},
    {"D6-A1", 0x03C0, 0, ""},
    {"D0-D7/A0-A6,-(SP)", 0x7FFF, 0, ",-(SP)"},
    {"A1/D0/D2-D3", 0x020D, 0, ""},
    {"D0-D3-D5", -1, E_SYNTAX, nullptr},
    {"D0/", -1, E_SYNTAX, nullptr},
    {"D0/X1", -1, E_SYNTAX, nullptr},
    {"D0-(A0)", -1, E_SYNTAX, nullptr},
    {"(A0)", -1, E_SYNTAX, nullptr},
    {"#1", -1, E_SYNTAX, nullptr},
    {"SAVE/D0", -1, E_SYNTAX, nullptr},
    {"SAVE ", 0x2007, 0, " "},
    {"LABEL,", 0x1234, E_NOT_REG_LIST, ","},
    {"NOWHERE", 0, E_UNDEFINED, ""},
    {"D0X", 0, E_UNDEFINED, ""},
};

class ListTest : public ::testing::TestWithParam<ListCase> {
protected:
    void SetUp() override {
        resetAssembler();
        definePass1("SAVE", 0x2007, SYM_REG);
        definePass1("LABEL", 0x1000);
    }
    void TearDown() override { clearSymbols(); }
};

TEST_P(ListTest, MaskOfTheList) {
    const ListCase& c = GetParam();
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.text);
    unsigned short mask = 0xAAAA;
    int code = 0;
    char* end = evalList(text, &mask, &code);
    EXPECT_EQ(code, c.code);
    if (c.mask < 0) {
        EXPECT_EQ(end, nullptr);
    } else {
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(mask, c.mask);
        EXPECT_STREQ(end, c.rest);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTest, ::testing::ValuesIn(lists));

// A REG symbol met in pass 2 before its definition line.
TEST(RegisterList, SymbolDefinedFurtherDownInPassTwo) {
    resetAssembler();
    definePass1("LATER", 0x0008, SYM_REG);
    pass2 = true;
    char text[] = "LATER";
    unsigned short mask = 0xAAAA;
    int code = 0;
    EXPECT_NE(evalList(text, &mask, &code), nullptr);
    EXPECT_EQ(code, E_REG_LIST_UNDEF);
    EXPECT_EQ(mask, 0);
    definePass2("LATER", 0x0008);
    code = 0;
    evalList(text, &mask, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(mask, 0x0008);
    clearSymbols();
}

struct MovemLine {
    const char* source;            // after ORG $1000, before END
    uint32_t from;
    std::vector<uint8_t> bytes;    // loaded from `from` on
    int errors;
};

const MovemLine movemLines[] = {
    // A REG symbol in either direction; -(An) takes its mask reversed.
    {"SAVE\tREG\tD0-D2/A5\n\tMOVEM.L\tSAVE,-(SP)\n\tMOVEM.L\t(SP)+,SAVE\n",
     0x1000, {0x48, 0xE7, 0xE0, 0x04, 0x4C, 0xDF, 0x20, 0x07}, 0},
    // An ordinary label is an absolute address: memory to registers.
    {"LAB\tDC.W\t0\n\tMOVEM.L\tLAB,D0-D1\n", 0x1000, {0x00, 0x00, 0x4C, 0xF8, 0x00, 0x03, 0x10, 0x00}, 0},
    // MOVEM at an odd location moves up to the next even address, and so does its label.
    {"\tDC.B\t1\nHERE\tMOVEM\tD0,(A0)\n\tDC.W\tHERE\n", 0x1002, {0x48, 0x90, 0x00, 0x01, 0x10, 0x02}, 0},
    // .B is refused and assembled as a word MOVEM.
    {"\tMOVEM.B\tD0,(A0)\n", 0x1000, {0x48, 0x90, 0x00, 0x01}, 1},
    // A PC-relative source counts from its extension word, after the mask.
    {"\tMOVEM.W\tTAB(PC),D0\nTAB\tDC.W\t1\n", 0x1000, {0x4C, 0xBA, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01}, 0},
    // After the last operand only a blank and a comment may follow; other
    // text is a syntax error and no code is written.
    {"\tMOVEM.L\tD0,-(A7)\tsave\n\tMOVEM.L\t(A7)+,D0 back\n", 0x1000,
     {0x48, 0xE7, 0x80, 0x00, 0x4C, 0xDF, 0x00, 0x01}, 0},
    {"\tMOVEM.L\tD0,-(A7),D1\n\tDC.W\t$ABCD\n", 0x1000, {0xAB, 0xCD}, 1},
    {"\tMOVEM.L\t(A7)+,D0/D1,D5\n\tDC.W\t$ABCD\n", 0x1000, {0xAB, 0xCD}, 1},
};

class MovemLineTest : public ::testing::TestWithParam<MovemLine> {};

TEST_P(MovemLineTest, Encodes) {
    const MovemLine& c = GetParam();
    Assembly a = assembleText(std::string("\tORG\t$1000\n") + c.source + "\tEND\t$1000\n");
    EXPECT_EQ(loadedFrom(a, c.from), c.bytes) << a.listing;
    EXPECT_EQ(a.errors, c.errors) << a.listing;
}

INSTANTIATE_TEST_SUITE_P(Lines, MovemLineTest, ::testing::ValuesIn(movemLines));

}  // namespace
