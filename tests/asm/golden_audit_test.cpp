// A second set of whole-assembly fixtures, written by hand from the formats
// alone: listing layout, S-record packing, macro and structured expansions,
// messages and the closing lines. Each source sets its own options with OPT,
// so the caller's flags all start cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "asm_files.h"

namespace {

// Runs the assembler on known sources and compares what it gives back: listing, S-records,
// messages, counts and result. The first group reads its sources from a folder and compares them
// with stored .L68 and .S68 files; the later groups assemble short sources held in strings.
// messageTable serves two groups: one test sends its codes straight through printError, and
// tableText takes the expected texts of raisedCases from the same rows. The printError test sets
// the assembler's globals itself, so it has to put them back before another test runs.
const std::filesystem::path auditFolder = std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden_audit";

using Messages = std::vector<std::pair<int, std::string>>;

// The name is the stem of the .X68, .L68 and .S68 files and also the test's name suffix, so it
// must be unique and hold only characters GoogleTest accepts there.
struct AuditFixture {
    const char* name;
    int errors;
    int warnings;
    Messages messages;   // (source line, text) as the message sink gets them
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const AuditFixture& f, std::ostream* os) {
    *os << f.name;
}

const AuditFixture fixtures[] = {
    {"layout", 1, 1, {{16, "ERROR: Invalid opcode\n"}}},
    {"records", 0, 0, {}},
    {"macros", 1, 0, {{12, "ERROR: Immediate data exceeds 8 bits\n"}}},
    {"structured", 1, 0, {{12, "ERROR: Invalid syntax\n"}}},
    {"warnings",
     4,
     3,
     {{2, "WARNING: Origin value is odd (Location counter set to next highest address)\n"},
      {3, "ERROR: Displacement out of range\n"},
      {8, "WARNING: DO expected\n"},
      {9, "ERROR: Immediate data exceeds 8 bits\n"},
      {10, "ERROR: Branch instruction displacement is out of range or invalid\n"},
      {12, "'Stop' AT 100%\n"},
      {13, "WARNING: END directive missing, starting address not set\n"}}},
    {"longline", 1, 0, {{9, "ERROR: Invalid opcode\n"}}},
};

// Clears war explicitly, so a warning text can appear only where the source itself turns warnings
// on. With crlf set the same fixture is assembled with CR LF line ends.
Assembly assembleAudit(const AuditFixture& f, bool crlf = false) {
    AsmOptions options;
    options.war = false;
    return assembleFixtureCopy(auditFolder / (std::string(f.name) + ".X68"), options, crlf);
}

class GoldenAuditTest : public ::testing::TestWithParam<AuditFixture> {};

TEST_P(GoldenAuditTest, ListingMatches) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    EXPECT_EQ(a.listing, readWholeFile(auditFolder / (std::string(f.name) + ".L68")));
}

TEST_P(GoldenAuditTest, SRecordsMatch) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    EXPECT_EQ(a.srec, readWholeFile(auditFolder / (std::string(f.name) + ".S68")));
}

// Compares with the same stored files as the two tests above, so a CR that slipped through into a
// listing line or changed a record would show as a difference.
TEST_P(GoldenAuditTest, CrLfSourceGivesTheSameFiles) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f, true);
    EXPECT_EQ(a.listing, readWholeFile(auditFolder / (std::string(f.name) + ".L68")));
    EXPECT_EQ(a.srec, readWholeFile(auditFolder / (std::string(f.name) + ".S68")));
}

TEST_P(GoldenAuditTest, MessagesAndCounts) {
    const AuditFixture& f = GetParam();
    Assembly a = assembleAudit(f);
    // Compares whole vectors, so the order of the messages counts, and an extra or repeated one
    // fails as well.
    EXPECT_EQ(a.messages, f.messages);
    EXPECT_EQ(a.errors, f.errors);
    EXPECT_EQ(a.warnings, f.warnings);
    // The result stays 0 even for fixtures with errors: faults in the source are told by the
    // counts, not by the result.
    EXPECT_EQ(a.result, 0);
}

// The generator names each test after its fixture, so a row can be picked with a filter and keeps
// its name when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Audit, GoldenAuditTest, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<AuditFixture>& info) { return std::string(info.param.name); });

// An option met in pass 1 is already in force when pass 2 starts: a call
// before OPT MEX is listed expanded.
TEST(AuditOptions, OptionOfPassOneHoldsFromTheStartOfPassTwo) {
    AsmOptions options;
    options.war = false;
    Assembly a = assembleText("M\tMACRO\n\tNOP\n\tENDM\n\tM\n\tOPT\tMEX\n\tEND\t0\n", options);
    std::string expanded = "00000000  4E71                       5m             NOP\n";
    EXPECT_NE(a.listing.find(expanded), std::string::npos) << a.listing;
}

struct MessageRow {
    int code;
    const char* text;
};

// Every code with a message of its own, ascending.
const MessageRow messageTable[] = {
    {0x101, "WARNING: ASCII constant exceeds 4 characters\n"},
    {0x102, "WARNING: Numeric constant exceeds 32 bits\n"},
    {0x103, "WARNING: Evaluation of expression could not be completed\n"},
    {0x104, "WARNING: Forcing SHORT addressing disables range checking of extension word\n"},
    {0x105, "WARNING: Origin value is odd (Location counter set to next highest address)\n"},
    {0x106, "WARNING: END directive missing, starting address not set\n"},
    {0x107, "WARNING: Address expected\n"},
    {0x108, "WARNING: THEN expected\n"},
    {0x109, "WARNING: DO expected\n"},
    {0x10A, "WARNING: Forward reference may cause 'Symbol value differs...' error\n"},
    {0x201, "ERROR: Invalid size code\n"},
    {0x202, "ERROR: Quick immediate data range must be 1 to 8\n"},
    {0x203, "ERROR: Quick immediate data range exceeds 1 byte\n"},
    {0x204, "ERROR: Invalid vector number\n"},
    {0x205, "ERROR: Branch instruction displacement is out of range or invalid\n"},
    {0x206, "ERROR: Displacement out of range\n"},
    {0x207, "ERROR: Absolute address exceeds 16 bits\n"},
    {0x208, "ERROR: Immediate data exceeds 8 bits\n"},
    {0x209, "ERROR: Immediate data exceeds 16 bits\n"},
    {0x20A, "ERROR: Symbol is not a register list symbol\n"},
    {0x20B, "ERROR: Register list symbol used in an expression\n"},
    {0x20C, "ERROR: Invalid constant shift count\n"},
    {0x20D, "ERROR: Invalid operator\n"},
    {0x301, "ERROR: Undefined symbol\n"},
    {0x302, "ERROR: Division by zero attempted\n"},
    {0x303, "ERROR: Symbol defined more than once\n"},
    {0x305, "ERROR: Register list symbol not previously defined\n"},
    {0x306, "ERROR: Forward references not allowed with this directive\n"},
    {0x307, "ERROR: Invalid block length\n"},
    {0x401, "ERROR: Invalid syntax\n"},
    {0x402, "ERROR: Invalid opcode\n"},
    {0x403, "ERROR: Invalid addressing mode\n"},
    {0x404, "ERROR: Label required with this directive\n"},
    {0x405, "ERROR: ENDM expected\n"},
    {0x406, "ERROR: Too many arguments\n"},
    {0x407, "ERROR: Invalid argument\n"},
    {0x408, "ERROR: Comma expected\n"},
    {0x409, "ERROR: Symbol value differs between first and second pass\n"},
    {0x40A, "ERROR: Unable to access specified file\n"},
    {0x40B, "ERROR: Nested Macro calls are too many levels deep\n"},
    {0x40C, "ERROR: No matching IF statement was found\n"},
    {0x40D, "ERROR: No matching WHILE statement was found\n"},
    {0x40E, "ERROR: No matching REPEAT statement was found\n"},
    {0x40F, "ERROR: No matching FOR statement was found\n"},
    {0x410, "ERROR: IF without ENDI\n"},
    {0x411, "ERROR: WHILE without ENDW\n"},
    {0x412, "ERROR: FOR without ENDF\n"},
    {0x413, "ERROR: UNTIL without REPEAT\n"},
    {0x414, "ERROR: Label is not allowed\n"},
    {0x415, "ERROR: No matching DBLOOP statement was found\n"},
    {0x416, "ERROR: UNLESS without DBLOOP\n"},
    {0x417, "ERROR: Invalid bitfield\n"},
    {0x418, "ERROR: Too many macro expansions\n"},
    {0x419, "ERROR: Macro definitions too large\n"},
    {0x41A, "ERROR: Listing file too large\n"},
    {0x41B, "ERROR: S-Record file too large\n"},
    {0x41C, "ERROR: Too many lines assembled\n"},
    {0x41D, "ERROR: Line too long (more than 255 characters)\n"},
};

// Calls printError directly instead of assembling, which also covers codes that no source line can
// bring into a listing.
TEST(AuditMessages, EveryCodeSendsItsText) {
    FILE* list = std::tmpfile();
    // Checked before any global is changed, because a failed ASSERT returns at once and would skip
    // the restoring below.
    ASSERT_NE(list, nullptr);
    Messages sent;
    setAsmMessageSink([&sent](int n, const std::string& text) { sent.emplace_back(n, text); });
    bool warnings = WARflag;
    // Warnings must be switched on here, or the 0x1xx rows would be missing from the output.
    WARflag = true;
    int listingLine = lineNumL68;
    lineNumL68 = 7;
    std::string expectedListing;
    Messages expectedSent;
    for (const MessageRow& row : messageTable) {
        printError(list, row.code, 3);
        expectedListing += std::string("Line 7 ") + row.text;
        expectedSent.emplace_back(3, row.text);
    }
    // The sink holds a reference to the local vector, so it must be removed before this function
    // ends.
    setAsmMessageSink(nullptr);
    WARflag = warnings;
    lineNumL68 = listingLine;
    // A stream that was written must be repositioned before it is read; this also goes back to the
    // first message.
    std::rewind(list);
    std::string listing;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(list)) != EOF;)
        listing += static_cast<char>(c);
    std::fclose(list);
    EXPECT_EQ(listing, expectedListing);
    EXPECT_EQ(sent, expectedSent);
}

// Lines that raise more than one code: the listing and the message list get
// only the one that survives, and it is counted in its own class.
struct ReplacementCase {
    const char* what;
    const char* source;   // followed by END
    int line;             // source line (and listing line) of the message
    const char* text;
    int errors;
    int warnings;
};

void PrintTo(const ReplacementCase& c, std::ostream* os) {
    *os << c.what;
}

// In these rows a code with a higher leading digit replaces a lower one: the bad size 0x201 gives
// way to the undefined symbol 0x301, and 0x301 to the syntax error 0x401. Between two warnings the
// first stays, so swapping the DC.L operands swaps the text. The replaced code is not counted
// either: the forced short address leaves 0 warnings beside its 1 error.
const ReplacementCase replacementCases[] = {
    {"bad size, then an undefined symbol", "\tMOVE.X\tUNDEF,D0\n", 1, "ERROR: Undefined symbol\n", 1, 0},
    {"two faults of class 0x400", "LAB\tOPT\tFOO\n", 1, "ERROR: Label is not allowed\n", 1, 0},
    {"forced short address, then a displacement out of range", "\tMOVE.W\t$8000.W,40000(A0)\n", 1,
     "ERROR: Displacement out of range\n", 1, 0},
    {"two warnings: the first stays", "\tDC.L\t0+'ABCDE',$100000000\n", 1,
     "WARNING: ASCII constant exceeds 4 characters\n", 0, 1},
    {"the same two warnings the other way round", "\tDC.L\t$100000000,0+'ABCDE'\n", 1,
     "WARNING: Numeric constant exceeds 32 bits\n", 0, 1},
    {"an undefined symbol, then text after the operands", "\tMOVE.W\tUNDEF,D0,D1\n", 1,
     "ERROR: Invalid syntax\n", 1, 0},
    {"bad size, then a second definition", "L1\tNOP\nL1\tMOVE.X\tD0,D1\n", 2,
     "ERROR: Symbol defined more than once\n", 1, 0},
    {"division by zero, then an unknown value for EQU", "X\tEQU\t1/0\n", 1,
     "ERROR: Division by zero attempted\n", 1, 0},
    {"a size on FAIL stops it", "\tFAIL.W\tTEXT\n", 1, "ERROR: Invalid size code\n", 1, 0},
    {"a label on ENDC", "\tIFEQ\t0\nLAB\tENDC\n", 2, "ERROR: Label is not allowed\n", 1, 0},
};

// Each code from a line that raises it: its text, the source line it is
// reported on and the class it is counted in. 0x103 and 0x207 cannot reach
// a listing, 0x20D and 0x416 are never raised, 0x20E and 0x999 carry texts
// of their own.
struct RaisedCase {
    int code;
    const char* source;   // followed by END
    int line;
    int errors;
    int warnings;
};

// Prints the code in hex, as the tables write it: 405 rather than 1029.
void PrintTo(const RaisedCase& c, std::ostream* os) {
    *os << std::hex << c.code;
}

// Many rows sit just past a limit: ADDQ takes 1 to 8 and gets 9, TRAP ends at 15 and gets 16, and
// a signed 16-bit displacement ends at 32767 and gets 32768. BRA.S to *+2 would need displacement
// 0, which the short form cannot encode. In the 0x409 row the macro is called before its
// definition and expands only in pass 2, so L moves from address 0 to 2; the forward call adds the
// one warning.
const RaisedCase raisedCases[] = {
    {0x101, "\tDC.L\t0+'ABCDE'\n", 1, 0, 1},
    {0x102, "\tDC.L\t$100000000\n", 1, 0, 1},
    {0x104, "\tMOVE.W\t$8000.W,D0\n", 1, 0, 1},
    {0x105, "\tORG\t$1001\n", 1, 0, 1},
    {0x107, "\tEND\n", 1, 0, 1},
    {0x108, "\tIF\t<EQ>\n\tENDI\n", 1, 0, 1},
    {0x109, "\tWHILE\t<EQ>\n\tENDW\n", 1, 0, 1},
    {0x10A, "\tM\nM\tMACRO\n\tENDM\n", 1, 0, 1},
    {0x201, "\tMOVE.X\tD0,D1\n", 1, 1, 0},
    {0x202, "\tADDQ\t#9,D0\n", 1, 1, 0},
    {0x203, "\tMOVEQ\t#256,D0\n", 1, 1, 0},
    {0x204, "\tTRAP\t#16\n", 1, 1, 0},
    {0x205, "\tBRA.S\t*+2\n", 1, 1, 0},
    {0x206, "\tMOVE.W\t32768(A0),D0\n", 1, 1, 0},
    {0x208, "\tMOVE.B\t#256,D0\n", 1, 1, 0},
    {0x209, "\tMOVE.W\t#65536,D0\n", 1, 1, 0},
    {0x20A, "X\tEQU\t5\n\tMOVEM.L\t(SP)+,X\n", 2, 1, 0},
    {0x20B, "R\tREG\tD0-D2\n\tMOVE.L\t#R,D0\n", 2, 1, 0},
    {0x20C, "\tASL\t#9,D0\n", 1, 1, 0},
    {0x301, "\tMOVE.W\tUNDEF,D0\n", 1, 1, 0},
    {0x302, "\tMOVE.W\t#1/0,D0\n", 1, 1, 0},
    {0x303, "L\tNOP\nL\tNOP\n", 2, 1, 0},
    {0x305, "\tMOVEM.L\t(SP)+,SAVE\nSAVE\tREG\tD0\n", 1, 1, 0},
    {0x306, "\tORG\tFWD\nFWD\tEQU\t1\n", 1, 1, 0},
    {0x307, "\tDS.B\t-1\n", 1, 1, 0},
    {0x401, "\tMOVE.L\tD0,D1,D2\n", 1, 1, 0},
    {0x402, "\tFOO\n", 1, 1, 0},
    {0x403, "\tJMP\tD0\n", 1, 1, 0},
    {0x404, "\tEQU\t5\n", 1, 1, 0},
    {0x405, "M\tMACRO\n\tNOP\n", 3, 1, 1},
    {0x406, "M\tMACRO\n\tENDM\n\tM\t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36\n", 3, 1, 0},
    {0x407, "\tIFEQ\n\tENDC\n", 1, 1, 0},
    {0x408, "\tASL\tD1\n", 1, 1, 0},
    {0x409, "\tM\nM\tMACRO\n\tNOP\n\tENDM\nL\tNOP\n", 5, 1, 1},
    {0x40A, "\tINCLUDE\tNOSUCHFILE.X68\n", 1, 1, 0},
    {0x40B, "R\tMACRO\n\tR\n\tENDM\n\tR\n", 4, 1, 0},
    {0x40C, "\tENDI\n", 1, 1, 0},
    {0x40D, "\tENDW\n", 1, 1, 0},
    {0x40E, "\tUNTIL\t<EQ> DO\n", 1, 1, 0},
    {0x40F, "\tENDF\n", 1, 1, 0},
    {0x410, "\tIF\t<EQ> THEN\n", 1, 1, 0},
    {0x411, "\tWHILE\t<EQ> DO\n", 1, 1, 0},
    {0x412, "\tFOR\tD0 = #1 TO #2 DO\n", 1, 1, 0},
    {0x413, "\tBRA\t.30000005\n", 1, 1, 0},
    {0x414, "LAB\tOPT\tCRE\n", 1, 1, 0},
    {0x415, "\tUNLESS\n", 1, 1, 0},
    {0x417, "\tOPT\tBIT\n\tBFTST\tD0{0:33}\n", 2, 1, 0},
};

// Gives an empty text, not null, for a code without a row, because the caller builds a std::string
// from it.
const char* tableText(int code) {
    for (const MessageRow& row : messageTable)
        if (row.code == code)
            return row.text;
    return "";
}

class AuditRaisedTest : public ::testing::TestWithParam<RaisedCase> {};

TEST_P(AuditRaisedTest, ReportedWithItsTextAndCountedInItsClass) {
    const RaisedCase& c = GetParam();
    AsmOptions options;
    // Shown warnings are needed here, since the 0x1xx rows look for their text in the message
    // list.
    options.war = true;
    options.sex = true;
    Assembly a = assembleText(std::string(c.source) + "\tEND\t0\n", options);
    std::pair<int, std::string> expected{c.line, tableText(c.code)};
    // Searches instead of comparing the whole list, because some rows raise a second message, as
    // 0x405 and 0x409 do; the two counts below catch anything unexpected.
    EXPECT_NE(std::find(a.messages.begin(), a.messages.end(), expected), a.messages.end()) << a.listing;
    EXPECT_EQ(a.errors, c.errors) << a.listing;
    EXPECT_EQ(a.warnings, c.warnings) << a.listing;
}

// Without a name generator the tests are numbered by row, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Audit, AuditRaisedTest, ::testing::ValuesIn(raisedCases));

class AuditReplacementTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(AuditReplacementTest, OneCodeReachesListingAndMessageList) {
    const ReplacementCase& c = GetParam();
    AsmOptions options;
    options.war = true;
    Assembly a = assembleText(std::string(c.source) + "\tEND\t0\n", options);
    EXPECT_EQ(a.messages, (Messages{{c.line, c.text}})) << a.listing;
    std::string messageLine = "Line " + std::to_string(c.line) + " " + c.text;
    // Finds the first message by the word "Line ", so no source in the table may contain that text
    // itself.
    size_t at = a.listing.find("Line ");
    // With no message in the listing, substr at npos would throw; starting at 0 makes it an
    // ordinary failed comparison that prints the listing.
    EXPECT_EQ(a.listing.substr(at == std::string::npos ? 0 : at, messageLine.size()), messageLine) << a.listing;
    // Looks for a second message after the first. If there was none, npos + 1 wraps to 0 and the
    // whole listing is searched.
    EXPECT_EQ(a.listing.find("Line ", at + 1), std::string::npos) << a.listing;
    EXPECT_EQ(a.errors, c.errors);
    EXPECT_EQ(a.warnings, c.warnings);

    // Warnings not shown: nothing of them reaches the listing or the list,
    // and they still count.
    options.war = false;
    Assembly quiet = assembleText(std::string(c.source) + "\tEND\t0\n", options);
    // A row that ends in an error still sends its one message, while a row that ends in a warning
    // sends none, though its count below stays 1.
    EXPECT_EQ(quiet.messages.size(), c.errors > 0 ? 1u : 0u);
    EXPECT_EQ(quiet.listing.find("WARNING"), std::string::npos);
    EXPECT_EQ(quiet.errors, c.errors);
    EXPECT_EQ(quiet.warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Audit, AuditReplacementTest, ::testing::ValuesIn(replacementCases));

}  // namespace
