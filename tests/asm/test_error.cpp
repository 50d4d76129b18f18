// Codes, their replacement rule and the message delivery.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PROTO.h"

TEST(AsmMessageFormat, DropsLastCharacterAndPrefixesLine) {
    EXPECT_EQ(formatAsmMessage(9, "ERROR: Invalid opcode\n"), "Line 9: ERROR: Invalid opcode");
    EXPECT_EQ(formatAsmMessage(0, "ERROR: An exception occurred in routine 'finishList'. \n"),
              "Line 0: ERROR: An exception occurred in routine 'finishList'. ");
    EXPECT_EQ(formatAsmMessage(3, "NO NEWLINE"), "Line 3: NO NEWLIN");
    EXPECT_EQ(formatAsmMessage(4, ""), "Line 4: ");
}
