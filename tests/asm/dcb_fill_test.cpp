// DCB checks its fill value as DC checks each of its values: a byte block
// takes -128 to 255, a word block -32768 to 65535; the block keeps its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_files.h"

namespace {

struct FillCase {
    const char* line;               // assembled at $1000 as line 2
    const char* message;            // the message of line 2, or "" for none
    std::vector<uint8_t> bytes;     // what lands at $1000
};

const FillCase fillCases[] = {
    {"\tDCB.B\t2,300", "ERROR: Immediate data exceeds 8 bits\n", {0x2C, 0x2C}},
    {"\tDCB.B\t1,256", "ERROR: Immediate data exceeds 8 bits\n", {0x00}},
    {"\tDCB.B\t1,-129", "ERROR: Immediate data exceeds 8 bits\n", {0x7F}},
    {"\tDCB.B\t2,255", "", {0xFF, 0xFF}},
    {"\tDCB.B\t1,-128", "", {0x80}},
    {"\tDCB.W\t1,70000", "ERROR: Immediate data exceeds 16 bits\n", {0x11, 0x70}},
    {"\tDCB\t1,65536", "ERROR: Immediate data exceeds 16 bits\n", {0x00, 0x00}},
    {"\tDCB.W\t1,-32769", "ERROR: Immediate data exceeds 16 bits\n", {0x7F, 0xFF}},
    {"\tDCB.W\t2,65535", "", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"\tDCB.W\t1,-32768", "", {0x80, 0x00}},
    {"\tDCB.L\t1,$FFFFFFFF", "", {0xFF, 0xFF, 0xFF, 0xFF}},
    // DC, for comparison: the same rule
    {"\tDC.B\t300", "ERROR: Immediate data exceeds 8 bits\n", {0x2C}},
    {"\tDC.W\t70000", "ERROR: Immediate data exceeds 16 bits\n", {0x11, 0x70}},
};

TEST(DcbFill, ValueIsCheckedAsDcChecksIt) {
    for (const FillCase& c : fillCases) {
        SCOPED_TRACE(c.line);
        Assembly a = assembleText(std::string("\tORG\t$1000\n") + c.line + "\nAFTER\tNOP\n\tEND\t$1000\n");
        std::vector<std::pair<int, std::string>> expected;
        if (c.message[0] != '\0')
            expected.emplace_back(2, c.message);
        EXPECT_EQ(a.messages, expected);
        EXPECT_EQ(a.errors, c.message[0] != '\0' ? 1 : 0);
        SRecordImage image = loadSRecords(a.srec);
        for (size_t i = 0; i < c.bytes.size(); i++) {
            EXPECT_TRUE(image.written[0x1000 + i]);
            EXPECT_EQ(image.memory[0x1000 + i], c.bytes[i]) << "byte " << i;
        }
        // The line keeps its length: the NOP follows the block (aligned).
        size_t after = (0x1000 + c.bytes.size() + 1) & ~size_t{1};
        EXPECT_EQ(image.memory[after], 0x4E);
        EXPECT_EQ(image.memory[after + 1], 0x71);
    }
}

}  // namespace
