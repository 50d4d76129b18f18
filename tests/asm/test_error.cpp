// Codes, their replacement rule and the message delivery.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "asm_fixture.h"

// The tests follow an assembler message from code to reader. raiseError decides which code
// survives on a line, errorMessage and the global buffer supply the text, printError writes it to
// the listing and passes it to the message sink, and formatAsmMessage makes the line shown to the
// user. The fixture resets the global state, attaches a recorder as the sink and opens a temporary
// listing, so that both outputs of one call can be compared.
TEST(AsmMessageFormat, DropsLastCharacterAndPrefixesLine) {
    EXPECT_EQ(formatAsmMessage(9, "ERROR: Invalid opcode\n"), "Line 9: ERROR: Invalid opcode");
    EXPECT_EQ(formatAsmMessage(0, "ERROR: An exception occurred in routine 'finishList'. \n"),
              "Line 0: ERROR: An exception occurred in routine 'finishList'. ");
    // The last character is cut without a look at what it is, so text without a newline loses a
    // letter.
    EXPECT_EQ(formatAsmMessage(3, "NO NEWLINE"), "Line 3: NO NEWLIN");
    // Empty text has nothing to cut and yields the bare prefix.
    EXPECT_EQ(formatAsmMessage(4, ""), "Line 4: ");
}

// The class is the top hex digit, and only it is compared: 0x402 is larger than 0x401 yet does not
// replace it, while 0x206 replaces 0x104.
TEST(AsmErrorRule, HigherClassReplacesSameOrLowerNever) {
    struct Case {
        int current, raised, expected;
    } cases[] = {
        {0, 0x104, 0x104},      // first code of a line
        {0x201, 0x301, 0x301},  // bad size, then undefined symbol: the higher class wins
        {0x401, 0x402, 0x401},  // two faults of class 0x400: the first stays
        {0x104, 0x206, 0x206},  // warning then error
        {0x206, 0x104, 0x206},  // a lower class never replaces
        {0x10A, 0x101, 0x10A},  // same class: first stays
        {0x417, 0x999, 0x999},  // an exception outranks everything
        {0x999, 0x401, 0x999},
    };
    for (const Case& c : cases) {
        int code = c.current;
        raiseError(&code, c.raised);
        EXPECT_EQ(code, c.expected) << std::hex << c.current << " then " << c.raised;
    }
}

class PrintErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAssembler();
        recorder.attach();
        listing = std::tmpfile();
        ASSERT_NE(listing, nullptr);
    }
    void TearDown() override {
        std::fclose(listing);
        // The recorder dies with the fixture, so the sink must not outlive it.
        setAsmMessageSink(nullptr);
    }
    // Returns the whole listing from its start on each call, not just what was added since the
    // last one.
    std::string listingText() {
        std::fflush(listing);
        std::rewind(listing);
        std::string text;
        // An int keeps EOF apart from the byte 0xFF.
        for (int c; (c = std::fgetc(listing)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }
    MessageRecorder recorder;
    FILE* listing = nullptr;
};

TEST_F(PrintErrorTest, ListingGetsListingLineNumberSinkGetsSourceLine) {
    // 12 and 9 differ so that a mix-up of the two line numbers would show.
    lineNumL68 = 12;
    printError(listing, E_INV_OPCODE, 9);
    EXPECT_EQ(listingText(), "Line 12 ERROR: Invalid opcode\n");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].first, 9);
    EXPECT_EQ(recorder.messages[0].second, "ERROR: Invalid opcode\n");
}

TEST_F(PrintErrorTest, WarningsOnlyWhenAskedFor) {
    printError(listing, W_FORCING_SHORT, 3);
    EXPECT_EQ(listingText(), "");
    EXPECT_TRUE(recorder.messages.empty());
    WARflag = true;
    printError(nullptr, W_FORCING_SHORT, 3);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].second,
              "WARNING: Forcing SHORT addressing disables range checking of extension word\n");
    EXPECT_EQ(listingText(), "");  // no listing file was given
}

TEST_F(PrintErrorTest, CodeZeroSendsNothing) {
    printError(listing, 0, 1);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(listingText(), "");
}

TEST_F(PrintErrorTest, CodesWithoutMessages) {
    // 0x10B is a warning and would be dropped without this flag, leaving two messages instead of
    // three.
    WARflag = true;
    printError(nullptr, E_REG_MULT_DEFS, 1);
    printError(nullptr, 0x10B, 2);
    printError(nullptr, 0x41E, 3);
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[0].second, "ERROR: No message defined\n");
    EXPECT_EQ(recorder.messages[1].second, "WARNING: No message defined\n");
    EXPECT_EQ(recorder.messages[2].second, "ERROR: No message defined\n");
}

TEST_F(PrintErrorTest, FailTextIsWrittenVerbatim) {
    // E_FAIL takes its text from buffer. The percent signs would be read as conversions if that
    // text were used as a format string.
    std::strcpy(buffer, "100% WRONG %S %N\n");
    printError(listing, E_FAIL, 5);
    EXPECT_EQ(listingText(), "Line 1 100% WRONG %S %N\n");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].second, "100% WRONG %S %N\n");
}

TEST_F(PrintErrorTest, EveryTextEndsInNewlineAndNamesItsKind) {
    for (int code = 0x100; code < 0x500; code++) {
        const char* text = errorMessage(code);
        if (text == nullptr)
            continue;
        std::string s(text);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back(), '\n') << std::hex << code;
        // rfind with position 0 matches only at the start, so this tests the prefix.
        EXPECT_EQ(s.rfind(code < 0x200 ? "WARNING: " : "ERROR: ", 0), 0u) << std::hex << code;
    }
    EXPECT_STREQ(errorMessage(0x10A), "WARNING: Forward reference may cause 'Symbol value differs...' error\n");
    EXPECT_STREQ(errorMessage(0x307), "ERROR: Invalid block length\n");
    EXPECT_STREQ(errorMessage(0x417), "ERROR: Invalid bitfield\n");
    // These two have no fixed text, because their messages are built in buffer.
    EXPECT_EQ(errorMessage(E_FAIL), nullptr);
    EXPECT_EQ(errorMessage(E_EXCEPTION), nullptr);
}

TEST_F(PrintErrorTest, ExceptionOnLineRaisesTopCode) {
    int code = E_SYNTAX;
    exceptionOnLine("opParse", &code);
    EXPECT_EQ(code, E_EXCEPTION);
    EXPECT_STREQ(buffer, "ERROR: An exception occurred in routine 'opParse'. \n");
    // The routine only fills buffer and raises the code; nothing is sent yet, unlike
    // exceptionReport, which sends at once.
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(PrintErrorTest, ExceptionReportIsSentAtLineZeroAndCounted) {
    exceptionReport("finishList");
    EXPECT_EQ(errorCount, 1);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].first, 0);
    EXPECT_EQ(formatAsmMessage(recorder.messages[0].first, recorder.messages[0].second),
              "Line 0: ERROR: An exception occurred in routine 'finishList'. ");
    EXPECT_EQ(listingText(), "");
}
