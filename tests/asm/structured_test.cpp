// Structured statements: hand-written listings of every form with the bytes
// that GNU as makes of the same expansion written as plain instructions, the
// closers' errors, the faults a condition list can hide, and a program of
// every form run on the simulation core.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../Sim/assembled_program.h"
#include "SIMOPS2.h"
#include "STARTSIM.h"
#include "asm_files.h"
#include "asm_fixture.h"

namespace {

const std::filesystem::path fixtureFolder = std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden_struct";

AsmOptions expanded(bool sex = true, bool war = true) {
    AsmOptions o;
    o.sex = sex;
    o.war = war;
    return o;
}

// The data bytes of the S1/S2/S3 records, in file order.
std::vector<unsigned char> srecBytes(const std::string& srec) {
    std::vector<unsigned char> bytes;
    for (const std::string& l : splitLines(srec)) {
        if (l.size() < 4 || l[0] != 'S' || l[1] < '1' || l[1] > '3')
            continue;
        int addressBytes = l[1] - '0' + 1;
        int count = std::stoi(l.substr(2, 2), nullptr, 16);
        for (int i = 1 + addressBytes; i < count; i++)
            bytes.push_back(static_cast<unsigned char>(std::stoi(l.substr(2 + 2 * i, 2), nullptr, 16)));
    }
    return bytes;
}

bool haveGas() {
    return std::system("m68k-linux-gnu-as --version >/dev/null 2>&1") == 0;
}

// The bytes GNU as makes of a source file, or nothing when it fails.
std::vector<unsigned char> gasBytes(const std::filesystem::path& source) {
    std::filesystem::path folder = scratchFolder();
    std::string o = (folder / "t.o").string(), b = (folder / "t.bin").string();
    std::string cmd = "m68k-linux-gnu-as -m68000 '" + source.string() + "' -o '" + o +
                      "' && m68k-linux-gnu-objcopy -O binary '" + o + "' '" + b + "'";
    std::vector<unsigned char> bytes;
    if (std::system(cmd.c_str()) == 0) {
        std::string text = readWholeFile(b);
        bytes.assign(text.begin(), text.end());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return bytes;
}

Assembly assembleFixture(const std::string& name, const AsmOptions& options) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / (name + ".X68");
    writeWholeFile(source, readWholeFile(fixtureFolder / (name + ".X68")));
    Assembly a = assemblePath(source, options);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return a;
}

// The generated lines of a listing (marker "s" after the line number).
std::vector<std::string> generatedLines(const std::string& listing) {
    std::vector<std::string> out;
    for (const std::string& l : locatedLines(listing))
        if (l.size() > 39 && l[38] == 's')
            out.push_back(l.substr(40));
    return out;
}

std::vector<std::pair<int, std::string>> messagesOf(const std::string& source) {
    return assembleText(source, expanded(false, false)).messages;
}

// The listed text of a generated instruction line and of a label line.
std::string g(const char* op, const char* operands) {
    std::string s = std::string(12, ' ') + op;
    if (operands[0] != '\0') {
        s += std::string(8 - std::string(op).size(), ' ');
        s += operands;
    }
    return s;
}

std::string lbl(const char* name) {
    return name;
}

class StructuredGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(StructuredGolden, ListingMatchesTheHandWrittenOne) {
    std::string name = GetParam();
    Assembly a = assembleFixture(name, expanded());
    EXPECT_EQ(a.listing, readWholeFile(fixtureFolder / (name + ".L68")));
    EXPECT_EQ(a.errors, 0);
}

TEST_P(StructuredGolden, BytesMatchGnuAsOfThePlainExpansion) {
    if (!haveGas())
        GTEST_SKIP() << "m68k-linux-gnu-as not installed";
    std::string name = GetParam();
    Assembly a = assembleFixture(name, expanded(false));
    std::vector<unsigned char> expected = gasBytes(fixtureFolder / (name + ".s"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(srecBytes(a.srec), expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, StructuredGolden, ::testing::Values("if", "while", "repeat", "for", "dbloop"));

// Without OPT SEX only the statement lines are listed, and a generated line
// only when it carries a code.
TEST(StructuredListing, ExpansionListedOnlyUnderSex) {
    const std::string source = "\tIF D0 <EQ> #1 THEN\n\tNOP\n\tENDI\n\tIF D0 <XX> D1 THEN\n\tENDI\n";
    Assembly quiet = assembleText(source, expanded(false, false));
    std::vector<std::string> lines = locatedLines(quiet.listing);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(32), "     1              IF D0 <EQ> #1 THEN");
    EXPECT_EQ(lines[1].substr(32), "     2              NOP");
    EXPECT_EQ(lines[2].substr(32), "     3              ENDI");
    EXPECT_EQ(lines[3].substr(32), "     4              IF D0 <XX> D1 THEN");
    // The faulty generated line is listed after its message.
    EXPECT_EQ(lines[4].substr(32), "     5s " + g("B??", ".1"));
    EXPECT_EQ(codeField(lines[0]), "");
    EXPECT_EQ(lines[5].substr(0, 8), "0000000C");   // ENDI after CMP, BNE, NOP, CMP
    EXPECT_EQ(quiet.messages.size(), 1u);
    EXPECT_EQ(quiet.messages[0], std::make_pair(4, std::string("ERROR: Invalid syntax\n")));

    Assembly loud = assembleText(source, expanded(true, false));
    EXPECT_EQ(generatedLines(loud.listing),
              (std::vector<std::string>{g("CMP.W", "#1,D0"), g("BNE", ".0"), lbl(".0"), g("CMP.W", "D1,D0"),
                                        g("B??", ".1"), lbl(".1")}));
}

TEST(StructuredListing, HexLettersStayLowerCaseInTheListing) {
    std::string source;
    for (int i = 0; i < 27; i++)
        source += "\tIF <EQ> THEN\n\tNOP\n\tENDI\n";
    Assembly a = assembleText(source, expanded(true, false));
    EXPECT_EQ(a.errors, 0);
    std::vector<std::string> gen = generatedLines(a.listing);
    ASSERT_EQ(gen.size(), 54u);
    EXPECT_EQ(gen[2 * 10], g("BNE", ".a"));
    EXPECT_EQ(gen[2 * 16 + 1], ".10");
    EXPECT_EQ(gen[2 * 26 + 1], ".1a");
}

TEST(StructuredLabels, StatementLabelTakesTheStartAndGeneratedLabelsAreSymbols) {
    std::string source =
        "\tNOP\n"
        "TOP\tWHILE D0 <NE> #0 DO\n"
        "\tSUBQ.W\t#1,D0\n"
        "\tENDW\n"
        "\tBRA\tTOP\n";
    AsmOptions o = expanded(false, false);
    o.cre = true;
    Assembly a = assembleText(source, o);
    EXPECT_EQ(a.errors, 0);
    // WHILE's label is its first generated label's address; the final branch
    // goes back to 2 from 0x0E: 60F2.
    std::vector<unsigned char> bytes = srecBytes(a.srec);
    std::vector<unsigned char> expected = {0x4E, 0x71, 0xB0, 0x7C, 0x00, 0x00, 0x67, 0x00, 0x00, 0x06,
                                           0x53, 0x40, 0x60, 0xF4, 0x60, 0xF2};
    EXPECT_EQ(bytes, expected);
}

// ---------------------------------------------------------------------------
// Closers and their errors
// ---------------------------------------------------------------------------

struct CloserCase {
    const char* source;
    std::vector<std::pair<int, std::string>> messages;
};

const std::string noIf = "ERROR: No matching IF statement was found\n";
const std::string noWhile = "ERROR: No matching WHILE statement was found\n";
const std::string noRepeat = "ERROR: No matching REPEAT statement was found\n";
const std::string noFor = "ERROR: No matching FOR statement was found\n";
const std::string noDbloop = "ERROR: No matching DBLOOP statement was found\n";

const CloserCase closerCases[] = {
    // Nothing open.
    {"\tENDI\n", {{1, noIf}}},
    {"\tELSE\n", {{1, noIf}}},
    {"\tENDW\n", {{1, noWhile}}},
    {"\tUNTIL D0 <EQ> #0 DO\n", {{1, noRepeat}}},
    {"\tENDF\n", {{1, noFor}}},
    {"\tUNLESS\n", {{1, noDbloop}}},
    // Too few entries: only the IF is open, so ENDW does nothing.
    {"\tIF <EQ> THEN\n\tENDW\n\tENDI\n", {{2, noWhile}}},
    {"\tREPEAT\n\tENDF\n\tUNTIL <EQ> DO\n", {{2, noFor}}},
    // A DBLOOP entry but no register on its stack is impossible; an IF entry
    // with an empty register stack is refused.
    {"\tIF <EQ> THEN\n\tUNLESS\n\tENDI\n", {{2, noDbloop}}},
    // Wrong kind: the closer takes the entry anyway.
    {"\tREPEAT\n\tENDI\n", {{2, noIf}}},
    {"\tDBLOOP D0 = #1\n\tUNTIL <EQ> DO\n", {{2, noRepeat}}},
    {"\tFOR D0 = #1 TO #2 DO\n\tUNLESS\n", {{1, "ERROR: FOR without ENDF\n"}, {2, noDbloop}}},
    // Openers left open at the end: the branch to the missing label names it.
    {"\tIF D0 <EQ> #1 THEN\n\tNOP\n", {{1, "ERROR: IF without ENDI\n"}}},
    {"\tIF D0 <EQ> #1 THEN\n\tELSE\n\tNOP\n", {{2, "ERROR: IF without ENDI\n"}}},
    {"\tWHILE D0 <EQ> #1 DO\n\tNOP\n", {{1, "ERROR: WHILE without ENDW\n"}}},
    {"\tFOR D0 = #1 TO #2 DO\n\tNOP\n", {{1, "ERROR: FOR without ENDF\n"}}},
};

TEST(StructuredClosers, ErrorsOfEveryCloser) {
    for (const CloserCase& c : closerCases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(messagesOf(c.source), c.messages);
    }
}

// Entries left open by one assembly are gone in the next, and its labels
// start again from the first of each kind.
TEST(StructuredClosers, NothingCarriesOverToTheNextAssembly) {
    assembleText("\tIF <EQ> THEN\n\tREPEAT\n\tDBLOOP D1 = #1\n", expanded(false, false));
    EXPECT_EQ(messagesOf("\tUNLESS\n\tUNTIL <EQ> DO\n\tENDI\n"),
              (std::vector<std::pair<int, std::string>>{{1, noDbloop}, {2, noRepeat}, {3, noIf}}));
    Assembly a = assembleText("\tIF <EQ> THEN\n\tNOP\n\tENDI\n\tREPEAT\n\tUNTIL <EQ> DO\n", expanded(true, false));
    EXPECT_EQ(generatedLines(a.listing),
              (std::vector<std::string>{g("BNE", ".0"), lbl(".0"), lbl(".30000000"), g("BNE", ".30000000")}));
}

// ENDW right after an IF inside a WHILE: the IF's label and the WHILE's exit
// label are taken, and the two lines generated with them.
TEST(StructuredClosers, WrongKindExpandsWithThePoppedEntries) {
    Assembly a = assembleText("\tWHILE <T> DO\n\tIF <EQ> THEN\n\tENDW\n", expanded(true, false));
    EXPECT_EQ(generatedLines(a.listing),
              (std::vector<std::string>{lbl(".10000000"), g("BNE", ".0"), g("BRA", ".10000001"), lbl(".0")}));
    EXPECT_EQ(a.messages, (std::vector<std::pair<int, std::string>>{{3, noWhile}}));
}

// An open block leaves every later line its length: no phase errors or
// second definitions cascade after it, in either order of the passes.
TEST(StructuredClosers, OpenBlocksKeepLaterLabelsInStep) {
    std::string source =
        "\tIF D0 <EQ> #1 THEN\n"
        "\tWHILE D1 <NE> D2 DO\n"
        "\tFOR D3 = #1 TO #9 DO\n"
        "\tREPEAT\n"
        "\tDBLOOP D4 = #3\n"
        "L1\tNOP\n"
        "\tBRA\tL1\n"
        "\tBRA\tL2\n"
        "L2\tNOP\n";
    Assembly a = assembleText(source, expanded(false, false));
    std::vector<std::pair<int, std::string>> expected = {
        {1, "ERROR: IF without ENDI\n"},
        {2, "ERROR: WHILE without ENDW\n"},
        {3, "ERROR: FOR without ENDF\n"},
    };
    EXPECT_EQ(a.messages, expected);
}

// ---------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------

TEST(StructuredConditions, BranchTable) {
    struct Row {
        const char* cc;
        int mode;
        int or1;
        const char* mnemonic;
    };
    const Row rows[] = {
        {"<GT>", 1, 0, "BLE"}, {"<GT>", 1, 1, "BGT"}, {"<GT>", 3, 0, "BGE"}, {"<GT>", 3, 1, "BLT"},
        {"<hi>", 1, 0, "BLS"}, {"<HI>", 3, 0, "BHS"}, {"<CC>", 1, 1, "BCC"}, {"<CC>", 1, 0, "BLO"},
        {"<CS>", 1, 1, "BCS"}, {"<CS>", 3, 1, "BHI"}, {"<VS>", 3, 0, "BVC"}, {"<PL>", 1, 0, "BMI"},
        {"<XX>", 1, 0, "B??"}, {"", 1, 0, "B??"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(getBcc(r.cc, r.mode, r.or1), r.mnemonic) << r.cc << " " << r.mode << " " << r.or1;
}

struct ExpansionCase {
    const char* source;
    std::vector<std::string> generated;   // listed text of the generated lines
    std::vector<std::pair<int, std::string>> messages;
};

const std::string syntax = "ERROR: Invalid syntax\n";

const ExpansionCase expansionCases[] = {
    {"\tIF <EQ> THEN\n\tENDI\n", {g("BNE", ".0"), lbl(".0")}, {}},
    {"\tIF D0 <EQ> D1 THEN\n\tENDI\n", {g("CMP.W", "D1,D0"), g("BNE", ".0"), lbl(".0")}, {}},
    // Neither operand is immediate or a register: nothing for the condition,
    // but its label is still pushed and closed.
    {"\tIF (A0) <EQ> (A1) THEN\n\tENDI\n", {lbl(".0")}, {{1, syntax}}},
    {"\tIF.S D0 <EQ> D1 THEN\n\tENDI\n", {lbl(".0")}, {{1, syntax}}},
    {"\tIF D0 <EQ> D1 THEN.X\n\tENDI\n", {lbl(".0")}, {{1, syntax}}},
    // THEN missing: branches without size, warning shown when warnings are on.
    {"\tIF D0 <EQ> D1\n\tENDI\n", {g("CMP.W", "D1,D0"), g("BNE", ".0"), lbl(".0")}, {}},
    // THEN.L sizes the false branch; the branch before OR stays short.
    {"\tIF D0 <EQ> D1 OR D2 <NE> D3 THEN.L\n\tENDI\n",
     {g("CMP.W", "D1,D0"), g("BEQ.S", ".0"), g("CMP.W", "D3,D2"), g("BEQ.L", ".1"), lbl(".0"), lbl(".1")},
     {}},
    // WHILE.B's size is the first condition's only; AND.L sizes the second.
    {"\tWHILE.B D0 <NE> #0 AND.L D1 <NE> #0 DO\n\tENDW\n",
     {lbl(".10000000"), g("CMP.B", "#0,D0"), g("BEQ", ".10000001"), g("CMP.L", "#0,D1"), g("BEQ", ".10000001"),
      g("BRA", ".10000000"), lbl(".10000001")},
     {}},
    // FOR counting up when the TO word is anything but DOWNTO, and without DO.
    {"\tFOR D1 = #1 UPTO #3\n\tENDF\n",
     {g("MOVE.W", "#1,D1"), g("BRA.S", ".20000001"), lbl(".20000000"), g("ADD.W", "#1,D1"), lbl(".20000001"),
      g("CMP.W", "#3,D1"), g("BGT", ".20000002"), g("BRA", ".20000000"), lbl(".20000002")},
     {}},
    {"\tFOR.X D1 = #1 TO #3 DO\n\tENDF\n",
     {g("MOVE#1,D1", ""), g("BRA.S", ".20000001"), lbl(".20000000"), g("ADD#1,D1", ""), lbl(".20000001"),
      g("CMP#3,D1", ""), g("BGT", ".20000002"), g("BRA", ".20000000"), lbl(".20000002")},
     // Each sizeless line fails, and the first branch then meets its own target.
     {{1, syntax}, {1, "ERROR: Branch instruction displacement is out of range or invalid\n"}, {1, syntax},
      {1, syntax}, {1, syntax}}},
    // DBLOOP with a register that is no data register still expands.
    {"\tDBLOOP D8 = #5\n\tUNLESS\n",
     {g("MOVE", "#5,D8"), lbl(".40000000"), g("DBRA", "D8,.40000000")},
     {{1, "ERROR: Undefined symbol\n"}, {1, syntax}, {2, "ERROR: Invalid addressing mode\n"}}},
    {"\tDBLOOP D1 = #5\n\tUNLESS <T>\n", {g("MOVE", "#5,D1"), lbl(".40000000"), g("DB??", "D1,.40000000")},
     {{2, syntax}}},
    {"\tDBLOOP D1 = #5\n\tUNLESS (A0) <EQ> (A1)\n", {g("MOVE", "#5,D1"), lbl(".40000000")}, {{2, syntax}}},
};

TEST(StructuredConditions, ExpansionsAndTheirCodes) {
    for (const ExpansionCase& c : expansionCases) {
        SCOPED_TRACE(c.source);
        Assembly a = assembleText(c.source, expanded(true, false));
        EXPECT_EQ(generatedLines(a.listing), c.generated);
        EXPECT_EQ(a.messages, c.messages);
    }
}

TEST(StructuredConditions, MissingThenAndDoWarn) {
    Assembly a = assembleText("\tIF <EQ>\n\tENDI\n\tWHILE <EQ>\n\tENDW\n\tREPEAT\n\tUNTIL <EQ>\n\tFOR D0 = #1 TO #2\n\tENDF\n",
                              expanded(false, true));
    std::vector<std::pair<int, std::string>> expected = {
        {1, "WARNING: THEN expected\n"},
        {3, "WARNING: DO expected\n"},
        {6, "WARNING: DO expected\n"},
        {7, "WARNING: DO expected\n"},
        {9, "WARNING: END directive missing, starting address not set\n"},
    };
    EXPECT_EQ(a.messages, expected);
    EXPECT_EQ(a.errors, 0);
}

// More than one joining word would compile two conditions and drop the rest,
// with the dropped OR turning the second branch around: refused instead.
TEST(StructuredConditions, ThirdConditionIsRefused) {
    const char* sources[] = {
        "\tIF D0 <EQ> #1 AND D1 <EQ> #2 OR D2 <EQ> #3 THEN\n\tNOP\n\tENDI\n",
        "\tIF <EQ> AND <MI> OR <VS> THEN\n\tNOP\n\tENDI\n",
        "\tIF D0 <EQ> #1 OR D1 <EQ> #2 AND D2 <EQ> #3 THEN\n\tNOP\n\tENDI\n",
        "\tWHILE <EQ> AND <MI> AND <VS> DO\n\tNOP\n\tENDW\n",
        "\tREPEAT\n\tNOP\n\tUNTIL <EQ> OR <MI> OR <VS> DO\n",
    };
    for (const char* s : sources) {
        SCOPED_TRACE(s);
        Assembly a = assembleText(s, expanded(true, false));
        ASSERT_EQ(a.messages.size(), 1u);
        EXPECT_EQ(a.messages[0].second, syntax);
    }
}

// Words of a comment never join a condition or turn its branch around.
TEST(StructuredConditions, CommentWordsAreNotConditions) {
    const char* sources[] = {
        "\tIF <EQ> THEN ; OR ELSE\n\tENDI\n",
        "\tIF <EQ> THEN OR NOT\n\tENDI\n",
        "\tIF <EQ> ;OR <MI> THEN\n\tENDI\n",
    };
    for (const char* s : sources) {
        SCOPED_TRACE(s);
        Assembly a = assembleText(s, expanded(true, false));
        EXPECT_EQ(generatedLines(a.listing), (std::vector<std::string>{g("BNE", ".0"), lbl(".0")}));
        EXPECT_EQ(a.errors, 0);
    }
    Assembly a = assembleText("\tWHILE D0 <NE> #0 DO ; OR AND\n\tENDW\n", expanded(true, false));
    EXPECT_EQ(generatedLines(a.listing),
              (std::vector<std::string>{lbl(".10000000"), g("CMP.W", "#0,D0"), g("BEQ", ".10000001"),
                                        g("BRA", ".10000000"), lbl(".10000001")}));
}

// An indented label with its colon still names the statement's start.
TEST(StructuredLabels, IndentedLabelWithColon) {
    Assembly a = assembleText("\tNOP\n  HERE: IF <EQ> THEN\n\tENDI\n\tBRA\tHERE\n", expanded(true, false));
    EXPECT_EQ(a.errors, 0);
    EXPECT_EQ(generatedLines(a.listing), (std::vector<std::string>{g("BNE", ".0"), lbl(".0")}));
    EXPECT_EQ(srecBytes(a.srec), (std::vector<unsigned char>{0x4E, 0x71, 0x66, 0x00, 0x00, 0x02, 0x60, 0xFA}));
}

// A statement at an odd location (after an odd-length DC.B) starts on the
// next even address, so none of its labels can be an odd branch target.
TEST(StructuredLabels, OddLocationIsRoundedUp) {
    resetAssembler();
    listFlag = false;
    stcStack.clear();
    dbStack.clear();
    stcLabelI = 0;
    stcLabelW = 0x10000000;
    lineIdent[0] = '\0';
    loc = 0x1001;
    int code = 0;
    std::snprintf(line, sizeof line, "%s", "ODD\tWHILE <T> DO\n");
    assemble(line, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(loc, 0x1002);
    code = 0;
    symbolEntry* odd = lookup("ODD", 0, &code);
    symbolEntry* top = lookup(".10000000", 0, &code);
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(odd->value, 0x1002);
    EXPECT_EQ(top->value, 0x1002);
    loc = 0x1007;
    std::snprintf(line, sizeof line, "%s", "\tENDW\n");
    assemble(line, &code);
    symbolEntry* exit = lookup(".10000001", 0, &code);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->value, 0x1008 + 2);   // after the even BRA.S back
    stcStack.clear();
    clearSymbols();
}

// The same after a real odd-length DC.B: the label that ENDI places, and the
// loop top that a WHILE places, are even branch targets.
TEST(StructuredLabels, StatementsAfterAnOddDcbStayEven) {
    Assembly a = assembleText("\tIF <EQ> THEN\n\tDC.B\t1\n\tENDI\n\tDC.B\t2\n\tWHILE <T> DO\n\tNOP\n\tENDW\n",
                              expanded(true, false));
    EXPECT_EQ(a.errors, 0);
    std::vector<std::string> lines = locatedLines(a.listing);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1].substr(0, 19), "00000000  6600 0004");   // BNE to 6, not 5
    EXPECT_EQ(lines[3].substr(0, 8), "00000006");               // ENDI
    EXPECT_EQ(lines[4].substr(0, 8), "00000006");               // .0
    EXPECT_EQ(lines[6].substr(0, 8), "00000008");               // WHILE
    EXPECT_EQ(lines[7].substr(0, 8), "00000008");               // .10000000
    EXPECT_EQ(lines[10].substr(0, 14), "0000000A  60FC");       // BRA back to 8
}

// Inside a macro expansion the statement line is listed with the macro
// marker even when expansions are not listed; its generated lines carry the
// macro marker followed by s.
TEST(StructuredListing, InsideAMacroExpansion) {
    const std::string source =
        "TEST\tMACRO\n"
        "\tIF \\1 <EQ> #1 THEN\n"
        "\tNOP\n"
        "\tENDI\n"
        "\tENDM\n"
        "\tTEST\tD0\n";
    Assembly a = assembleText(source, expanded(true, false));
    EXPECT_EQ(a.errors, 0);
    std::vector<std::string> texts;
    for (const std::string& l : locatedLines(a.listing))
        texts.push_back(l.substr(38));
    ASSERT_GE(texts.size(), 11u);
    EXPECT_EQ(texts[6], "m             IF D0 <EQ> #1 THEN");
    EXPECT_EQ(texts[7], "ms             CMP.W   #1,D0");
    EXPECT_EQ(texts[8], "ms             BNE     .0");
    EXPECT_EQ(texts[9], "m             ENDI");
    EXPECT_EQ(texts[10], "ms .0");
    EXPECT_EQ(srecBytes(a.srec), (std::vector<unsigned char>{0xB0, 0x7C, 0x00, 0x01, 0x66, 0x00, 0x00, 0x04, 0x4E,
                                                             0x71}));
}

// ---------------------------------------------------------------------------
// A program of every form, run on the core
// ---------------------------------------------------------------------------

class StructuredProgram : public AssembledProgramTest {};

TEST_F(StructuredProgram, EveryFormRunsToTheExpectedRegisters) {
    const std::filesystem::path src = folder / "prog.X68";
    writeWholeFile(src,
                   "START\tMOVEQ\t#0,D0\n"
                   "\tMOVEQ\t#0,D2\n"
                   "\tMOVEQ\t#7,D3\n"
                   "\tIF D3 <GT> #5 THEN\n"
                   "\tMOVEQ\t#1,D4\n"
                   "\tELSE\n"
                   "\tMOVEQ\t#2,D4\n"
                   "\tENDI\n"
                   "\tIF D3 <LT> #5 OR D3 <EQ> #7 THEN\n"
                   "\tADDQ.L\t#8,D4\n"
                   "\tENDI\n"
                   "\tIF D3 <GT> #0 AND D3 <LT> #5 THEN.S\n"
                   "\tMOVEQ\t#0,D4\n"
                   "\tENDI\n"
                   "\tMOVEA.L\tD4,A4\n"
                   "* WHILE: the sum of 1 to 10\n"
                   "\tMOVEQ\t#1,D1\n"
                   "\tWHILE D1 <LE> #10 DO\n"
                   "\tADD.L\tD1,D0\n"
                   "\tADDQ.L\t#1,D1\n"
                   "\tENDW\n"
                   "\tREPEAT\n"
                   "\tADDQ.L\t#1,D2\n"
                   "\tUNTIL D2 <EQ> #5 OR D2 <GT> #100 DO\n"
                   "\tMOVEQ\t#0,D5\n"
                   "\tFOR D6 = #1 TO #4 DO\n"
                   "\tADD.W\tD6,D5\n"
                   "\tENDF\n"
                   "\tMOVEQ\t#0,D7\n"
                   "\tFOR.L D6 = #10 DOWNTO #1 BY #3 DO\n"
                   "\tADDQ.L\t#1,D7\n"
                   "\tENDF\n"
                   "\tDBLOOP D3 = #4\n"
                   "\tADDQ.W\t#1,A1\n"
                   "\tUNLESS\n"
                   "\tDBLOOP D1 = #9\n"
                   "\tADDQ.W\t#1,A2\n"
                   "\tCMPA.W\t#3,A2\n"
                   "\tUNLESS <NE>\n"
                   "\tMOVEQ\t#0,D4\n"
                   "\tDBLOOP D4 = #20\n"
                   "\tADDQ.W\t#1,A3\n"
                   "\tUNLESS A3 <NE> #4\n"
                   "\tSTOP\t#$2700\n");
    Assembly a = assemblePath(src, expanded(false, false));
    std::string messages;
    for (const auto& m : a.messages)
        messages += "Line " + std::to_string(m.first) + ": " + m.second;
    ASSERT_EQ(a.errors, 0) << messages;
    std::fill(mem.begin(), mem.end(), 0xFF);
    ErrorStream.Clear();
    ASSERT_EQ(loadSrec((folder / "prog.S68").c_str()), EXEC_OK) << err();
    initSim();
    OutStream.Clear();
    PC = OLD_PC = 0;
    halt = false;
    ErrorStream.Clear();
    runMode = true;
    for (int i = 0; i < 100000 && runMode; i++)
        runprog();
    ASSERT_TRUE(halt) << err();
    EXPECT_NE(err().find("STOP instruction executed"), std::string::npos) << err();
    EXPECT_EQ(A[4], 9u);            // IF/ELSE took THEN, the OR held, the AND failed
    EXPECT_EQ(D[0], 55u);           // WHILE
    EXPECT_EQ(D[2], 5u);            // REPEAT ... UNTIL with OR
    EXPECT_EQ(D[5], 10u);           // FOR 1 TO 4
    EXPECT_EQ(D[6], 0xFFFFFFFEu);   // FOR.L 10 DOWNTO 1 BY 3 leaves -2
    EXPECT_EQ(D[7], 4u);            // 10, 7, 4, 1
    EXPECT_EQ(A[1], 5u);            // DBLOOP #4 runs five times
    EXPECT_EQ(D[3], 0xFFFFu);       // and leaves the counter at -1
    EXPECT_EQ(A[2], 3u);            // UNLESS <NE> leaves when A2 reaches 3
    EXPECT_EQ(D[1], 7u);            // after two counts down from 9
    EXPECT_EQ(A[3], 4u);            // UNLESS A3 <NE> #4
    EXPECT_EQ(D[4], 17u);           // 20 counted down three times
}

}  // namespace
