// Conditional assembly whose expression cannot be evaluated: the
// evaluator's error is reported on the IFxx line, and the block is decided
// as pass 1 decided it (with the value 0), so the passes stay in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_files.h"

namespace {

using Messages = std::vector<std::pair<int, std::string>>;

struct CondCase {
    const char* condition;   // line 4; the block is a NOP on line 5
    const char* message;     // the message of line 4, or "" for none
    bool assembled;          // the NOP is in the code
};

const CondCase condCases[] = {
    {"\tIFNE\tDEBUG", "ERROR: Undefined symbol\n", false},
    {"\tIFEQ\tDEBUG", "ERROR: Undefined symbol\n", true},
    {"\tIFGT\tDEBUG", "ERROR: Undefined symbol\n", false},
    {"\tIFGT\t5/0", "ERROR: Division by zero attempted\n", false},
    {"\tIFNE\t5\\0", "ERROR: Division by zero attempted\n", false},
    {"\tIFEQ\t2+", "ERROR: Invalid syntax\n", true},
    {"\tIFNE\t2+", "ERROR: Invalid syntax\n", false},
    {"\tIFLT\t(1", "ERROR: Invalid syntax\n", false},
    {"\tIFNE\tLIST", "ERROR: Register list symbol used in an expression\n", false},
    // evaluated conditions as before
    {"\tIFNE\tON", "", true},
    {"\tIFEQ\tON", "", false},
    {"\tIFGT\t5/1", "", true},
    {"\tIFLE\tON-1", "", true},
    {"\tIFGE\t-1", "", false},
};

TEST(CondError, UnevaluatedConditionIsReported) {
    for (const CondCase& c : condCases) {
        SCOPED_TRACE(c.condition);
        Assembly a = assembleText(std::string("\tORG\t$1000\nON\tEQU\t1\nLIST\tREG\tD0-D1\n") + c.condition +
                                  "\n\tNOP\n\tENDC\nAFTER\tRTS\n\tEND\t$1000\n");
        Messages expected;
        if (c.message[0] != '\0')
            expected.emplace_back(4, c.message);
        EXPECT_EQ(a.messages, expected);
        EXPECT_EQ(a.errors, static_cast<int>(expected.size()));
        // No phase error at AFTER: the block was decided alike in both passes.
        // The code is NOP RTS or RTS alone.
        SRecordImage image = loadSRecords(a.srec);
        EXPECT_EQ(image.memory[0x1000], 0x4E);
        EXPECT_EQ(image.memory[0x1001], c.assembled ? 0x71 : 0x75);
        EXPECT_EQ(image.written[0x1002], c.assembled);
    }
}

// A switch defined further down still works as it did: pass 2 takes its
// pass-1 value without an error.
TEST(CondError, SymbolDefinedLaterIsNoError) {
    Assembly a = assembleText("\tORG\t$1000\n\tIFNE\tLATER\n\tDC.B\t1\n\tENDC\n\tDC.B\t2\nLATER\tEQU\t1\n"
                              "\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0);
    EXPECT_TRUE(a.messages.empty());
}

// Inside a block that is not assembled a condition is not evaluated at all.
TEST(CondError, SkippedConditionIsNotEvaluated) {
    Assembly a = assembleText("\tORG\t$1000\n\tIFEQ\t1\n\tIFNE\tDEBUG\n\tNOP\n\tENDC\n\tENDC\n\tRTS\n\tEND\t$1000\n");
    EXPECT_EQ(a.errors, 0);
    EXPECT_TRUE(a.messages.empty());
}

// The listing shows the error above the IFxx line and the block's result.
TEST(CondError, ListingShowsTheError) {
    Assembly a = assembleText("\tORG\t$1000\n\tIFNE\tDEBUG\n\tNOP\n\tENDC\n\tEND\t$1000\n");
    EXPECT_NE(a.listing.find("Line 2 ERROR: Undefined symbol\n"), std::string::npos) << a.listing;
    EXPECT_NE(a.listing.find("FALSE"), std::string::npos) << a.listing;
    EXPECT_NE(a.listing.find("1 error detected"), std::string::npos) << a.listing;
}

}  // namespace
