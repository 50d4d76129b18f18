// Directives, MOVEM and macros in whole assemblies: hand-written listings
// and S-record files of the fixtures in tests/asm/golden_dir compared byte
// for byte, and the messages that reach the message list.
#include <gtest/gtest.h>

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

}  // namespace
