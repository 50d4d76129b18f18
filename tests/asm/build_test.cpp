// Instruction builders and extension words, seen through whole assemblies:
// the words of one line, its length and the error it reports.
#include <gtest/gtest.h>

#include <string>

#include "asm_files.h"

namespace {

// One row of the table: a small program, the listing line to check in it, and the exact code and
// first message expected there. The strings are held as plain pointers, so whatever they point at
// must outlive the test run.
struct BuildCase {
    const char* source;    // lines of the program (no END: the missing-END warning is not shown)
    int line;              // which located listing line to look at (0 = the first)
    // Hex words separated by single spaces, as the listing prints them; "" when the line produces
    // no code, which also means a length of 0 bytes.
    const char* code;      // its code field
    const char* message;   // the error it reports, "" for none
};

// GoogleTest calls this to show a row in its output. Only the last 40 characters are kept, because
// the long repeated sources differ from the others at their tail, where the branch stands.
void PrintTo(const BuildCase& c, std::ostream* os) {
    std::string text = c.source;
    *os << (text.size() > 40 ? text.substr(text.size() - 40) : text);
}

// Returns text n times over, or an empty string when n is 0 or less.
std::string repeatLine(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; i++)
        out += text;
    return out;
}

// Needs no set-up of its own: each case runs a complete assembly and keeps its result in local
// variables.
class BuildTest : public ::testing::TestWithParam<BuildCase> {};

// Assembles the row's source, picks one line of the listing and checks three things on it: the
// code field, the first message of the whole run, and that the location advances by exactly the
// bytes shown.
TEST_P(BuildTest, WordsLengthAndError) {
    const BuildCase& c = GetParam();
    AsmOptions options;
    // With warnings on, the missing END would put a message in the list and rows expecting ""
    // would fail.
    options.war = false;
    options.bit = true;
    Assembly a = assembleText(c.source, options);
    std::vector<std::string> lines = locatedLines(a.listing);
    // Must be an ASSERT: the lines below index the vector with c.line, so the test has to stop
    // here when the listing is too short.
    ASSERT_LT(static_cast<size_t>(c.line), lines.size()) << a.listing;
    EXPECT_EQ(codeField(lines[c.line]), c.code) << lines[c.line];
    // Only the first message is compared, but an empty expectation still means that the run
    // reported nothing at all, on whichever line.
    std::string first = a.messages.empty() ? "" : a.messages.front().second;
    EXPECT_EQ(first, c.message) << a.listing;
    // The next line's location tells the length the instruction took.
    if (static_cast<size_t>(c.line) + 1 < lines.size()) {
        // The first 8 characters of a located line are its address in hex.
        unsigned here = std::stoul(lines[c.line].substr(0, 8), nullptr, 16);
        unsigned next = std::stoul(lines[c.line + 1].substr(0, 8), nullptr, 16);
        std::string code = c.code;
        size_t bytes = 0;
        // Adds up the space-separated groups, two hex digits to a byte: "2E3C 00000080" gives 4/2
        // + 8/2 = 6. Stepping to end + 1 skips the space, or passes the end of the string after
        // the last group and stops the loop.
        for (size_t i = 0; i < code.size();) {
            size_t end = code.find(' ', i);
            if (end == std::string::npos)
                end = code.size();
            bytes += (end - i) / 2;
            i = end + 1;
        }
        // Holds for rows with errors as well, so a refused operand must still leave the following
        // address in step with the words listed.
        EXPECT_EQ(next - here, bytes) << "length of " << lines[c.line];
    }
}

// The messages are compared whole, so the closing newline belongs to them. An out-of-range value
// still yields code from its low bits: ADDQ #9 keeps 9 & 7 = 1 and lists 5240.
const char* E202 = "ERROR: Quick immediate data range must be 1 to 8\n";
// MOVEQ takes both -128 and 255, as 7080 and 70FF; 256 is refused and leaves a zero byte, 7000.
const char* E203 = "ERROR: Quick immediate data range exceeds 1 byte\n";
const char* E204 = "ERROR: Invalid vector number\n";
const char* E205 = "ERROR: Branch instruction displacement is out of range or invalid\n";
// The limit depends on the mode: 32767(A0) fits a 16-bit displacement and 32768(A0) does not,
// while an indexed operand has only a signed byte, so 128(A0,D1) is already too far.
const char* E206 = "ERROR: Displacement out of range\n";
const char* E208 = "ERROR: Immediate data exceeds 8 bits\n";
// MOVE.W accepts -32768 as well as 65535, but LINK takes a signed word, so its #40000 is refused
// although it would fit 16 unsigned bits.
const char* E209 = "ERROR: Immediate data exceeds 16 bits\n";
const char* E20C = "ERROR: Invalid constant shift count\n";
const char* E201 = "ERROR: Invalid size code\n";
const char* E408 = "ERROR: Comma expected\n";
// Unlike the range errors, this one and the missing comma leave the code field empty.
const char* E403 = "ERROR: Invalid addressing mode\n";

// The BRA stands at 49 * 2 = 98 and counts from 98 + 2, so reaching TOP takes -100, which fits the
// opcode's low byte as 9C. A namespace-scope string keeps the c_str() pointer in the table valid.
const std::string back100 = "TOP\n" + repeatLine("\tNOP\n", 49) + "\tBRA\tTOP\n\tNOP\n";
// Here the BRA is at 198 and the displacement is -200, too far for a byte, so a word FF38 follows
// the opcode.
const std::string back200 = "TOP\n" + repeatLine("\tNOP\n", 99) + "\tBRA\tTOP\n\tNOP\n";

INSTANTIATE_TEST_SUITE_P(
    Builders, BuildTest,
    ::testing::Values(
        // MOVE and its MOVEQ rewrite: only .L, a known value, a data register, -128..127.
        BuildCase{"\tMOVE.L\t#100,D0\n\tNOP\n", 0, "7064", ""},
        BuildCase{"\tMOVE.L\t#-128,D7\n\tNOP\n", 0, "7E80", ""},
        BuildCase{"\tMOVE.L\t#128,D7\n\tNOP\n", 0, "2E3C 00000080", ""},
        BuildCase{"\tMOVE.L\t#200,D0\n\tNOP\n", 0, "203C 000000C8", ""},
        BuildCase{"\tMOVE\t#100,D0\n\tNOP\n", 0, "303C 0064", ""},
        BuildCase{"\tMOVE.L\t#100.L,D0\n\tNOP\n", 0, "203C 00000064", ""},
        BuildCase{"\tMOVE.L\t#100,A0\n\tNOP\n", 0, "207C 00000064", ""},
        BuildCase{"\tMOVE.L\t#FWD,D0\nFWD\tNOP\n", 0, "203C 00000006", ""},
        // ADDI/SUBI (and ADD/SUB #) become ADDQ/SUBQ for known 1..8; others never.
        BuildCase{"\tADDI\t#8,D1\n\tNOP\n", 0, "5041", ""},
        BuildCase{"\tADDI\t#9,D1\n\tNOP\n", 0, "0641 0009", ""},
        BuildCase{"\tSUBI.L\t#1,D0\n\tNOP\n", 0, "5380", ""},
        BuildCase{"\tSUB.L\t#3,D2\n\tNOP\n", 0, "5782", ""},
        BuildCase{"\tADD\t#1,D0\n\tNOP\n", 0, "5240", ""},
        BuildCase{"\tADD.B\t#8,(A0)\n\tNOP\n", 0, "5010", ""},
        BuildCase{"\tADDI\t#1.L,D0\n\tNOP\n", 0, "0640 0001", ""},
        BuildCase{"\tADDI.L\t#FWD,D0\nFWD\tNOP\n", 0, "0680 00000006", ""},
        BuildCase{"\tCMPI\t#1,D0\n\tNOP\n", 0, "0C40 0001", ""},
        BuildCase{"\tANDI\t#1,D0\n\tNOP\n", 0, "0240 0001", ""},
        // AND, OR and CMP with an immediate and a data register take their
        // first row, the register form with an immediate operand (GNU as
        // makes ANDI, ORI, CMPI of the same length).
        BuildCase{"\tAND.W\t#1000,D6\n\tNOP\n", 0, "CC7C 03E8", ""},
        BuildCase{"\tOR.B\t#100,D6\n\tNOP\n", 0, "8C3C 0064", ""},
        BuildCase{"\tCMP.L\t#100000,D6\n\tNOP\n", 0, "BCBC 000186A0", ""},
        // Quick and small immediates.
        BuildCase{"\tADDQ\t#8,D0\n\tNOP\n", 0, "5040", ""},
        BuildCase{"\tADDQ\t#0,D0\n\tNOP\n", 0, "5040", E202},
        BuildCase{"\tADDQ\t#9,D0\n\tNOP\n", 0, "5240", E202},
        BuildCase{"\tMOVEQ\t#255,D0\n\tNOP\n", 0, "70FF", ""},
        BuildCase{"\tMOVEQ\t#-128,D0\n\tNOP\n", 0, "7080", ""},
        BuildCase{"\tMOVEQ\t#256,D0\n\tNOP\n", 0, "7000", E203},
        BuildCase{"\tTRAP\t#15\n\tNOP\n", 0, "4E4F", ""},
        BuildCase{"\tTRAP\t#16\n\tNOP\n", 0, "4E40", E204},
        BuildCase{"\tTRAP\t#-1\n\tNOP\n", 0, "4E4F", E204},
        BuildCase{"\tAND\t#$1FF,CCR\n\tNOP\n", 0, "023C 00FF", E208},
        BuildCase{"\tORI\t#-1,SR\n\tNOP\n", 0, "007C FFFF", ""},
        BuildCase{"\tSTOP\t#$2700\n\tNOP\n", 0, "4E72 2700", ""},
        BuildCase{"\tLINK\tA6,#-8\n\tNOP\n", 0, "4E56 FFF8", ""},
        BuildCase{"\tLINK\tA6,#40000\n\tNOP\n", 0, "4E56 9C40", E209},
        // Branches: short only for a known, non-zero displacement in -128..127.
        BuildCase{"\tBRA\t*+2\n\tNOP\n", 0, "6000 0000", ""},
        BuildCase{"\tBRA.S\t*+2\n\tNOP\n", 0, "6000", E205},
        BuildCase{"\tBRA\tNEXT\nNEXT\tNOP\n", 0, "6000 0002", ""},
        BuildCase{back100.c_str(), 50, "609C", ""},
        BuildCase{back200.c_str(), 100, "6000 FF38", ""},
        BuildCase{"TOP\tNOP\n\tBNE.L\tTOP\n\tNOP\n", 1, "6600 FFFC", ""},
        BuildCase{"TOP\tNOP\n\tBEQ.S\tTOP\n\tNOP\n", 1, "67FC", ""},
        BuildCase{"\tBSR\t*+40000\n\tNOP\n", 0, "6100 9C3E", E205},
        BuildCase{"TOP\tDBRA\tD0,TOP\n\tNOP\n", 0, "51C8 FFFE", ""},
        BuildCase{"\tDBHI\tD3,*+40000\n\tNOP\n", 0, "52CB 9C3E", E205},
        BuildCase{"\tSEQ\t(A1)+\n\tNOP\n", 0, "57D9", ""},
        // Shifts and rotates.
        BuildCase{"\tASL\t#8,D0\n\tNOP\n", 0, "E140", ""},
        BuildCase{"\tASL\t#9,D0\n\tNOP\n", 0, "E340", E20C},
        BuildCase{"\tLSR.L\tD1,D2\n\tNOP\n", 0, "E2AA", ""},
        BuildCase{"\tROXL\t(A0)\n\tNOP\n", 0, "E5D0", ""},
        BuildCase{"\tASL\tD1\n\tNOP\n", 0, "", E408},
        // Register pairs.
        BuildCase{"\tEXG\tA1,D2\n\tNOP\n", 0, "C589", ""},
        BuildCase{"\tEXG\tD2,A1\n\tNOP\n", 0, "C589", ""},
        BuildCase{"\tEXG\tD0,D1\n\tNOP\n", 0, "C141", ""},
        BuildCase{"\tEXG\tA0,A1\n\tNOP\n", 0, "C149", ""},
        BuildCase{"\tABCD\t-(A1),-(A2)\n\tNOP\n", 0, "C509", ""},
        BuildCase{"\tCMPM.L\t(A0)+,(A1)+\n\tNOP\n", 0, "B388", ""},
        BuildCase{"\tMOVE.L\tA3,USP\n\tNOP\n", 0, "4E63", ""},
        BuildCase{"\tMOVE.L\tUSP,A4\n\tNOP\n", 0, "4E6C", ""},
        BuildCase{"\tMOVEP\tD0,(A1)\n\tNOP\n", 0, "0189 0000", ""},
        BuildCase{"\tMOVEP.L\t4(A0),D3\n\tNOP\n", 0, "0748 0004", ""},
        BuildCase{"\tBSET\t#3,(A0)\n\tNOP\n", 0, "08D0 0003", ""},
        BuildCase{"\tBTST\tD1,D2\n\tNOP\n", 0, "0302", ""},
        // Extension words and their ranges.
        BuildCase{"\tMOVE.W\t32767(A0),D0\n\tNOP\n", 0, "3028 7FFF", ""},
        BuildCase{"\tMOVE.W\t32768(A0),D0\n\tNOP\n", 0, "3028 8000", E206},
        BuildCase{"\tMOVE.B\t0(A0,D1.L),D0\n\tNOP\n", 0, "1030 1800", ""},
        BuildCase{"\tMOVE.B\t0(A0,A1),D0\n\tNOP\n", 0, "1030 9000", ""},
        BuildCase{"\tMOVE.B\t0(A0,A1.L),D0\n\tNOP\n", 0, "1030 9800", ""},
        BuildCase{"\tMOVE.B\t128(A0,D1),D0\n\tNOP\n", 0, "1030 1080", E206},
        BuildCase{"L\tLEA\tL(PC),A0\n\tNOP\n", 0, "41FA FFFE", ""},
        BuildCase{"L\tJMP\tL(PC,D0.W)\n\tNOP\n", 0, "4EFB 00FE", ""},
        BuildCase{"\tMOVE.B\t#255,D0\n\tNOP\n", 0, "103C 00FF", ""},
        BuildCase{"\tMOVE.B\t#-128,D0\n\tNOP\n", 0, "103C 0080", ""},
        BuildCase{"\tMOVE.B\t#256,D0\n\tNOP\n", 0, "103C 0000", E208},
        BuildCase{"\tMOVE.W\t#65535,D0\n\tNOP\n", 0, "303C FFFF", ""},
        BuildCase{"\tMOVE.W\t#-32768,D0\n\tNOP\n", 0, "303C 8000", ""},
        BuildCase{"\tMOVE.W\t#65536,D0\n\tNOP\n", 0, "303C 0000", E209},
        BuildCase{"\tMOVE.W\t$7FFF,D0\n\tNOP\n", 0, "3038 7FFF", ""},
        BuildCase{"\tMOVE.W\t$FFFF8000,D0\n\tNOP\n", 0, "3038 8000", ""},
        BuildCase{"\tMOVE.W\t$8000,D0\n\tNOP\n", 0, "3039 00008000", ""},
        BuildCase{"\tMOVE.L\t#$12345678,$ABCDEF\n\tNOP\n", 0, "23FC 12345678 00ABCDEF", ""},
        // Operand forms, sizes and text after the operation.
        BuildCase{"\tNOP\tJUNK\n\tNOP\n", 0, "4E71", ""},
        BuildCase{"\tNOP.B\n\tNOP\n", 0, "4E71", E201},
        BuildCase{"\tMOVE\tD0,#1\n\tNOP\n", 0, "", E403},
        // Bit fields (accepted while the bit-field option is on).
        BuildCase{"\tBFEXTU\tD0{0:8},D1\n\tNOP\n", 0, "E9C0 1008", ""},
        BuildCase{"\tBFINS\tD1,(A0){D2:D3}\n\tNOP\n", 0, "EFD0 18A3", ""},
        BuildCase{"\tBFTST\t(A0){4:32}\n\tNOP\n", 0, "E8D0 0100", ""}));

}  // namespace
