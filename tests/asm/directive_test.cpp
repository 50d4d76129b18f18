// Directives, MOVEM and macros in whole assemblies: hand-written listings
// and S-record files of the fixtures in tests/asm/golden_dir compared byte
// for byte, and the messages that reach the message list.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "asm_files.h"
#include "golden_dir.h"

namespace {

struct DirGolden {
    const char* name;
    AsmOptions options;
};

AsmOptions options(bool war, bool mex = false, bool cre = false) {
    AsmOptions o;
    o.war = war;
    o.mex = mex;
    o.cre = cre;
    return o;
}

// Every fixture: golden_dir/NAME.X68 with its NAME.L68 and NAME.S68.
const DirGolden dirGoldens[] = {
    {"org", options(true)},        {"data", options(true)},       {"opt", options(false)},
    {"include", options(true)},    {"incbin", options(true)},     {"macro", options(true, true)},
    {"macro_err", options(true)},  {"macro_rec", options(false)}, {"movem", options(true)},
    {"direrr", options(true)},
};

void PrintTo(const DirGolden& g, std::ostream* os) {
    *os << g.name;
}

class DirGoldenTest : public ::testing::TestWithParam<DirGolden> {};

TEST_P(DirGoldenTest, ListingAndSRecordsMatch) {
    const DirGolden& g = GetParam();
    GoldenDirRun run = assembleGoldenDir(g.name, g.options);
    std::string base = (goldenDirFolder() / g.name).string();
    EXPECT_EQ(run.assembly.listing, readWholeFile(base + ".L68"));
    EXPECT_EQ(run.assembly.srec, readWholeFile(base + ".S68"));
    EXPECT_FALSE(run.tempLeft) << "the temporary file outlived the assembly";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DirGoldenTest, ::testing::ValuesIn(dirGoldens));

using Messages = std::vector<std::pair<int, std::string>>;

// Messages carry source line numbers: an included file's lines carry the
// INCLUDE line's, and lines after an INCLUDE keep their own.
TEST(DirectiveMessages, IncludeKeepsLineNumbers) {
    Messages expected = {
        {3, "ERROR: Invalid opcode\n"},
        {5, "ERROR: Unable to access specified file\n"},
        {6, "ERROR: Unable to access specified file\n"},
        {7, "ERROR: Invalid opcode\n"},
    };
    EXPECT_EQ(assembleGoldenDir("include", options(true)).assembly.messages, expected);
}

TEST(DirectiveMessages, FailSendsItsOwnText) {
    Assembly a = assembleGoldenDir("opt", options(false)).assembly;
    ASSERT_GE(a.messages.size(), 6u);
    EXPECT_EQ(a.messages[2], Messages::value_type(8, "'Too big'\n"));
    EXPECT_EQ(formatAsmMessage(a.messages[2].first, a.messages[2].second), "Line 8: 'Too big'");
    EXPECT_EQ(a.messages[3], Messages::value_type(9, "ERROR: Unspecified user defined error. \n"));
    EXPECT_EQ(a.errors, 6);
    EXPECT_EQ(a.warnings, 1);
}

TEST(DirectiveMessages, MacroErrorsByLine) {
    Messages expected = {
        {5, "ERROR: Invalid size code\n"},
        {6, "ERROR: Symbol defined more than once\n"},
        {14, "ERROR: Invalid argument\n"},
        {14, "ERROR: Invalid syntax\n"},
        {15, "ERROR: Too many arguments\n"},
        {16, "ERROR: Invalid syntax\n"},
        {18, "ERROR: Invalid argument\n"},
        {21, "ERROR: ENDM expected\n"},
        {25, "ERROR: ENDM expected\n"},
        {26, "WARNING: END directive missing, starting address not set\n"},
    };
    Assembly a = assembleGoldenDir("macro_err", options(true)).assembly;
    EXPECT_EQ(a.messages, expected);
    EXPECT_EQ(a.errors, 9);
    EXPECT_EQ(a.warnings, 1);
}

// A macro that calls itself stops at the nesting limit with one error.
TEST(DirectiveMessages, RecursionLimitGivesOneError) {
    Assembly a = assembleGoldenDir("macro_rec", options(true)).assembly;
    Messages expected = {{7, "ERROR: Nested Macro calls are too many levels deep\n"}};
    EXPECT_EQ(a.messages, expected);
    EXPECT_EQ(a.errors, 1);
}

struct BoundCase {
    const char* source;
    int errors;
};

// Blocks and locations that would leave the 24-bit address space, or wrap
// around 32 bits, are refused, and a refused block costs no time.
const BoundCase bounds[] = {
    {"\tORG\t$FFFFF0\n\tDS.B\t$F\n", 0},
    {"\tORG\t$FFFFF0\n\tDS.B\t$10\n", 1},
    {"\tDS.L\t$40000000\n", 1},
    {"\tDS.W\t-1\n", 1},
    {"\tDCB.W\t$80000000,0\n", 1},
    {"\tDCB.L\t$3FFFFFFF,0\n", 1},
    {"\tORG\t$FFFFF0\n\tDCB.B\t$10,0\n", 1},
    {"\tORG\t$FFFFFFFF\n", 1},
    {"\tEND\t$FFFFFFFF\n", 1},
    {"\tDC.B\t'ABC\n", 1},
};

TEST(DirectiveBounds, RefusedNotWrapped) {
    AsmOptions o;
    o.war = false;
    for (const BoundCase& c : bounds) {
        SCOPED_TRACE(c.source);
        Assembly a = assembleText(c.source, o);
        EXPECT_EQ(a.errors, c.errors) << a.listing;
    }
}

TEST(DirectiveBounds, IncbinThatWouldPassTheAddressSpace) {
    ScratchSources files;
    files.write("three.bin", "abc");
    files.write("prog.X68", "\tORG\t$FFFFFD\n\tINCBIN\tthree.bin\n\tORG\t$FFFFFC\n\tINCBIN\tthree.bin\n");
    AsmOptions o;
    o.war = false;
    Assembly a = files.assemble("prog.X68", o);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0], std::make_pair(2, std::string("ERROR: Invalid block length\n")));
    EXPECT_EQ(loadedFrom(a, 0xFFFFFC), (std::vector<uint8_t>{'a', 'b', 'c'}));
}

// Devices, pipes and folders are no source or binary files: refused at
// once, without waiting for an end that never comes.
TEST(DirectiveFiles, OnlyRegularFilesAreRead) {
    ScratchSources files;
    ASSERT_EQ(mkfifo((files.folder / "pipe").c_str(), 0600), 0);
    files.write("prog.X68", "\tINCBIN\t/dev/zero\n\tINCLUDE\t/dev/zero\n\tINCLUDE\tpipe\n\tINCBIN\tpipe\n"
                            "\tINCLUDE\t.\n\tEND\t0\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.errors, 5);
    for (const auto& m : a.messages)
        EXPECT_EQ(m.second, "ERROR: Unable to access specified file\n");
}

// A relative INCLUDE or INCBIN name is taken from the folder of the file
// that names it: an included file's own folder, then the source's again.
TEST(DirectiveFiles, RelativeNamesFollowTheNamingFile) {
    ScratchSources files;
    std::filesystem::create_directory(files.folder / "sub");
    files.write("sub/inc.x68", "\tDC.B\t2\n\tINCLUDE\tnext.x68\n\tINCBIN\tdata.bin\n");
    files.write("sub/next.x68", "\tDC.B\t3\n");
    files.write("sub/data.bin", "d");
    files.write("next.x68", "\tDC.B\t5\n");
    files.write("prog.X68", "\tORG\t$1000\n\tDC.B\t1\n\tINCLUDE\tsub/inc.x68\n\tINCLUDE\tnext.x68\n"
                            "\tEND\t0\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.errors, 0) << a.listing;
    EXPECT_EQ(loadedFrom(a, 0x1000), (std::vector<uint8_t>{1, 2, 3, 'd', 5}));
}

const char* const kFileError = "ERROR: Unable to access specified file\n";

// A file already being read up the INCLUDE chain is refused, under any name
// it goes by: the rest of the file is assembled once.
TEST(DirectiveFiles, IncludingAFileBeingReadIsRefused) {
    struct Case {
        const char* source;
        const char* other;   // b.x68, included by the source, or null
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"\tINCLUDE\tprog.X68\n\tDC.B\t1\n\tEND\t0\n", nullptr, {1}},
        {"\tINCLUDE\t./prog.X68\n\tDC.B\t1\n\tEND\t0\n", nullptr, {1}},
        {"\tINCLUDE\tb.x68\n\tDC.B\t1\n\tEND\t0\n", "\tDC.B\t2\n\tINCLUDE\tprog.X68\n\tDC.B\t3\n", {2, 3, 1}},
        {"\tINCLUDE\tb.x68\n\tDC.B\t1\n\tEND\t0\n", "\tDC.B\t2\n\tINCLUDE\tb.x68\n\tDC.B\t3\n", {2, 3, 1}},
    };
    for (const Case& c : cases) {
        ScratchSources files;
        files.write("prog.X68", c.source);
        if (c.other != nullptr)
            files.write("b.x68", c.other);
        Assembly a = files.assemble("prog.X68");
        EXPECT_EQ(a.messages, (Messages{{1, kFileError}})) << c.source;
        EXPECT_EQ(loadedFrom(a, 0), c.bytes) << c.source;
    }
}

// A chain of different files stops at the nesting limit with one error.
TEST(DirectiveFiles, DeepIncludeChainStopsAtTheLimit) {
    ScratchSources files;
    for (int i = 0; i < 20; i++)
        files.write("f" + std::to_string(i) + ".x68",
                    "\tDC.B\t" + std::to_string(i) + "\n\tINCLUDE\tf" + std::to_string(i + 1) + ".x68\n");
    files.write("prog.X68", "\tINCLUDE\tf0.x68\n\tEND\t0\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.messages, (Messages{{1, kFileError}}));
    std::vector<uint8_t> expected;
    for (uint8_t i = 0; i < 16; i++)
        expected.push_back(i);
    EXPECT_EQ(loadedFrom(a, 0), expected);
}

// The assembler's own listing, S-record and temporary files are being
// written while they would be read: refused.
TEST(DirectiveFiles, OwnOutputFilesAreRefused) {
    ScratchSources files;
    files.write("prog.X68", "\tINCLUDE\tprog.L68\n\tINCLUDE\tprog.S68\n\tINCLUDE\tVorlanetemp.tmp\n"
                            "\tDC.B\t7\n\tEND\t0\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.messages, (Messages{{1, kFileError}, {2, kFileError}, {3, kFileError}}));
    EXPECT_EQ(loadedFrom(a, 0), std::vector<uint8_t>{7});
}

// Macro definitions and continued calls inside an included file read on in
// that file and report on the INCLUDE line; the next source line keeps its
// own number.
TEST(DirectiveFiles, MacrosInsideAnIncludedFile) {
    ScratchSources files;
    files.write("mac.x68", "M\tMACRO\n\tDC.B\tNARG\n\tENDM\n\tM\t1,\n&\t2\n\tFOO\nBAD\tMACRO\n\tNOP\n");
    files.write("prog.X68", "\tINCLUDE\tmac.x68\n\tBAR\n\tEND\t0\n");
    Assembly a = files.assemble("prog.X68");
    Messages expected = {
        {1, "ERROR: Invalid opcode\n"},
        {1, "ERROR: ENDM expected\n"},
        {2, "ERROR: Invalid opcode\n"},
    };
    EXPECT_EQ(a.messages, expected);
    EXPECT_EQ(loadedFrom(a, 0), std::vector<uint8_t>{2});
}

// END in an included file ends the pass; the rest of the including source
// is not assembled.
TEST(DirectiveFiles, EndInAnIncludedFileEndsThePass) {
    ScratchSources files;
    files.write("last.x68", "\tDC.B\t1\n\tEND\t$40\n\tDC.B\t2\n");
    files.write("prog.X68", "\tINCLUDE\tlast.x68\n\tDC.B\t3\n\tFOO\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.errors, 0);
    EXPECT_EQ(a.warnings, 0);
    EXPECT_EQ(loadedFrom(a, 0), std::vector<uint8_t>{1});
    EXPECT_NE(a.srec.find("S804000040BB"), std::string::npos) << a.srec;
}

}  // namespace
