// The S-record writer: header, record types by first address, record sizes,
// gaps, the end record and checksums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_files.h"

namespace {

// Sum of the count, address and data bytes plus the checksum byte must be 0xFF.
bool checksumValid(const std::string& record) {
    // The type takes two characters and the rest comes in hex pairs, so a valid record has even
    // length; an odd one would leave the loop below a lone last digit.
    if (record.size() < 4 || record[0] != 'S' || record.size() % 2 != 0)
        return false;
    unsigned sum = 0;
    for (size_t i = 2; i < record.size(); i += 2)
        sum += std::stoul(record.substr(i, 2), nullptr, 16);
    unsigned count = std::stoul(record.substr(2, 2), nullptr, 16);
    // The count covers address, data and checksum but not itself, hence 4 more characters for type
    // and count: S10510004E712B has count 5 and 5 * 2 + 4 = 14 characters.
    return (sum & 0xFF) == 0xFF && count * 2 + 4 == record.size();
}

// Arguments of one outputObj call; size is in bytes, and a size of 3 is refused.
struct Unit {
    int32_t address;
    int32_t data;
    int size;
};

class SrecTest : public ::testing::Test {
protected:
    std::filesystem::path folder = scratchFolder();
    // These are globals the writer reads, so a value left by an earlier test would change the
    // records of the next.
    void SetUp() override {
        offsetMode = false;
        startAddress = 0;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Writes the units and the end record, returns the records after the header.
    std::vector<std::string> write(const std::vector<Unit>& units, uint32_t start = 0) {
        std::string name = (folder / "out.S68").string();
        std::vector<char> text(name.begin(), name.end());
        text.push_back('\0');
        EXPECT_EQ(initObj(text.data()), 0);
        for (const Unit& u : units)
            EXPECT_EQ(outputObj(u.address, u.data, u.size), 0);
        // Must be set before finishObj, which puts it in the end record.
        startAddress = start;
        EXPECT_EQ(finishObj(), 0);
        std::vector<std::string> lines = splitLines(readWholeFile(name));
        EXPECT_FALSE(lines.empty());
        // EXPECT_FALSE does not stop the function, so this return keeps lines[0] and the erase
        // below off an empty vector.
        if (lines.empty())
            return lines;
        EXPECT_EQ(lines[0], "S021000036384B50524F4720202031314352454154454420425920566F726C616E6581");
        for (const std::string& l : lines) {
            EXPECT_TRUE(checksumValid(l)) << l;
            EXPECT_EQ(l.find_first_of("abcdef"), std::string::npos) << l;
        }
        lines.erase(lines.begin());
        return lines;
    }
    // Consecutive one-byte units valued from 1, so a data byte's value tells its position in the
    // run.
    static std::vector<Unit> bytes(int32_t address, int n) {
        std::vector<Unit> u;
        for (int i = 0; i < n; i++)
            u.push_back({address + i, i + 1, 1});
        return u;
    }
};

TEST_F(SrecTest, OneWordAndTheEndRecord) {
    std::vector<std::string> r = write({{0x1000, 0x4E71, 2}}, 0x1000);
    EXPECT_EQ(r, (std::vector<std::string>{"S10510004E712B", "S804001000EB"}));
}

TEST_F(SrecTest, HeaderSpellsProgramNameAndCreator) {
    std::vector<std::string> r = write({});
    EXPECT_EQ(r, (std::vector<std::string>{"S804000000FB"}));
    // The header's data bytes are the text below.
    std::string header = "S021000036384B50524F4720202031314352454154454420425920566F726C616E6581";
    std::string ascii;
    // Data starts at character 8, after type, count and a four-digit address; the bound leaves out
    // the checksum pair.
    for (size_t i = 8; i + 2 < header.size(); i += 2)
        ascii += static_cast<char>(std::stoul(header.substr(i, 2), nullptr, 16));
    EXPECT_EQ(ascii, "68KPROG   11CREATED BY Vorlane");
}

TEST_F(SrecTest, FortyBytesSplitAfterThirtyFour) {
    std::vector<std::string> r = write(bytes(0x1000, 40));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].substr(0, 8), "S1251000");
    EXPECT_EQ(r[0].size(), 4u + 2 * (2 + 34 + 1));
    // Six bytes remain, at 0x1000 + 34 = 0x1022, with count 2 + 6 + 1 = 9; the first of them is
    // the 35th, 0x23.
    EXPECT_EQ(r[1].substr(0, 8), "S1091022");
    EXPECT_EQ(r[1].substr(8, 12), "232425262728");
}

TEST_F(SrecTest, LongsAreNeverSplit) {
    std::vector<Unit> longs;
    // The product is unsigned because 0x99999999 for the ninth long would overflow a signed int.
    for (int i = 0; i < 9; i++)
        longs.push_back({0x1000 + 4 * i, static_cast<int32_t>(0x11111111u * static_cast<uint32_t>(i + 1)), 4});
    std::vector<std::string> r = write(longs);
    // Eight longs fill 32 of the 34 bytes; the ninth does not fit in the last two, so it moves
    // whole to 0x1020.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].substr(0, 8), "S1231000");   // eight longs: 2 + 32 + 1 bytes
    EXPECT_EQ(r[1], "S10710209999999964");
}

// The data a record of each type can hold: 34, 33 and 32 bytes.
TEST_F(SrecTest, RecordTypeAndCapacityFollowTheFirstAddress) {
    struct Row {
        int32_t address;
        const char* start;
        int capacity;
    };
    // The last address is negative as int32_t yet must be taken as a high unsigned one. 0xFFFFFF -
    // 50 leaves room for all 34 bytes below 16 MiB, so its second record stays S2 too.
    for (const Row& row : {Row{0x0000, "S1", 34}, Row{0x10000, "S2", 33}, Row{0xFFFFFF - 50, "S2", 33},
                           Row{0x1000000, "S3", 32}, Row{static_cast<int32_t>(0xFFFF0000u), "S3", 32}}) {
        // One byte over capacity forces a second record holding exactly that byte. A full record
        // has count 37 in each type: 2 + 34 + 1, 3 + 33 + 1 or 4 + 32 + 1.
        std::vector<std::string> r = write(bytes(row.address, row.capacity + 1));
        ASSERT_EQ(r.size(), 3u) << row.start;
        int addressDigits = static_cast<int>(std::string(row.start) == "S1" ? 4 : row.start[1] == '2' ? 6 : 8);
        EXPECT_EQ(r[0].substr(0, 2), row.start);
        EXPECT_EQ(r[0].size(), 4u + addressDigits + 2 * row.capacity + 2) << r[0];
        EXPECT_EQ(r[1].size(), 4u + addressDigits + 2 + 2) << r[1];
    }
}

TEST_F(SrecTest, RtsAtSixtyFourKiBIsAnS2Record) {
    std::vector<std::string> r = write({{0x10000, 0x4E75, 2}});
    EXPECT_EQ(r[0], "S2060100004E7535");
}

TEST_F(SrecTest, RecordStartingBelowSixtyFourKiBStaysS1) {
    // The bytes run from 0xFFFE to 0x10001; only the first address picks the type, and crossing
    // 0x10000 does not split the record.
    std::vector<std::string> r = write(bytes(0xFFFE, 4));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "S107FFFE01020304F1");
}

TEST_F(SrecTest, GapStartsANewRecord) {
    // The first word ends at 0x1002, so the unit at 0x1010 does not continue it.
    std::vector<std::string> r = write({{0x1000, 0x4E71, 2}, {0x1010, 0x4E75, 2}});
    EXPECT_EQ(r, (std::vector<std::string>{"S10510004E712B", "S10510104E7517", "S804000000FB"}));
}

TEST_F(SrecTest, OffsetModeWritesNothing) {
    // outputObj still returns 0 here, as write() checks; the data is dropped while header and end
    // record are written.
    offsetMode = true;
    std::vector<std::string> r = write(bytes(0x1000, 4));
    offsetMode = false;
    EXPECT_EQ(r, (std::vector<std::string>{"S804000000FB"}));
}

TEST_F(SrecTest, BadUnitSizeIsRefused) {
    std::string name = (folder / "bad.S68").string();
    std::vector<char> text(name.begin(), name.end());
    text.push_back('\0');
    ASSERT_EQ(initObj(text.data()), 0);
    // The refusal leaves the file usable: finishObj still succeeds and only header and end record
    // are in it.
    EXPECT_EQ(outputObj(0x1000, 1, 3), 1);
    EXPECT_EQ(finishObj(), 0);
    EXPECT_EQ(splitLines(readWholeFile(name)).size(), 2u);
}

// The 24-bit S8 record cannot carry a start address of 16 MiB or more.
TEST_F(SrecTest, StartAddressAboveTwentyFourBitsUsesS7) {
    std::vector<std::string> r = write({}, 0x12345678);
    EXPECT_EQ(r, (std::vector<std::string>{"S70512345678E6"}));
}

TEST(SrecCheckValue, SumsTheFourBytes) {
    EXPECT_EQ(checkValue(0x01020304), 10);
    // Four bytes of 0xFF sum to 0x3FC, of which only the low byte is kept.
    EXPECT_EQ(checkValue(-1), 0xFC);
    EXPECT_EQ(checkValue(0x1000), 0x10);
}

TEST(SrecFile, CannotBeCreated) {
    char name[] = "/nonexistent-folder/x.S68";
    EXPECT_EQ(initObj(name), 1);
}

}  // namespace
