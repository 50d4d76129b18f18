// Instruction table and look-up: sorted rows, size suffixes, bit-field
// words, macro names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "asm_fixture.h"

namespace {

// The tests check the instruction table itself and then instLookup, which turns the first word of
// a statement into a table row, a size and the rest of the text. The helper look gathers these
// results in one value, while row finds a mnemonic by a plain scan that does not depend on
// instLookup. Macro names are not in the table: they come from the symbol table and share the row
// asmMac. The bit-field switch, the pass flag and the symbols are global, so the fixture resets
// them around each test.
struct LookupResult {
    const instruction* row = nullptr;
    char size = -1;
    int code = 0;
    const char* rest = nullptr;  // null: the word is not usable
};

// Takes the string by reference because rest points into it. The caller must keep the string
// unchanged until rest has been compared.
LookupResult look(std::string& text) {
    LookupResult r;
    char* p = instLookup(&text[0], &r.row, &r.size, &r.code);
    r.rest = p;
    return r;
}

// Returns null for a missing name, which DirectiveHandlers uses to prove that some words are
// absent. Tests that follow the result directly need the name to exist.
const instruction* row(const char* mnemonic) {
    for (int i = 0; i < tableSize; i++)
        if (std::strcmp(instTable[i].mnemonic, mnemonic) == 0)
            return &instTable[i];
    return nullptr;
}

}  // namespace

TEST(InstTable, SortedByByteOrderAndComplete) {
    // Adding or removing an instruction means changing this count too.
    EXPECT_EQ(tableSize, 158);
    // Strictly less, so a duplicate mnemonic fails as well as a wrong order.
    for (int i = 1; i < tableSize; i++)
        EXPECT_LT(std::strcmp(instTable[i - 1].mnemonic, instTable[i].mnemonic), 0) << instTable[i].mnemonic;
    for (int i = 0; i < tableSize; i++) {
        const instruction& r = instTable[i];
        // A row is one of two kinds. With parseFlag set, it offers a list of operand forms;
        // without it, there are no forms and exec handles the whole statement.
        if (r.parseFlag) {
            EXPECT_GT(r.flavorCount, 0) << r.mnemonic;
            EXPECT_NE(r.flavorPtr, nullptr) << r.mnemonic;
        } else {
            EXPECT_EQ(r.flavorCount, 0) << r.mnemonic;
            EXPECT_NE(r.exec, nullptr) << r.mnemonic;
        }
    }
    EXPECT_STREQ(asmMac.mnemonic, "ASMMACRO");
    EXPECT_EQ(asmMac.exec, asmMacro);
    EXPECT_FALSE(asmMac.parseFlag);
}

TEST(InstTable, DirectiveHandlers) {
    struct {
        const char* name;
        handlerFunc exec;
    } rows[] = {{"DC", dc}, {"DCB", dcb}, {"DS", ds}, {"END", funct_end}, {"EQU", equ},
                {"FAIL", failError}, {"INCBIN", incbin}, {"INCLUDE", include}, {"MACRO", macro},
                {"MOVEM", movem}, {"OFFSET", offset}, {"OPT", opt}, {"ORG", org}, {"REG", reg},
                {"SECTION", section}, {"SET", set}, {"IF", asmStructure}, {"ENDW", asmStructure},
                {"DBLOOP", asmStructure}, {"UNLESS", asmStructure}};
    for (const auto& r : rows) {
        const instruction* i = row(r.name);
        ASSERT_NE(i, nullptr) << r.name;
        EXPECT_FALSE(i->parseFlag) << r.name;
        EXPECT_EQ(i->exec, r.exec) << r.name;
    }
    // These words have no row of their own, so a handler must not be expected for them here.
    for (const char* absent : {"ENDM", "MEXIT", "ENDC", "IFEQ", "IFARG"})
        EXPECT_EQ(row(absent), nullptr) << absent;
}

// The condition families: aliases build the same opcode.
TEST(InstTable, ConditionFamilies) {
    EXPECT_EQ(row("BHS")->flavorPtr[0].wordmask, row("BCC")->flavorPtr[0].wordmask);
    EXPECT_EQ(row("BLO")->flavorPtr[0].wordmask, row("BCS")->flavorPtr[0].wordmask);
    EXPECT_EQ(row("DBRA")->flavorPtr[0].wordmask, row("DBF")->flavorPtr[0].wordmask);
    EXPECT_EQ(row("BRA")->flavorPtr[0].wordmask, 0x6000);
    EXPECT_EQ(row("BSR")->flavorPtr[0].wordmask, 0x6100);
    // The condition sits in bits 8 to 11 of the opcode. LE is 15, so $6000 + $F00 gives $6F00. In
    // the same way DBLE is $50C8 + $F00, or $5FC8, and SHS, condition 4, is $50C0 + $400, or
    // $54C0.
    EXPECT_EQ(row("BLE")->flavorPtr[0].bytemask, 0x6F00);
    EXPECT_EQ(row("DBT")->flavorPtr[0].wordmask, 0x50C8);
    EXPECT_EQ(row("DBLE")->flavorPtr[0].wordmask, 0x5FC8);
    EXPECT_EQ(row("SHS")->flavorPtr[0].bytemask, 0x54C0);
    EXPECT_EQ(row("SF")->flavorPtr[0].wordmask, 0x51C0);
    EXPECT_EQ(row("BNE")->flavorPtr[0].source, M_ABSOLUTE);
    EXPECT_EQ(row("BNE")->flavorPtr[0].sizes, SZ_BYTE | SZ_WORD | SZ_LONG | SZ_SHORT);
    EXPECT_EQ(row("DBNE")->flavorPtr[0].dest, M_ABSOLUTE);
    EXPECT_EQ(row("SNE")->flavorPtr[0].source, M_DATA_ALT);
}

// Row order within an instruction is the order the line engine tries them.
TEST(InstTable, FormsInTryOrder) {
    const instruction* add = row("ADD");
    ASSERT_EQ(add->flavorCount, 6);
    // The form for an address register as destination comes first, and the immediate form comes
    // before the general data source. Because forms are tried in order, moving a broader one ahead
    // could take operands meant for a narrower one.
    EXPECT_EQ(add->flavorPtr[0].dest, AnDirect);
    EXPECT_EQ(add->flavorPtr[0].exec, arithReg);
    EXPECT_EQ(add->flavorPtr[1].source, Immediate);
    EXPECT_EQ(add->flavorPtr[1].exec, immedInst);
    EXPECT_EQ(add->flavorPtr[3].source, M_DATA);
    EXPECT_EQ(add->flavorPtr[5].exec, arithAddr);
    const instruction* move = row("MOVE");
    ASSERT_EQ(move->flavorCount, 8);
    // MOVE codes its size in bits 12 and 13 as 1 for byte, 3 for word and 2 for long, so the three
    // masks do not rise with the size.
    EXPECT_EQ(move->flavorPtr[0].bytemask, 0x1000);
    EXPECT_EQ(move->flavorPtr[0].wordmask, 0x3000);
    EXPECT_EQ(move->flavorPtr[0].longmask, 0x2000);
    EXPECT_EQ(move->flavorPtr[7].source, USPDirect);
    EXPECT_EQ(row("NOP")->flavorPtr[0].wordmask, 0x4E71);
    EXPECT_EQ(row("NOP")->flavorPtr[0].source, 0);
    EXPECT_EQ(row("BFINS")->flavorPtr[0].dest, M_BITFIELD);
}

class InstLookupTest : public ::testing::Test {
protected:
    void SetUp() override { resetAssembler(); }
    void TearDown() override {
        clearSymbols();
        // A global switch that two of the tests turn on; left set, it would let bit-field words
        // through in a later test.
        BITflag = false;
    }
};

TEST_F(InstLookupTest, SizeSuffixes) {
    struct Case {
        const char* text;
        const char* mnemonic;  // null: no row
        char size;
        // An unknown size letter raises a code but keeps the row and the rest, so MOVE.X can still
        // be parsed further. A second letter after the size, as in MOVE.BX, makes the word
        // unusable.
        int code;
        // Normally starts at the character that ended the word. In the row with a period followed
        // by a blank, the blank is taken as the size position, which gives SZ_WORD and leaves only
        // the newline.
        const char* rest;
    } cases[] = {
        {"MOVE.B D0,D1\n", "MOVE", SZ_BYTE, 0, " D0,D1\n"},
        {"MOVE.W D0,D1\n", "MOVE", SZ_WORD, 0, " D0,D1\n"},
        {"MOVE.L D0,D1\n", "MOVE", SZ_LONG, 0, " D0,D1\n"},
        {"BRA.S X\n", "BRA", SZ_SHORT, 0, " X\n"},
        {"MOVE D0,D1\n", "MOVE", SZ_NONE, 0, " D0,D1\n"},
        {"MOVE", "MOVE", SZ_NONE, 0, ""},
        {"MOVE.L", "MOVE", SZ_LONG, 0, ""},
        {"MOVE.X D0,D1\n", "MOVE", SZ_NONE, E_INV_SIZE_CODE, " D0,D1\n"},
        {"MOVE.BX D0,D1\n", nullptr, 0, E_SYNTAX, nullptr},
        {"MOVE.", "MOVE", SZ_NONE, E_INV_SIZE_CODE, ""},
        {"MOVE. \n", "MOVE", SZ_WORD, 0, "\n"},
        {"MOVE,D0\n", nullptr, 0, E_SYNTAX, nullptr},
        {"MOVEX\n", nullptr, 0, E_INV_OPCODE, nullptr},
        {"NOP\tTEXT\n", "NOP", SZ_NONE, 0, "\tTEXT\n"},
        {"ABCD.B -(A0),-(A1)\n", "ABCD", SZ_BYTE, 0, " -(A0),-(A1)\n"},
        {"UNLK\n", "UNLK", SZ_NONE, 0, "\n"},
        {"ADD", "ADD", SZ_NONE, 0, ""},
        {"ZZZ", nullptr, 0, E_INV_OPCODE, nullptr},
        {"AAA", nullptr, 0, E_INV_OPCODE, nullptr},
        {"SECTIONS\n", nullptr, 0, E_INV_OPCODE, nullptr},   // eight characters, one past SECTION
        {"SECTIO\n", nullptr, 0, E_INV_OPCODE, nullptr},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        LookupResult r = look(text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(r.code, c.code);
        if (c.rest == nullptr) {
            EXPECT_EQ(r.rest, nullptr);
            continue;
        }
        ASSERT_NE(r.rest, nullptr);
        EXPECT_STREQ(r.rest, c.rest);
        ASSERT_NE(r.row, nullptr);
        EXPECT_STREQ(r.row->mnemonic, c.mnemonic);
        EXPECT_EQ(r.size, c.size);
    }
}

TEST_F(InstLookupTest, EveryTableWordIsFound) {
    // The table also holds bit-field words, which are refused while this is off.
    BITflag = true;
    for (int i = 0; i < tableSize; i++) {
        std::string text = std::string(instTable[i].mnemonic) + "\n";
        LookupResult r = look(text);
        // Compares addresses, so the look-up must reach this very row, including the first and the
        // last of the table.
        EXPECT_EQ(r.row, &instTable[i]) << instTable[i].mnemonic;
        EXPECT_EQ(r.code, 0) << instTable[i].mnemonic;
    }
}

TEST_F(InstLookupTest, BitFieldWordsOnlyWithBitFlag) {
    std::string text = "BFTST D0{0:8}\n";
    LookupResult off = look(text);
    EXPECT_EQ(off.rest, nullptr);
    EXPECT_EQ(off.code, E_INV_OPCODE);
    BITflag = true;
    // Set afresh because instLookup receives a writable pointer into the text.
    text = "BFTST D0{0:8}\n";
    LookupResult on = look(text);
    ASSERT_NE(on.rest, nullptr);
    EXPECT_STREQ(on.row->mnemonic, "BFTST");
    EXPECT_EQ(on.code, 0);
}

TEST_F(InstLookupTest, MacroName) {
    definePass1("SHOW_IT", 1234, SYM_MACRO);
    definePass1("PLAIN", 5);
    std::string text = "SHOW_IT.L A,B\n";
    LookupResult r = look(text);
    ASSERT_NE(r.rest, nullptr);
    EXPECT_EQ(r.row, &asmMac);
    EXPECT_EQ(r.size, SZ_LONG);
    EXPECT_EQ(r.code, 0);
    // Since all macros share asmMac, the symbol's value in macroFP is what tells which macro was
    // called.
    EXPECT_EQ(macroFP, 1234);
    EXPECT_STREQ(r.rest, " A,B\n");

    text = "PLAIN\n";
    r = look(text);
    EXPECT_EQ(r.rest, nullptr);
    // An ordinary symbol is not callable, so it is treated like an unknown word.
    EXPECT_EQ(r.code, E_INV_OPCODE);
}

TEST_F(InstLookupTest, MacroCalledBeforeItsDefinitionWarnsInPassTwo) {
    definePass1("EARLY", 10, SYM_MACRO);
    std::string text = "EARLY\n";
    EXPECT_EQ(look(text).code, 0);  // pass 1: nothing
    pass2 = true;
    text = "EARLY\n";
    LookupResult r = look(text);
    EXPECT_EQ(r.row, &asmMac);
    // Only a warning: the row is still returned and the call stays usable.
    EXPECT_EQ(r.code, W_FORWARD_MACRO);
    int code = 0;
    // lookup returns the table entry itself, so setting the flag through it changes what the next
    // look-up sees.
    lookup("EARLY", 0, &code)->flags |= SYM_PASS2;  // the MACRO line has been met
    text = "EARLY\n";
    EXPECT_EQ(look(text).code, 0);
}

TEST_F(InstLookupTest, WordsComparedByTheirFirst33Characters) {
    // Exactly 33 characters, so the seven that follow in the text lie beyond the compared part.
    std::string name33 = "M" + std::string(32, 'X');
    definePass1(name33.c_str(), 77, SYM_MACRO);
    std::string text = name33 + "YYYYYYY\n";  // 40 characters
    LookupResult r = look(text);
    ASSERT_NE(r.rest, nullptr);
    EXPECT_EQ(r.row, &asmMac);
    // The whole word of 40 characters is skipped, not just the 33 compared, or the Y's would be
    // left as operands.
    EXPECT_STREQ(r.rest, "\n");

    // Starting with a mnemonic is not enough; the word must match as a whole.
    std::string longMove = "MOVE" + std::string(36, 'Q') + "\n";
    EXPECT_EQ(look(longMove).code, E_INV_OPCODE);
    // 600 characters with no newline: the word ends only with the string, far past the compared
    // length, and must be refused in the ordinary way.
    std::string veryLong(600, 'A');
    EXPECT_EQ(look(veryLong).code, E_INV_OPCODE);
}
