// The binary image writer: sections, counted and uncounted pads, the final pad.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BINFILE.h"
#include "GLOBALS.h"

namespace {

struct Unit {
  int addr, data, size;
};

std::vector<unsigned char> image(const std::vector<Unit> &units) {
  // One file per test: CTest runs the tests of this file in parallel processes.
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = ::testing::TempDir() + "vorlane_binfile_" + info->name() + ".bin";
  EXPECT_EQ(initBin(path.data()), 0);
  for (const Unit &u : units) EXPECT_EQ(outputBin(u.addr, u.data, u.size), 0);
  EXPECT_EQ(finishBin(), 0);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

}  // namespace

TEST(BinFile, SectionsWithTheirCountsAndPads) {
  // A word and a byte at 0x1000, then a long at 0x2000: the second header
  // starts at an odd file position and gets an uncounted pad; 23 counted bytes
  // make the file end with one more zero.
  const std::vector<unsigned char> want = {
      0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x03, 0x4E, 0x71, 0x12,  // section 1
      0x00,                                                              // pad, uncounted
      0x00, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x04, 0x11, 0x22, 0x33, 0x44,
      0x00};  // final pad
  EXPECT_EQ(image({{0x1000, 0x4E71, 2}, {0x1002, 0x12, 1}, {0x2000, 0x11223344, 4}}), want);
}

TEST(BinFile, WordAtAnOddAddressGetsACountedPad) {
  const std::vector<unsigned char> want = {0x00, 0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x03,
                                           0x00,        // counted pad: the word goes to 0x1002
                                           0x00,        // the word would start at file position 9
                                           0xAB, 0xCD,  //
                                           0x00};       // 11 counted bytes
  EXPECT_EQ(image({{0x1001, 0xABCD, 2}}), want);
}

TEST(BinFile, EvenImageHasNoFinalPadAndOffsetWritesNothing) {
  const std::vector<unsigned char> want = {0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x02, 0x4E, 0x75};
  EXPECT_EQ(image({{0x400, 0x4E75, 2}}), want);
  offsetMode = true;
  EXPECT_TRUE(image({{0x400, 0x4E75, 2}}).empty());
  offsetMode = false;
}

TEST(BinFile, UncreatableFileIsRefused) {
  char name[] = "/nonexistent-folder/x.bin";
  EXPECT_EQ(initBin(name), 1);
}
