// Whole assemblies: hand-written listings and S-record files compared byte
// for byte, and the driver's handling of line ends, output names and files
// that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ASSEMBLE.h"
#include "asm_files.h"
#include "output_name_cases.h"

namespace {

const std::filesystem::path goldenFolder = std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden";

struct Golden {
    const char* name;
    AsmOptions options;
};

AsmOptions withWarnings(bool cre = false) {
    AsmOptions o;
    o.war = true;
    o.cre = cre;
    return o;
}

AsmOptions withoutWarnings(bool cre = false) {
    AsmOptions o;
    o.war = false;
    o.cre = cre;
    return o;
}

AsmOptions cexOn() {
    AsmOptions o = withWarnings();
    o.cex = true;
    return o;
}

// Every fixture: tests/asm/golden/NAME.X68 with its NAME.L68 and NAME.S68.
const Golden goldens[] = {
    {"noend", withWarnings()},
    {"labels", withoutWarnings(true)},
    {"dup", withWarnings(true)},
    {"cond", withWarnings()},
    {"errors", withWarnings()},
    {"basic", withWarnings()},
    {"end_none", withWarnings()},
    {"end_odd", withWarnings()},
    {"message_first", withWarnings()},
    {"dc_long", withWarnings()},
    {"cex", cexOn()},
    {"records", withWarnings()},
    {"records_wide", withWarnings()},
};

void PrintTo(const Golden& g, std::ostream* os) {
    *os << g.name;
}

Assembly assembleFixture(const Golden& g, bool crlf = false) {
    return assembleFixtureCopy(goldenFolder / (std::string(g.name) + ".X68"), g.options, crlf);
}

void expectGolden(const Golden& g, const Assembly& a) {
    std::string base = (goldenFolder / g.name).string();
    EXPECT_EQ(a.listing, readWholeFile(base + ".L68")) << g.name;
    EXPECT_EQ(a.srec, readWholeFile(base + ".S68")) << g.name;
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, ListingAndSRecordsMatch) {
    expectGolden(GetParam(), assembleFixture(GetParam()));
}

TEST_P(GoldenTest, CrLfSourceAssemblesTheSame) {
    expectGolden(GetParam(), assembleFixture(GetParam(), true));
}

// Lines ending in CR alone, as some editors save them, and a UTF-8 byte order
// mark before the first line change nothing: the same lines, numbers and code.
TEST_P(GoldenTest, CrLineEndsAndByteOrderMarkAssembleTheSame) {
    const Golden& g = GetParam();
    const std::filesystem::path fixture = goldenFolder / (std::string(g.name) + ".X68");
    expectGolden(g, assembleFixtureAs(fixture, g.options, "\r", false));
    expectGolden(g, assembleFixtureAs(fixture, g.options, "\n", true));
    expectGolden(g, assembleFixtureAs(fixture, g.options, "\r\n", true));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenTest, ::testing::ValuesIn(goldens));

// One assembly leaves nothing behind that changes the next: every fixture
// assembled after all the others still matches.
TEST(GoldenSequence, AssembliesInARowDoNotLeakState) {
    for (int round = 0; round < 2; round++)
        for (const Golden& g : goldens)
            expectGolden(g, assembleFixture(g));
    for (auto it = std::rbegin(goldens); it != std::rend(goldens); ++it)
        expectGolden(*it, assembleFixture(*it));
}

TEST(GoldenMessages, ReportedBySourceLine) {
    Assembly a = assembleFixture({"errors", withWarnings()});
    std::vector<std::pair<int, std::string>> expected = {
        {3, "ERROR: Invalid size code\n"},
        {4, "ERROR: Undefined symbol\n"},
        {5, "ERROR: Invalid opcode\n"},
        {6, "ERROR: Invalid addressing mode\n"},
        {7, "ERROR: Branch instruction displacement is out of range or invalid\n"},
        {8, "WARNING: Forcing SHORT addressing disables range checking of extension word\n"},
        {9, "ERROR: Invalid syntax\n"},
        {11, "WARNING: END directive missing, starting address not set\n"},
    };
    EXPECT_EQ(a.messages, expected);
    EXPECT_EQ(a.errors, 6);
    EXPECT_EQ(a.warnings, 2);
    EXPECT_EQ(a.result, 0);
}

TEST(GoldenMessages, WarningsCountWhenNotShown) {
    Assembly a = assembleFixture({"errors", withoutWarnings()});
    EXPECT_EQ(a.messages.size(), 6u);
    EXPECT_EQ(a.warnings, 2);
    EXPECT_EQ(a.listing.find("WARNING"), std::string::npos);
}

// A line longer than the 255 characters a line holds is read whole: it is
// one line, numbered as an editor numbers it. Only a cut that takes nothing
// but comment assembles; any other is one error on that line.
TEST(Driver, LongLinesAreOneLineEach) {
    struct Case {
        const char* what;
        std::string first;        // line 2 of the source, between ORG and FOO
        int errorLine;            // 0: line 2 assembles without a message
        std::string code;         // the S-record bytes at $1000
    };
    const std::string dcb = "\tDC.B\t" + [] {
        std::string s = "1";
        while (s.size() < 100000)
            s += ",1";
        return s;
    }();
    const Case cases[] = {
        {"comment after the instruction", "\tNOP\t;" + std::string(294, 'X'), 0, "4E71"},
        {"comment line", "* " + std::string(400, 'c'), 0, ""},
        {"semicolon comment line", std::string(300, ';'), 0, ""},
        {"100,000-character DC.B", dcb, 2, ""},
        {"label and long operand", "L\tDC.B\t'" + std::string(300, 'q') + "'", 2, ""},
        {"semicolon inside quotes", "\tDC.B\t'a ;" + std::string(300, 'q') + "'", 2, ""},
    };
    for (const Case& c : cases) {
        Assembly a = assembleText("\tORG\t$1000\n" + c.first + "\n\tFOO\n\tEND\t$1000\n", withoutWarnings());
        std::vector<std::pair<int, std::string>> expected;
        if (c.errorLine != 0)
            expected.emplace_back(c.errorLine, "ERROR: Line too long (more than 255 characters)\n");
        expected.emplace_back(3, "ERROR: Invalid opcode\n");
        EXPECT_EQ(a.messages, expected) << c.what;
        EXPECT_EQ(a.errors, static_cast<int>(expected.size())) << c.what;
        // Four source lines, four listing lines with their numbers.
        EXPECT_EQ(locatedLines(a.listing).size(), 4u) << c.what;
        EXPECT_NE(a.listing.find("Line 3 ERROR: Invalid opcode"), std::string::npos) << c.what;
        EXPECT_EQ(writtenHex(loadSRecords(a.srec), 0x1000), c.code) << c.what;
    }
}

// A macro body line too long is reported where it stands, once.
TEST(Driver, LongMacroBodyLineIsReportedOnItsLine) {
    Assembly a = assembleText("M\tMACRO\n\tDC.B\t" + std::string(300, '1') + "\n\tENDM\n\tM\n\tEND\n",
                              withoutWarnings());
    std::vector<std::pair<int, std::string>> expected = {
        {2, "ERROR: Line too long (more than 255 characters)\n"}};
    EXPECT_EQ(a.messages, expected);
}

// An INCLUDE file with its own mark and CR line ends reads as its lines; its
// messages carry the INCLUDE line's number, and the source goes on counting.
TEST(Driver, IncludedFileWithMarkAndCrLineEnds) {
    std::filesystem::path folder = scratchFolder();
    writeWholeFile(folder / "part.x68", withLineEnds("* part\n\tNOP\n\tBAD1\n", "\r", true));
    writeWholeFile(folder / "prog.X68",
                   withLineEnds("\tORG\t$1000\n\tINCLUDE\tpart.x68\n\tBAD2\n\tEND\t$1000\n", "\r", true));
    Assembly a = assemblePath(folder / "prog.X68", withoutWarnings());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::vector<std::pair<int, std::string>> expected = {{2, "ERROR: Invalid opcode\n"},
                                                         {3, "ERROR: Invalid opcode\n"}};
    EXPECT_EQ(a.messages, expected);
    const SRecordImage image = loadSRecords(a.srec);
    EXPECT_EQ(image.memory[0x1000], 0x4E);
    EXPECT_EQ(image.memory[0x1001], 0x71);
    EXPECT_FALSE(image.written[0x1002]);
}

TEST(Driver, ListingOnlyWhenAskedFor) {
    AsmOptions o = withoutWarnings();
    o.list = false;
    Assembly a = assembleText("\tNOP\n", o);
    EXPECT_TRUE(a.listing.empty());
    EXPECT_FALSE(a.srec.empty());
    o.list = true;
    o.obj = false;
    a = assembleText("\tNOP\n", o);
    EXPECT_FALSE(a.listing.empty());
    EXPECT_TRUE(a.srec.empty());
}

TEST(OutputNames, ReplaceTheExtensionOrStayBesideTheSource) {
    EXPECT_EQ(outputName("/work/prog.X68", ".L68"), "/work/prog.L68");
    EXPECT_EQ(outputName("prog.x68", ".S68"), "prog.S68");
    EXPECT_EQ(outputName("/work/prog", ".L68"), "/work/prog.L68");
    EXPECT_EQ(outputName("/work/a.b/prog", ".L68"), "/work/a.b/prog.L68");
    EXPECT_EQ(outputName("/work/.X68", ".L68"), "/work/.X68.L68");
    EXPECT_EQ(outputName("ab", ".S68"), "ab.S68");
    EXPECT_EQ(outputName("/w/p.s", ".S68"), "/w/p.s.S68");
    EXPECT_EQ(outputName("/w/", ".S68"), "");
    EXPECT_EQ(outputName("", ".L68"), "");
}

// Sources named as other editors name them: the outputs are written where
// outputName says, a source named like an output is never written over, and
// the S-record file holds the program of that source.
TEST(OutputNames, EverySourceNameAssemblesToTheNamesItGives) {
    for (const OutputNameCase& c : OUTPUT_NAME_CASES) {
        std::filesystem::path folder = scratchFolder();
        // What an earlier exercise left, which the cut name used to load.
        writeWholeFile(folder / "la.S68", "S1051000AABB8F\nS9031000EC\n");
        const std::string text = "\tORG\t$2000\n\tMOVEQ\t#7,D0\n\tEND\t$2000\n";
        const std::filesystem::path source = folder / c.source;
        writeWholeFile(source, text);
        EXPECT_EQ(outputName(source.string(), ".L68"), (folder / c.listing).string());
        EXPECT_EQ(outputName(source.string(), ".S68"), (folder / c.srec).string());
        assemblePath(source, withoutWarnings());
        EXPECT_EQ(readWholeFile(source), text) << c.source;
        EXPECT_NE(readWholeFile(folder / c.listing).find("MOVEQ"), std::string::npos) << c.source;
        const SRecordImage image = loadSRecords(readWholeFile(folder / c.srec));
        EXPECT_EQ(image.start, 0x2000u) << c.source;
        EXPECT_EQ(image.memory[0x2000], 0x70) << c.source;
        EXPECT_EQ(image.memory[0x2001], 0x07) << c.source;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

// A source without a four-character extension gets its outputs beside it,
// never a name cut into the folder's path.
TEST(OutputNames, ShortNameWritesInsideItsFolder) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path inner = folder / "dir";
    std::filesystem::create_directory(inner);
    std::filesystem::path source = inner / "p";
    writeWholeFile(source, "\tNOP\n");
    Assembly a = assemblePath(source, withoutWarnings());
    EXPECT_TRUE(std::filesystem::exists(inner / "p.L68"));
    EXPECT_TRUE(std::filesystem::exists(inner / "p.S68"));
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(entries, 1u);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A source whose own name ends in .L68 is not overwritten by its listing.
TEST(OutputNames, SourceNamedLikeItsListingSurvives) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / "prog.L68";
    writeWholeFile(source, "\tNOP\n");
    assemblePath(source, withoutWarnings());
    EXPECT_EQ(readWholeFile(source), "\tNOP\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "prog.L68.L68"));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(DriverFailures, MissingSourceIsNotASuccess) {
    assembleText("\tNOP\n", withoutWarnings());   // a clean assembly before
    std::filesystem::path folder = scratchFolder();
    Assembly a = assemblePath(folder / "missing.X68", withoutWarnings());
    EXPECT_EQ(a.result, 0x400);
    EXPECT_EQ(a.errors, 1);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0].first, 0);
    EXPECT_EQ(a.messages[0].second, "ERROR: Unable to open source file\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "Vorlanetemp.tmp"));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A folder standing where an output file must go: the other output is still
// written, and the assembly counts an error.
void expectBlockedOutput(const char* blocked, const char* message) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::create_directory(folder / blocked);
    writeWholeFile(folder / "prog.X68", "\tNOP\n");
    Assembly a = assemblePath(folder / "prog.X68", withoutWarnings());
    EXPECT_NE(a.result, 0);
    EXPECT_EQ(a.errors, 1);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0].second, message);
    EXPECT_TRUE(a.srec.empty() != a.listing.empty());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(DriverFailures, ListingThatCannotBeCreatedIsNotASuccess) {
    expectBlockedOutput("prog.L68", "ERROR: Unable to create listing file\n");
}

TEST(DriverFailures, SRecordFileThatCannotBeCreatedIsNotASuccess) {
    expectBlockedOutput("prog.S68", "ERROR: Unable to create S-Record file\n");
    std::filesystem::path folder = scratchFolder();
    std::filesystem::create_directory(folder / "prog.S68");
    writeWholeFile(folder / "prog.X68", "\tNOP\n");
    EXPECT_NE(assemblePath(folder / "prog.X68", withoutWarnings()).listing.find("1 error detected"), std::string::npos);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(DriverFailures, SourceThatCannotBeReadIsNotASuccess) {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::create_directory(folder / "dir.X68");   // opens, but gives no text
    Assembly a = assemblePath(folder / "dir.X68", withoutWarnings());
    EXPECT_NE(a.result, 0);
    EXPECT_GE(a.errors, 1);
    EXPECT_TRUE(std::find(a.messages.begin(), a.messages.end(),
                          std::make_pair(0, std::string("ERROR: Unable to read source file\n"))) != a.messages.end());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(DriverFailures, TemporaryFileThatCannotBeCreatedIsNotASuccess) {
    std::filesystem::path folder = scratchFolder();
    writeWholeFile(folder / "prog.X68", "\tNOP\n");
    std::string src = (folder / "prog.X68").string();
    std::string tmp = (folder / "missing" / "Vorlanetemp.tmp").string();
    std::vector<char> srcText(src.begin(), src.end());
    srcText.push_back('\0');
    std::vector<char> tmpText(tmp.begin(), tmp.end());
    tmpText.push_back('\0');
    std::vector<std::pair<int, std::string>> messages;
    setAsmMessageSink([&messages](int n, const std::string& t) { messages.emplace_back(n, t); });
    setOptions(withoutWarnings());
    EXPECT_EQ(assembleFile(srcText.data(), tmpText.data(), src), 0x400);
    setAsmMessageSink(nullptr);
    EXPECT_EQ(errorCount, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "ERROR: Unable to create temp file\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "prog.L68"));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A user's own file that happens to bear the temporary file's name is kept.
TEST(DriverFailures, ExistingFileOfTheTemporaryNameIsKept) {
    std::filesystem::path folder = scratchFolder();
    writeWholeFile(folder / "Vorlanetemp.tmp", "mine\n");
    writeWholeFile(folder / "prog.X68", "\tNOP\n");
    Assembly a = assemblePath(folder / "prog.X68", withoutWarnings());
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(readWholeFile(folder / "Vorlanetemp.tmp"), "mine\n");
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(entries, 4u);   // the source, its two outputs and the user's file
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

namespace {

std::vector<std::string> tokensOf(const char* text, const char* delim, int* made = nullptr) {
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    int n = tokenize(copy.data(), delim, token, tokens);
    if (made != nullptr)
        *made = n;
    std::vector<std::string> out;
    int last = MAXTOKENS - 1;
    while (last >= 0 && token[last][0] == '\0')
        last--;
    for (int i = 0; i <= last; i++)
        out.emplace_back(token[i]);
    return out;
}

using Words = std::vector<std::string>;

TEST(LineEngine, TokenizeFields) {
    EXPECT_EQ(tokensOf("LABEL\tMOVE.L\t(A0, D1),D2 ; c\n", ", \t\n"),
              (Words{"LABEL", "MOVE.L", "(A0, D1)", "D2", ";", "c"}));
    EXPECT_EQ(tokensOf("  NOP\n", ", \t\n"), (Words{"", "NOP"}));
    EXPECT_EQ(tokensOf("\tDC.B\tA,,B\n", ", \t\n"), (Words{"", "DC.B", "A", "", "B"}));
    EXPECT_EQ(tokensOf("\tIFC\t''XYZ,B\n", ", \t\n"), (Words{"", "IFC", "", "B"}));
    EXPECT_EQ(tokensOf("\tIF.B\tD0 <GT> #5 THEN.S\n", ". \t\n"),
              (Words{"", "IF", ".B", "D0", "<GT>", "#5", "THEN", ".S"}));
    int made = 0;
    tokensOf("\n", ", \t\n", &made);
    EXPECT_EQ(made, 0);
}

TEST(LineEngine, TokenizeStaysInItsStores) {
    std::string many;
    for (int i = 0; i < 400; i++)
        many += "A,";
    int made = 0;
    tokensOf(many.c_str(), ", \t\n", &made);
    EXPECT_EQ(made, MAXTOKENS);
    std::string longWord(1000, 'X');
    std::vector<std::string> t = tokensOf(longWord.c_str(), ", \t\n", &made);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(t[0].size(), static_cast<size_t>(TOKENCHARS - 1));
}

TEST(LineEngine, StrcapKeepsQuotedText) {
    char out[64];
    strcap(out, "move.b #'a''b',d0 ; 'x' y");
    EXPECT_STREQ(out, "MOVE.B #'a''b',D0 ; 'x' Y");
}

TEST(LineEngine, SkipSpaceSkipsEveryBlank) {
    char text[] = " \t\v\f\r\nX";
    EXPECT_EQ(*skipSpace(text), 'X');
}

TEST(LineEngine, BitFieldSpecification) {
    struct Row {
        const char* text;
        int32_t field;
        int code;
    };
    const Row rows[] = {
        {"{D2:D3}", 0x8A3, 0}, {"{4:32}", 0x100, 0}, {"{#31:#1}", 0x7C1, 0}, {"{ 3 : 4}", 0xC4, 0}, {"{3:4 }", 0, E_BITFIELD},
        {"{32:1}", 0, E_BITFIELD}, {"{0:0}", 0, E_BITFIELD}, {"{0:33}", 0, E_BITFIELD},
        {"{0,8}", 0, E_BITFIELD}, {"(0:8)", 0, E_BITFIELD}, {"{0:8", 0, E_BITFIELD},
        {"{FWD:8}", 0, E_INV_FORWARD_REF},
    };
    clearSymbols();
    pass2 = false;
    for (const Row& r : rows) {
        std::vector<char> text(r.text, r.text + std::strlen(r.text) + 1);
        opDescriptor d{};
        int code = 0;
        fieldParse(text.data(), &d, &code);
        EXPECT_EQ(code, r.code) << r.text;
        if (r.code == 0) {
            EXPECT_EQ(d.field, r.field) << r.text;
        }
    }
}

TEST(LineEngine, PickMaskBySize) {
    const flavor row = {Immediate, DnDirect, SZ_BYTE | SZ_WORD, zeroOp, 0x1111, 0x2222, 0x4444};
    struct Case {
        int size, mask, code;
    };
    for (const Case& c : {Case{SZ_NONE, 0x2222, 0}, Case{SZ_BYTE, 0x1111, 0}, Case{SZ_WORD, 0x2222, 0},
                          Case{SZ_LONG, 0x2222, E_INV_SIZE_CODE}, Case{SZ_SHORT, 0x2222, E_INV_SIZE_CODE}}) {
        int code = 0;
        EXPECT_EQ(pickMask(c.size, &row, &code), c.mask) << c.size;
        EXPECT_EQ(code, c.code) << c.size;
    }
}

}  // namespace

namespace {

bool hasMessage(const Assembly& a, int lineNum, const std::string& text) {
    for (const auto& m : a.messages)
        if (m.first == lineNum && m.second == text)
            return true;
    return false;
}

// A macro called before its definition is only expanded in pass 2, so the
// label after the call moves between the passes.
TEST(LineEngineMacros, ForwardMacroCallGivesAPhaseError) {
    Assembly a = assembleText("\tORG\t$1000\n\tMAC\nLATER\tNOP\nMAC\tMACRO\n\tNOP\n\tENDM\n\tEND\t$1000\n", withWarnings());
    EXPECT_TRUE(hasMessage(a, 2, "WARNING: Forward reference may cause 'Symbol value differs...' error\n"));
    EXPECT_TRUE(hasMessage(a, 3, "ERROR: Symbol value differs between first and second pass\n"));
}

// Comment lines of an expansion follow the other expanded lines: listed only
// with macro expansions listed.
TEST(LineEngineMacros, ExpansionCommentsListedOnlyWithMex) {
    const std::string source = "M\tMACRO\n* inside the body\n\tNOP\n\tENDM\n\tM\n\tEND\t0\n";
    AsmOptions o = withoutWarnings();
    Assembly quiet = assembleText(source, o);
    o.mex = true;
    Assembly loud = assembleText(source, o);
    // The definition lists the body as written; the expansion lists it
    // upper-cased, and only with MEX.
    EXPECT_NE(quiet.listing.find("  * inside the body"), std::string::npos) << quiet.listing;
    EXPECT_EQ(quiet.listing.find("INSIDE"), std::string::npos) << quiet.listing;
    EXPECT_NE(loud.listing.find("m * INSIDE THE BODY"), std::string::npos) << loud.listing;
}

// IFARG tests a macro argument; outside a macro it is no directive.
TEST(LineEngineMacros, IfargInsideAMacro) {
    Assembly a = assembleText(
        "M\tMACRO\n\tIFARG\t1\n\tNOP\n\tENDC\n\tRTS\n\tENDM\n\tM\tX\n\tM\n\tIFARG\t1\n\tEND\t0\n", withoutWarnings());
    SRecordImage image = loadSRecords(a.srec);
    EXPECT_EQ(image.memory[0], 0x4E);
    EXPECT_EQ(image.memory[1], 0x71);
    EXPECT_EQ(image.memory[2], 0x4E);
    EXPECT_EQ(image.memory[3], 0x75);
    EXPECT_EQ(image.memory[4], 0x4E);
    EXPECT_EQ(image.memory[5], 0x75);
    EXPECT_FALSE(image.written[6]);
    EXPECT_TRUE(hasMessage(a, 9, "ERROR: Invalid opcode\n"));
    EXPECT_EQ(a.errors, 1);
}

}  // namespace
