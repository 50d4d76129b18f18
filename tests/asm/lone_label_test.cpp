// A label alone on its line at an odd location: code or word data after it
// (blank and comment lines between) moves it to the even address that code
// is placed at, as a label on the code's own line; byte data and lines that
// do not align leave it where it is. A macro call counts as the first line
// of its expansion, for a label before it and for the label on its line.
// Both passes agree on its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asm_files.h"

namespace {

// Macros for the cases that call one, named by how their bodies begin.
const std::string macros =
    "NOPM\tMACRO\n\tNOP\n\tENDM\n"
    "CMTM\tMACRO\n* comment\n\n\tNOP\n\tENDM\n"
    "LONEM\tMACRO\nIN\\@\n\tNOP\n\tENDM\n"
    "OUTER\tMACRO\n\tNOPM\n\tENDM\n"
    "OUTERL\tMACRO\nIN\\@\tNOPM\n\tENDM\n"
    "WORDM\tMACRO\n\tDC.W\t1\n\tENDM\n"
    "ARGM\tMACRO\n\tDC.W\t\\1,\\2\n\tENDM\n"
    "BYTEM\tMACRO\n\tDC.B\t2\n\tNOP\n\tENDM\n"
    "DSBM\tMACRO\n\tDS.B\t1\n\tNOP\n\tENDM\n"
    "EMPTYM\tMACRO\n\tENDM\n"
    "BYTEOUT\tMACRO\n\tBYTEM\n\tENDM\n"
    "CONDM\tMACRO\n\tIFEQ\t0\n\tNOP\n\tENDC\n\tENDM\n";

// L's value lands at $1000, a forward branch to it follows, and a byte puts
// the location at $1009 before the case's lines.
const std::string prefix = macros + "\tORG\t$1000\n\tDC.L\tL\n\tBSR\tL\n\tDC.B\t1\n";
const int caseLine = static_cast<int>(std::count(prefix.begin(), prefix.end(), '\n')) + 1;

struct LoneCase {
    const char* what;
    const char* lines;
    uint32_t value;   // L's address
};

const LoneCase loneCases[] = {
    {"instruction", "L\n\tNOP\n", 0x100A},
    {"blank and comment lines between", "L\n\n* comment\n\t; comment\n   \n\tNOP\n", 0x100A},
    {"comment on the label's line", "L\t* comment\n\tNOP\n", 0x100A},
    {"indented with a colon", "   L:\n\tNOP\n", 0x100A},
    {"several in a row", "L\nM\n\tNOP\n", 0x100A},
    {"instruction with its own label", "L\nN\tNOP\n\tDC.L\tN\n", 0x100A},
    {"instruction that refers to it", "L\n\tLEA\tL(PC),A0\n", 0x100A},
    {"word data", "L\n\tDC.W\t1\n", 0x100A},
    {"data of no size (word)", "L\n\tDC\t1\n", 0x100A},
    {"long block", "L\n\tDCB.L\t1,0\n", 0x100A},
    {"reserved words", "L\n\tDS.W\t1\n", 0x100A},
    {"nothing reserved, aligned", "L\n\tDS.L\t0\n", 0x100A},
    {"MOVEM", "L\n\tMOVEM.L\tD0-D1,-(SP)\n", 0x100A},
    {"structured statement", "L\n\tIF D0 <EQ> #1 THEN\n\tNOP\n\tENDI\n", 0x100A},
    {"byte data", "L\n\tDC.B\t2\n", 0x1009},
    {"reserved bytes", "L\n\tDS.B\t1\n\tNOP\n", 0x1009},
    {"EQU between", "L\nX\tEQU\t5\n\tNOP\n", 0x1009},
    {"SET between", "L\nX\tSET\t5\n\tNOP\n", 0x1009},
    {"ORG after", "L\n\tORG\t$2000\n\tNOP\n", 0x1009},
    {"conditional between", "L\n\tIFEQ\t0\n\tNOP\n\tENDC\n", 0x1009},
    {"END after", "L\n\tEND\t$1000\n\tNOP\n", 0x1009},
    {"end of the file", "L\n", 0x1009},
    {"macro call whose body begins with an instruction", "L\n\tNOPM\n", 0x100A},
    {"label on that call's line", "L\tNOPM\n", 0x100A},
    {"label before a call with a label", "L\nK\tNOPM\n\tDC.L\tK\n", 0x100A},
    {"body with comment lines first", "L\tCMTM\n", 0x100A},
    {"body with a lone label first", "L\tLONEM\n", 0x100A},
    {"body that calls a macro first", "L\n\tOUTER\n", 0x100A},
    {"label on a call whose body calls a macro", "L\tOUTER\n", 0x100A},
    {"body that calls a macro with a label", "L\tOUTERL\n", 0x100A},
    {"body of word data", "L\tWORDM\n", 0x100A},
    {"call continued on the next line", "L\tARGM\t1,\n&\t2\n", 0x100A},
    {"body of byte data", "L\tBYTEM\n", 0x1009},
    {"lone label before a body of byte data", "L\n\tBYTEM\n", 0x1009},
    {"body that calls a macro of byte data", "L\tBYTEOUT\n", 0x1009},
    {"body reserving bytes", "L\tDSBM\n", 0x1009},
    {"empty body", "L\tEMPTYM\n\tNOP\n", 0x1009},
    {"lone label before an empty body", "L\n\tEMPTYM\n\tNOP\n", 0x1009},
    {"body with a conditional first", "L\tCONDM\n", 0x1009},
};

uint32_t longAt(const SRecordImage& image, uint32_t at) {
    return static_cast<uint32_t>(image.memory[at]) << 24 | image.memory[at + 1] << 16 | image.memory[at + 2] << 8 |
           image.memory[at + 3];
}

// The location shown on the listing line of source line number.
std::string listedLocation(const std::string& listing, int number) {
    for (const std::string& l : locatedLines(listing))
        if (std::stoi(l.substr(32, 6)) == number)
            return l.substr(0, 8);
    return "";
}

std::string hex8(uint32_t v) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

TEST(LoneLabel, TakesTheAddressOfTheCodeAfterIt) {
    for (const LoneCase& c : loneCases)
    for (bool mex : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (mex ? ", expansions listed" : ""));
        std::string source = prefix + c.lines;
        if (source.find("\tEND\t") == std::string::npos)
            source += "\tEND\t$1000\n";
        AsmOptions options;
        options.mex = mex;
        Assembly a = assembleText(source, options);
        std::string messages;
        for (const auto& m : a.messages)
            messages += "Line " + std::to_string(m.first) + ": " + m.second;
        EXPECT_EQ(a.errors, 0) << messages;   // no phase error
        EXPECT_EQ(a.warnings, 0) << messages;
        SRecordImage image = loadSRecords(a.srec);
        EXPECT_EQ(longAt(image, 0x1000), c.value);
        // BSR at $1004: its displacement from $1006.
        EXPECT_EQ((image.memory[0x1006] << 8 | image.memory[0x1007]), static_cast<int>(c.value - 0x1006));
        EXPECT_EQ(listedLocation(a.listing, caseLine), hex8(c.value)) << a.listing;
    }
}

// Every label of a row moves; a label on the code's line gets the same address.
TEST(LoneLabel, RowOfLabelsMovesTogether) {
    Assembly a = assembleText(prefix + "K\nL\nM:\n\tNOP\n\tDC.L\tK,M\n\tEND\t$1000\n");
    SRecordImage image = loadSRecords(a.srec);
    EXPECT_EQ(a.errors, 0);
    EXPECT_EQ(longAt(image, 0x100C), 0x100Au);
    EXPECT_EQ(longAt(image, 0x1010), 0x100Au);
    EXPECT_EQ(listedLocation(a.listing, caseLine), "0000100A");
    EXPECT_EQ(listedLocation(a.listing, caseLine + 1), "0000100A");
    EXPECT_EQ(listedLocation(a.listing, caseLine + 2), "0000100A");
}

// In a macro expansion the same holds.
TEST(LoneLabel, InAMacroBody) {
    Assembly a = assembleText("M\tMACRO\n\tDC.B\t1\nIN\n\tNOP\n\tENDM\n\tORG\t$1000\n\tDC.L\tIN\n\tM\n\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0);
    EXPECT_EQ(longAt(loadSRecords(a.srec), 0x1000), 0x1006u);
}

// A macro call whose body begins with code moves a label before it and the
// label on its own line, as that code's own line would, in both passes alike.
TEST(LoneLabel, BeforeAMacroCall) {
    Assembly a = assembleText("M\tMACRO\n\tNOP\n\tENDM\n\tORG\t$1000\n\tDC.L\tL,K\n\tDC.B\t1\nL\n\tM\n"
                              "\tDC.B\t1\nK\tM\n\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0);
    SRecordImage image = loadSRecords(a.srec);
    EXPECT_EQ(longAt(image, 0x1000), 0x100Au);
    EXPECT_EQ(longAt(image, 0x1004), 0x100Eu);
}

}  // namespace
