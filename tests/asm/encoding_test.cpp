// Encodings cross-checked against GNU as for m68k, and the S-record file read
// back into a 16 MiB image compared with the code fields of the listing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "asm_files.h"

namespace {

const std::filesystem::path encodingFolder = std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/encoding";

// The fixture holds every instruction form of the table in every mode its
// rows take; standard.hex holds the bytes GNU as made of the same text:
//   m68k-linux-gnu-as -m68000 --register-prefix-optional standard.X68 -o s.o
//   m68k-linux-gnu-objcopy -O binary s.o s.bin   (then 32 bytes per hex line)
std::vector<uint8_t> hexBytes(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (const std::string& l : splitLines(text))
        for (size_t i = 0; i + 1 < l.size(); i += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoul(l.substr(i, 2), nullptr, 16)));
    return bytes;
}

struct Built {
    Assembly assembly;
    SRecordImage image;
};

Built assembleStandard() {
    std::filesystem::path folder = scratchFolder();
    std::filesystem::path source = folder / "standard.X68";
    std::filesystem::copy_file(encodingFolder / "standard.X68", source);
    AsmOptions o;
    o.war = false;
    Built b{assemblePath(source, o), {}};
    b.image = loadSRecords(b.assembly.srec);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return b;
}

// The listing line whose code covers address, for a readable failure.
std::string lineAt(const std::string& listing, uint32_t address) {
    std::string found;
    for (const std::string& l : locatedLines(listing))
        if (std::stoul(l.substr(0, 8), nullptr, 16) <= address && !codeField(l).empty())
            found = l;
    return found;
}

void expectSameBytes(const Built& b, const std::vector<uint8_t>& expected, const char* oracle) {
    ASSERT_FALSE(expected.empty());
    for (size_t a = 0; a < expected.size(); a++) {
        if (!b.image.written[a] || b.image.memory[a] != expected[a]) {
            ADD_FAILURE() << oracle << " differs at " << std::hex << a << ": " << lineAt(b.assembly.listing, a);
            return;
        }
    }
    EXPECT_FALSE(b.image.written[expected.size()]) << "code beyond what " << oracle << " made";
}

TEST(Encoding, MatchesTheBytesOfGnuAs) {
    Built b = assembleStandard();
    EXPECT_EQ(b.assembly.errors, 0);
    expectSameBytes(b, hexBytes(readWholeFile(encodingFolder / "standard.hex")), "standard.hex");
}

// Runs GNU as on the fixture itself when it is installed.
TEST(Encoding, MatchesGnuAsRunNow) {
    if (std::system("command -v m68k-linux-gnu-as >/dev/null 2>&1 && command -v m68k-linux-gnu-objcopy >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU as for m68k is not installed";
    std::filesystem::path folder = scratchFolder();
    std::string src = (encodingFolder / "standard.X68").string();
    std::string obj = (folder / "s.o").string();
    std::string bin = (folder / "s.bin").string();
    std::string command = "m68k-linux-gnu-as -m68000 --register-prefix-optional '" + src + "' -o '" + obj +
                          "' && m68k-linux-gnu-objcopy -O binary '" + obj + "' '" + bin + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string raw = readWholeFile(bin);
    std::vector<uint8_t> gas(raw.begin(), raw.end());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    expectSameBytes(assembleStandard(), gas, "GNU as");
}

// Every byte the S-record file loads is the byte the listing shows at that
// address, and nothing else is loaded.
void expectRoundTrip(const Assembly& a) {
    SRecordImage image = loadSRecords(a.srec);
    EXPECT_TRUE(image.valid);
    EXPECT_TRUE(image.ended);
    std::vector<bool> listed(image.memory.size(), false);
    for (const std::string& l : locatedLines(a.listing)) {
        std::string code = codeField(l);
        if (code.empty() || code[0] == '=' || code.find("...") != std::string::npos || code.find("TRUE") != std::string::npos ||
            code.find("FALSE") != std::string::npos)
            continue;
        uint32_t address = static_cast<uint32_t>(std::stoul(l.substr(0, 8), nullptr, 16));
        std::string digits;
        for (char c : code)
            if (c != ' ')
                digits += c;
        for (size_t i = 0; i + 1 < digits.size(); i += 2, address++) {
            ASSERT_LT(address, image.memory.size());
            EXPECT_TRUE(image.written[address]) << l;
            EXPECT_EQ(image.memory[address], std::stoul(digits.substr(i, 2), nullptr, 16)) << l;
            listed[address] = true;
        }
    }
    for (size_t i = 0; i < listed.size(); i++)
        if (image.written[i] && !listed[i]) {
            ADD_FAILURE() << "byte at " << std::hex << i << " is in no listing line";
            break;
        }
}

TEST(RoundTrip, StandardFixture) {
    expectRoundTrip(assembleStandard().assembly);
}

TEST(RoundTrip, ProgramWithErrorsAndLabels) {
    AsmOptions o;
    o.war = true;
    expectRoundTrip(assembleText(readWholeFile(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden/errors.X68"), o));
    expectRoundTrip(assembleText(readWholeFile(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/asm/golden/cond.X68"), o));
}

}  // namespace
