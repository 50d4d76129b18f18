// Macros in whole assemblies: what the expanded lines put into memory, the
// errors they count, and the temporary file that holds the bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "golden_dir.h"

namespace {

// Assembles short programs from strings or scratch files and checks the bytes they load, the
// errors they count and the files they leave. Most tests are rows of one table: a row's body is
// wrapped in ORG and END, assembled, and its S-record output compared with the expected bytes. The
// separate tests cover what a row cannot express: a message with its line number, the contents of
// the folder, and two assemblies in one process.
struct MacroCase {
    const char* what;
    const char* body;              // assembled after ORG $1000, followed by END
    std::vector<uint8_t> bytes;    // loaded from $1000 on
    // Compared exactly, and independent of the bytes: a row may expect an error and still expect
    // the code of the lines after it.
    int errors;
};

// Expected bytes follow the calls in order. In the first row M.S and a plain M both give W. In the
// second, the call with A,<B,C>,D has three arguments, because brackets keep B,C together, and so
// loads 3, then B,C, then A. In the third, \C is the twelfth argument, and XNARG becomes X12,
// which is equated to 40.
const MacroCase cases[] = {
    {"size letter of the call",
     "M\tMACRO\n\tDC.B\t'\\0'\n\tENDM\n\tM.L\n\tM.S\n\tM\n\tM.B\n\tM.W\n",
     {'L', 'W', 'W', 'B', 'W'}, 0},
    {"brackets, doubled quotes and NARG",
     "M\tMACRO\n\tDC.B\tNARG,'\\2','\\1'\n\tENDM\n\tM\tA,<B,C>,D\n\tM\t<A B>\n\tM\t''\n\tM\n",
     {3, 'B', ',', 'C', 'A', 1, 'A', ' ', 'B', 1, 0}, 0},
    {"twelve arguments, \\C and NARG at the end of a word",
     "X12\tEQU\t40\nM\tMACRO\n\tDC.B\tNARG,\\C,XNARG\n\tENDM\n\tM\t1,2,3,4,5,6,7,8,9,10,11,12\n",
     {12, 12, 40}, 0},
    {"\\@ counts only the calls that use it",
     "M1\tMACRO\nL\\@\tDC.B\t1\n\tENDM\nM2\tMACRO\n\tDC.B\t2\n\tENDM\n\tM1\n\tM2\n\tM1\n"
     "\tDC.B\tL_0-$1000,L_1-$1000\n",
     {1, 2, 1, 0, 2}, 0},
    {"\\@ of nested calls never collide",
     "IN\tMACRO\nL\\@\tDC.B\t1\n\tENDM\nOUT\tMACRO\n\tIN\nL\\@\tDC.B\t2\n\tENDM\n\tOUT\n\tOUT\n"
     "\tDC.B\tL_0-$1000,L_1-$1000,L_2-$1000,L_3-$1000\n",
     {1, 2, 1, 2, 0, 1, 2, 3}, 0},
    {"MEXIT ends the expansion, not inside a skipped block",
     "M\tMACRO\n\tDC.B\t1\n\tIFEQ\t1\n\tMEXIT\n\tENDC\n\tDC.B\t2\n\tMEXIT\n\tDC.B\t3\n\tENDM\n\tM\n\tDC.B\t4\n",
     {1, 2, 4}, 0},
    {"binary numbers in a body and IFARG",
     "M\tMACRO\n\tDC.B\t%101\n\tIFARG\t2\n\tDC.B\t9\n\tENDC\n\tENDM\n\tM\t1\n\tM\t1,2\n",
     {5, 5, 9}, 0},
    {"a continued call inside a body reads on in the body",
     "IN\tMACRO\n\tDC.B\tNARG,\\2\n\tENDM\nOUT\tMACRO\n\tIN\t1,\n&\t7\n\tDC.B\t8\n\tENDM\n\tOUT\n",
     {2, 7, 8}, 0},
    {"comment lines of a body are text, whatever words they hold",
     "M\tMACRO\n* MACRO that puts a byte\n* ENDM follows\n\tDC.B\t6\n\tENDM\n\tM\n",
     {6}, 0},
    {"an expanded line too long for a source line",
     "M\tMACRO\n\tDC.B\t'\\1\\1'\n\tENDM\n\tM\t<AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
     "AAAAAAAAAAAAAAAAAAAAAAAAAAA>\n\tDC.B\t1\n",
     {1}, 1},
    {"a macro that calls itself twice ends at the limit at once",
     "TWICE\tMACRO\n\tTWICE\n\tTWICE\n\tENDM\n\tTWICE\n\tDC.B\t1\n",
     {1}, 1},
};

// GoogleTest finds this overload through the type's namespace and prints the row's description for
// a failing case instead of its raw bytes.
void PrintTo(const MacroCase& c, std::ostream* os) {
    *os << c.what;
}

class MacroCaseTest : public ::testing::TestWithParam<MacroCase> {};

TEST_P(MacroCaseTest, ExpandsAsWritten) {
    const MacroCase& c = GetParam();
    AsmOptions o;
    o.war = false;
    // A macro definition loads nothing itself, so the first expanded line lands at $1000. The rows
    // that store L_0-$1000 rely on this to get 0.
    Assembly a = assembleText(std::string("\tORG\t$1000\n") + c.body + "\tEND\t$1000\n", o);
    // The listing goes into the failure message, since it shows how each line was expanded.
    EXPECT_EQ(loadedFrom(a, 0x1000), c.bytes) << a.listing;
    EXPECT_EQ(a.errors, c.errors) << a.listing;
}

INSTANTIATE_TEST_SUITE_P(Cases, MacroCaseTest, ::testing::ValuesIn(cases));

TEST(MacroCall, ContinuationMissingAtTheEndOfTheSource) {
    AsmOptions o;
    o.war = false;
    Assembly a = assembleText("M\tMACRO\n\tDC.B\tNARG\n\tENDM\n\tM\t1,\n", o);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0], std::make_pair(4, std::string("ERROR: Invalid argument\n")));
    EXPECT_TRUE(loadedFrom(a, 0).empty());
}

// A user's own file that bears the temporary file's name is left as it was,
// and the assembler's own temporary file is gone afterwards.
TEST(MacroTempFile, UsersFileOfThatNameSurvives) {
    ScratchSources files;
    files.write("Vorlanetemp.tmp", "my notes\n");
    files.write("prog.X68", "M\tMACRO\n\tDC.B\t\\1\n\tENDM\n\tORG\t$1000\n\tM\t5\n\tEND\t$1000\n");
    Assembly a = files.assemble("prog.X68");
    EXPECT_EQ(a.errors, 0);
    EXPECT_EQ(loadedFrom(a, 0x1000), std::vector<uint8_t>{5});
    EXPECT_EQ(readWholeFile(files.folder / "Vorlanetemp.tmp"), "my notes\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(files.folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted first. Capitals sort
    // before small letters, which puts Vorlanetemp.tmp ahead of the prog files. The full
    // comparison also catches any extra file left behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Vorlanetemp.tmp", "prog.L68", "prog.S68", "prog.X68"}));
}

// The bodies are read back in pass 2 from what pass 1 wrote: a second
// assembly in a row starts with an empty temporary file.
TEST(MacroTempFile, TwoAssembliesInARowAgree) {
    // A is defined first but B is called first, so the bytes 2, 1 show that each call finds its
    // own body and not just the next one in the file.
    const char* source = "A\tMACRO\n\tDC.B\t1\n\tENDM\nB\tMACRO\n\tDC.B\t2\n\tENDM\n\tORG\t$1000\n\tB\n\tA\n\tEND\t$1000\n";
    Assembly first = assembleText(source);
    Assembly second = assembleText(source);
    EXPECT_EQ(loadedFrom(first, 0x1000), (std::vector<uint8_t>{2, 1}));
    // Equal listings and S-records show that nothing from the first run, such as bodies or
    // symbols, leaks into the second.
    EXPECT_EQ(second.listing, first.listing);
    EXPECT_EQ(second.srec, first.srec);
}

}  // namespace
