// PC-relative operands written without a displacement, (PC) and (PC,Xn),
// against GNU as for m68k: the displacement is 0 in every instruction that
// takes such an operand, wherever its extension word lies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "asm_files.h"

namespace {

// Each line is valid 68000 code for both assemblers. The index sizes are
// written out: GNU as takes a bare index register as long, this assembler as
// word.
const char* const lines[] = {
    "\tMOVE.W\t(PC),D1",
    "\tMOVE.L\t(PC,D0.W),D2",
    "\tMOVE.W\t(PC,D0.L),(A1)",
    "\tMOVE.B\t( PC ),D3",
    "\tLEA\t(PC),A0",
    "\tLEA\t(PC,A1.L),A2",
    "\tJMP\t(PC)",
    "\tJMP\t(PC,D0.W)",
    "\tJSR\t(PC)",
    "\tJSR\t(PC,D1.W)",
    "\tPEA\t(PC)",
    "\tPEA\t(PC,A1.L)",
    "\tCMP.W\t(PC),D3",
    "\tCMP.L\t(PC,D2.W),D0",
    "\tCMPA.L\t(PC),A3",
    "\tADD.W\t(PC),D0",
    "\tSUB.L\t(PC,A0.W),D4",
    "\tAND.B\t(PC),D5",
    "\tOR.W\t(PC,D7.L),D6",
    "\tDIVU\t(PC),D1",
    "\tMULS\t(PC,D1.W),D2",
    "\tCHK\t(PC),D3",
    "\tBTST\tD3,(PC)",
    "\tBTST\t#3,(PC)",
    "\tBTST\t#3,(PC,D1.W)",
    "\tMOVEM.W\t(PC),D0-D1",
    "\tMOVEM.L\t(PC,D0.W),D2/A3",
    "\tMOVE\t(PC),CCR",
};

std::string body() {
    std::string text;
    for (const char* l : lines)
        text += std::string(l) + "\n";
    return text;
}

// The bytes GNU as makes of text, or empty when it fails.
std::string gnuAs(const std::string& text) {
    std::filesystem::path folder = scratchFolder();
    std::string src = (folder / "t.s").string();
    std::string obj = (folder / "t.o").string();
    std::string bin = (folder / "t.bin").string();
    writeWholeFile(src, text);
    std::string command = "m68k-linux-gnu-as -m68000 --register-prefix-optional '" + src + "' -o '" + obj +
                          "' && m68k-linux-gnu-objcopy -O binary '" + obj + "' '" + bin + "'";
    std::string bytes;
    if (std::system(command.c_str()) == 0)
        bytes = readWholeFile(bin);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return bytes;
}

bool gnuAsInstalled() {
    return std::system("command -v m68k-linux-gnu-as >/dev/null 2>&1 && "
                       "command -v m68k-linux-gnu-objcopy >/dev/null 2>&1") == 0;
}

std::string messagesOf(const Assembly& a) {
    std::string all;
    for (const auto& m : a.messages)
        all += "Line " + std::to_string(m.first) + ": " + m.second;
    return all;
}

// The code does not depend on where it lies: assembled at 0 and at $1000
// (where a target of 0 lies out of reach of an 8-bit displacement).
TEST(PcRelative, NoDisplacementMatchesGnuAs) {
    if (!gnuAsInstalled())
        GTEST_SKIP() << "GNU as for m68k is not installed";
    const std::string gas = gnuAs(body());
    ASSERT_FALSE(gas.empty());
    for (uint32_t origin : {0x0u, 0x1000u}) {
        SCOPED_TRACE(origin);
        Assembly a = assembleText("\tORG\t" + std::to_string(origin) + "\n" + body() + "\tEND\t$1000\n");
        EXPECT_EQ(a.errors, 0) << messagesOf(a);
        SRecordImage image = loadSRecords(a.srec);
        ASSERT_TRUE(image.valid);
        for (size_t i = 0; i < gas.size(); i++) {
            uint32_t at = static_cast<uint32_t>(origin + i);
            uint8_t expected = static_cast<uint8_t>(gas[i]);
            if (!image.written[at] || image.memory[at] != expected) {
                ADD_FAILURE() << "byte " << i << " differs from GNU as (" << std::hex << int(expected) << " vs "
                              << int(image.memory[at]) << ")\n"
                              << a.listing;
                break;
            }
        }
        EXPECT_FALSE(image.written[origin + gas.size()]) << "more code than GNU as made";
    }
}

// The listing shows the words too, as the user reads them.
TEST(PcRelative, ListingShowsAZeroDisplacement) {
    Assembly a = assembleText("\tORG\t$1000\n\tMOVE.W\t(PC),D1\n\tJMP\t(PC,D0.W)\n\tLEA\t(PC),A0\n\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0) << messagesOf(a);
    std::vector<std::string> located = locatedLines(a.listing);
    ASSERT_GE(located.size(), 4u);
    EXPECT_EQ(codeField(located[1]), "323A 0000");
    EXPECT_EQ(codeField(located[2]), "4EFB 0000");
    EXPECT_EQ(codeField(located[3]), "41FA 0000");
}

// A displacement that is written keeps its meaning: the target address.
TEST(PcRelative, WrittenTargetStillCounts) {
    Assembly a = assembleText("\tORG\t$1000\nHERE\tLEA\tHERE(PC),A0\n\tLEA\t(HERE,PC),A1\n"
                              "\tJMP\tHERE(PC,D0.W)\n\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0) << messagesOf(a);
    std::vector<std::string> located = locatedLines(a.listing);
    ASSERT_GE(located.size(), 4u);
    EXPECT_EQ(codeField(located[1]), "41FA FFFE");
    EXPECT_EQ(codeField(located[2]), "43FA FFFA");
    EXPECT_EQ(codeField(located[3]), "4EFB 00F6");
}

}  // namespace
