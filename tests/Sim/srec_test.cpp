// The S-record loader: records of each kind, line ends, and every way a file
// can be bad.
#include <gtest/gtest.h>

#include "SIMOPS2.h"
#include "sim_fixture.h"
#include "temp_dir.h"

namespace {

// Builds a record with its count and checksum from the kind digit, the address
// digits and the data digits.
std::string srec(char kind, const std::string &addr, const std::string &data) {
  // The count byte covers the address, the data and the checksum itself, so two address bytes and
  // two data bytes give 2 + 2 + 1 = 5.
  const std::string body = addr + data;
  // The checksum includes the count byte, so the sum starts from it. For S1, 1000, 4E71 it runs 05
  // + 10 + 00 + 4E + 71 = D4, whose complement is 2B.
  unsigned sum = static_cast<unsigned>(body.size() / 2 + 1);
  // Digits are taken in pairs, so the address and data must hold an even number of hex digits;
  // std::stoul throws on a pair that does not start with one.
  for (size_t i = 0; i < body.size(); i += 2) sum += std::stoul(body.substr(i, 2), nullptr, 16);
  char tail[8];
  std::snprintf(tail, sizeof tail, "%02X", (~sum) & 0xFF);
  char count[8];
  std::snprintf(count, sizeof count, "%02X", static_cast<unsigned>(body.size() / 2 + 1));
  return std::string("S") + kind + count + body + tail;
}

// The header record the assembler writes.
const char *const HEADER = "S021000036384B50524F4720202031314352454154454420425920566F726C616E6581";

class SrecTest : public SimCoreTest {
 protected:
  TempDir dir;
  // The path returned by write lives until the end of the full expression, so the pointer from
  // c_str() stays valid throughout loadSrec.
  int load(const std::string &content) { return loadSrec(dir.write("p.S68", content).c_str()); }
};

}  // namespace

// The helper is checked against fixed strings first, because a mistake in its checksum would
// otherwise show up as loader failures in the tests below.
TEST(SrecHelper, MatchesRecordsTheAssemblerWrites) {
  EXPECT_EQ(srec('1', "1000", "4E71"), "S10510004E712B");
  EXPECT_EQ(srec('8', "001000", ""), "S804001000EB");
  EXPECT_EQ(srec('2', "010000", "4E75"), "S2060100004E7535");
}

TEST_F(SrecTest, GoodFileLoadsEveryWidthAndSetsPcFromTheEnd) {
  // A value unlike the end record's address, so that 0x400 at the end proves the S9 record set PC.
  PC = 0x5555;
  // The S5 record gives a count of 3 after just one data record, and the load is still expected to
  // succeed. The S1 record behind S9 is there to show that reading ends at S9.
  const std::string file = std::string(HEADER) + "\n" + srec('1', "1000", "AABBCC") + "\n" +
                           srec('5', "0003", "") + "\n" + srec('2', "012345", "0102") + "\n" +
                           srec('3', "00FFFFFE", "7788") + "\n" + srec('9', "0400", "") + "\n" +
                           srec('1', "2000", "EE") + "\n";
  EXPECT_EQ(load(file), EXEC_OK);
  EXPECT_EQ(err(), "S0 = 68KPROG   11CREATED BY Vorlane .S68 file read successful");
  EXPECT_EQ(mem[0x1000], 0xAA);
  EXPECT_EQ(mem[0x1001], 0xBB);
  EXPECT_EQ(mem[0x1002], 0xCC);
  EXPECT_EQ(mem[0x1003], 0xFF);  // the checksum pair is not data
  EXPECT_EQ(mem[0x12345], 0x01);
  EXPECT_EQ(mem[0x12346], 0x02);
  // These are the last two bytes of the 16 MiB memory, so a record that ends exactly at the top
  // must be accepted.
  EXPECT_EQ(mem[0xFFFFFE], 0x77);
  EXPECT_EQ(mem[0xFFFFFF], 0x88);
  EXPECT_EQ(mem[0x2000], 0xFF);  // nothing after the end record is read
  EXPECT_EQ(PC, 0x400u);
}

TEST_F(SrecTest, EachEndRecordSetsPc) {
  // The three kinds carry addresses of two, three and four bytes, so each row also checks that the
  // loader takes the right number of address digits.
  const struct { char kind; const char *addr; uint32_t pc; } cases[] = {
      {'9', "0400", 0x400}, {'8', "012345", 0x12345}, {'7', "00ABCDEF", 0xABCDEF}};
  for (const auto &c : cases) {
    ErrorStream.Clear();
    PC = 0;
    EXPECT_EQ(load(srec(c.kind, c.addr, "") + "\n"), EXEC_OK) << c.kind;
    EXPECT_EQ(PC, c.pc) << c.kind;
    EXPECT_EQ(err(), ".S68 file read successful");
  }
}

TEST_F(SrecTest, CrLfAndAMissingFinalNewlineLoadTheSame) {
  const std::string data = srec('1', "1000", "12345678");
  // The variants are CR LF throughout, no newline after the end record, an empty line between
  // records, and blanks or a tab before the line end.
  for (const std::string &file : {data + "\r\n" + srec('9', "1000", "") + "\r\n",
                                  data + "\n" + srec('9', "1000", ""),
                                  data + "\r\n\r\n" + srec('9', "1000", "") + "\r\n",
                                  data + "  \t\n" + srec('9', "1000", "") + " \r\n"}) {
    // Without this refill the bytes loaded by the previous variant would satisfy the checks even
    // if this one stored nothing.
    std::fill(mem.begin() + 0x1000, mem.begin() + 0x1004, 0xFF);
    ErrorStream.Clear();
    PC = 0;
    EXPECT_EQ(load(file), EXEC_OK);
    EXPECT_EQ(err(), ".S68 file read successful");
    EXPECT_EQ(mem[0x1000], 0x12);
    EXPECT_EQ(mem[0x1003], 0x78);
    EXPECT_EQ(PC, 0x1000u);
  }
}

TEST_F(SrecTest, HeaderShowsUnprintableBytesAsDots) {
  // The data bytes are 41 42 43 20 20 00: the spaces are kept and only the zero byte becomes a
  // dot. The next blank ends the header text, and the second dot belongs to ".S68".
  EXPECT_EQ(load(srec('0', "0000", "414243202000") + "\n" + srec('9', "0000", "") + "\n"), EXEC_OK);
  EXPECT_EQ(err(), "S0 = ABC  . .S68 file read successful");
}

TEST_F(SrecTest, InvalidLinesStopTheLoadAndAreNotASuccess) {
  const std::string good = srec('1', "1000", "AB");
  std::string bad_sum = srec('1', "2000", "CD");
  // The replacement must differ from the digit already there. Here the right checksum is 0E, so
  // the line ends in 00.
  bad_sum.back() = bad_sum.back() == '0' ? '1' : '0';
  // Most of these lines aim at 0x2000, which must stay 0xFF. Those aimed at 0x1000 carry 00 or
  // 4E71, so storing them would destroy the 0xAB that the good first line put there.
  const std::string cases[] = {
      srec('4', "1000", "00"),  // no such kind
      srec('6', "1000", "00"),
      "S1052000ZZ71xx",       // pairs that are not hex
      "S1",                    // short lines
      "S105",
      "S10520",
      bad_sum,                      // wrong checksum
      "S10620004E712B",             // count does not match the pairs
      "S1052000" "4E71" "2",        // odd number of digits
      "X10510004E712B",             // not a record
  };
  for (const std::string &line : cases) {
    mem[0x1000] = 0xFF;
    mem[0x2000] = 0xFF;
    ErrorStream.Clear();
    PC = 0x777;
    // The bad line sits between a good record and two more valid ones. A loader that merely
    // skipped it would write 0x3000 and set PC to 0x400, which the checks below rule out.
    EXPECT_EQ(load(good + "\n" + line + "\n" + srec('1', "3000", "01") + "\n" + srec('9', "0400", "") + "\n"),
              EXEC_FAILURE)
        << line;
    EXPECT_EQ(err(), "Invalid data on line 2 of .S68 file...2: " + line + "\nRemainder of load stopped...")
        << line;
    EXPECT_EQ(mem[0x1000], 0xAB) << line;  // earlier records stay loaded
    EXPECT_EQ(mem[0x2000], 0xFF) << line;
    EXPECT_EQ(mem[0x3000], 0xFF) << line;
    EXPECT_EQ(PC, 0x777u) << line;
  }
}

TEST_F(SrecTest, FirstLineThatIsNoRecordIsLineOne) {
  EXPECT_EQ(load("hello\n"), EXEC_FAILURE);
  EXPECT_EQ(err(), "Invalid data on line 1 of .S68 file...1: hello\nRemainder of load stopped...");
}

TEST_F(SrecTest, AddressesPastTheMemoryStopWithoutWritingOutside) {
  // Four bytes from 0xFFFFFE: the first two fit and stay stored, while the third would go to
  // 0x1000000, one past the end.
  const std::string s2 = srec('2', "FFFFFE", "11223344");
  EXPECT_EQ(load(std::string(HEADER) + "\n" + s2 + "\n" + srec('9', "0000", "") + "\n"), EXEC_FAILURE);
  EXPECT_EQ(mem[0xFFFFFE], 0x11);
  EXPECT_EQ(mem[0xFFFFFF], 0x22);
  EXPECT_EQ(err(), "S0 = 68KPROG   11CREATED BY Vorlane Invalid Address on line 2...Invalid data on line 2 "
                   "of .S68 file...2: " + s2 + "\nRemainder of load stopped...");

  // An S3 address near 2^32 must not wrap round to the bottom of memory.
  ErrorStream.Clear();
  mem[0] = mem[1] = 0xFF;
  // In 32-bit arithmetic 0xFFFFFFFF + 1 is 0, so a loader that checked the address only after
  // adding could put BB at the bottom of memory.
  const std::string s3 = srec('3', "FFFFFFFF", "AABB");
  EXPECT_EQ(load(s3 + "\n"), EXEC_FAILURE);
  EXPECT_EQ(mem[0], 0xFF);
  EXPECT_EQ(mem[1], 0xFF);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // ignores the echoed record after it.
  EXPECT_EQ(err().rfind("Invalid Address on line 1...", 0), 0u);
}

TEST_F(SrecTest, LineLongerThanTheBufferIsInvalid) {
  const std::string longline = srec('1', "1000", std::string(76, 'A'));  // 84 characters
  ASSERT_GT(longline.size(), 80u);
  EXPECT_EQ(load(srec('1', "2000", "01") + "\n" + longline + "\n" + srec('1', "3000", "01") + "\n" +
                 srec('9', "0000", "") + "\n"),
            EXEC_FAILURE);
  // Only the start of the message is compared, which leaves open how much of the long line is
  // echoed.
  EXPECT_EQ(err().rfind("Invalid data on line 2 of .S68 file...2: ", 0), 0u) << err();
  EXPECT_NE(err().find("Remainder of load stopped..."), std::string::npos);
  EXPECT_EQ(mem[0x1000], 0xFF);
  EXPECT_EQ(mem[0x2000], 0x01);
  EXPECT_EQ(mem[0x3000], 0xFF);  // the rest of the long line is not taken for a new line

  // The longest record the assembler writes still loads.
  ErrorStream.Clear();
  // The 78 characters are 2 for the kind, 2 for the count, 8 for the address, 64 for the data and
  // 2 for the checksum; with CR LF the line takes 80. Its 32 data bytes end at 0x101F.
  const std::string longest = srec('3', "00001000", std::string(64, 'C'));
  ASSERT_EQ(longest.size(), 78u);
  EXPECT_EQ(load(longest + "\r\n" + srec('9', "0000", "") + "\n"), EXEC_OK) << err();
  EXPECT_EQ(mem[0x101F], 0xCC);
}

TEST_F(SrecTest, NoEndRecordIsNotASuccess) {
  PC = 0x1234;
  // Data is stored as it is read, so it remains in memory although the load as a whole fails, and
  // PC keeps its old value.
  EXPECT_EQ(load(srec('1', "1000", "AB") + "\n"), EXEC_FAILURE);
  EXPECT_EQ(err(), "Error: no end record in .S68 file");
  EXPECT_EQ(mem[0x1000], 0xAB);
  EXPECT_EQ(PC, 0x1234u);

  ErrorStream.Clear();
  EXPECT_EQ(load(""), EXEC_FAILURE);
  EXPECT_EQ(err(), "Error: no end record in .S68 file");
}

TEST_F(SrecTest, MissingFileIsReportedWithItsWholePath) {
  PC = 0x42;
  // The full name must come back in the message, so a path cut to a fixed length would fail the
  // comparison.
  const std::string name = dir.file(std::string(300, 'n') + ".S68");  // longer than any message buffer
  EXPECT_EQ(loadSrec(name.c_str()), EXEC_FAILURE);
  EXPECT_EQ(err(), "Error: cannot open file " + name);
  EXPECT_EQ(PC, 0x42u);
}

// Records written by GNU objcopy (-O srec, and --srec-forceS3) for one small
// program linked at three addresses: an independent writer of the format.
TEST_F(SrecTest, LoadsWhatAnotherWriterProduces) {
  // The 36 bytes are split into records of 16, 16 and 4, so comparing the whole image also checks
  // that the pieces join without a gap or overlap.
  const unsigned char image[] = {0x70, 0x0a, 0x41, 0xfa, 0x00, 0x06, 0x34, 0x18, 0x4e, 0x75, 0x12, 0x34,
                                 0x53, 0x2d, 0x72, 0x65, 0x63, 0x6f, 0x72, 0x64, 0x73, 0x20, 0x66, 0x72,
                                 0x6f, 0x6d, 0x20, 0x47, 0x4e, 0x55, 0x00, 0x01, 0x02, 0x03, 0xfe, 0xff};
  const struct {
    uint32_t at;
    const char *file;
    const char *header;
  } cases[] = {
      {0x1000,
       "S0100000705F3078313030302E73726563DC\n"
       "S1131000700A41FA000634184E751234532D726575\n"
       "S1131010636F7264732066726F6D20474E550001D2\n"
       "S10710200203FEFFC6\n"
       "S9031000EC\n",
       "S0 = p_0x1000.srec "},
      {0x12000,
       "S0110000705F307831323030302E73726563A9\n"
       "S214012000700A41FA000634184E751234532D726563\n"
       "S214012010636F7264732066726F6D20474E550001C0\n"
       "S2080120200203FEFFB4\n"
       "S804012000DA\n",
       "S0 = p_0x12000.srec "},
      {0xFF0000,
       "S00C0000705F73332E73726563A3\n"
       "S31500FF0000700A41FA000634184E751234532D726584\n"
       "S31500FF0010636F7264732066726F6D20474E550001E1\n"
       "S30900FF00200203FEFFD5\n"
       "S70500FF0000FB\n",
       "S0 = p_s3.srec "},
  };
  for (const auto &c : cases) {
    ErrorStream.Clear();
    PC = 0;
    EXPECT_EQ(load(c.file), EXEC_OK) << err();
    EXPECT_EQ(err(), std::string(c.header) + ".S68 file read successful");
    EXPECT_EQ(PC, c.at);
    EXPECT_TRUE(std::equal(std::begin(image), std::end(image), mem.begin() + c.at)) << std::hex << c.at;
    // A checksum taken for data would land here, for example C6 in the first case.
    EXPECT_EQ(mem[c.at + sizeof image], 0xFF);
  }
}
