// The core's text stream type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stdcrap.h"

TEST(TextStream, AppendsChainAndRaiseTheFlag) {
  EXT_SSTREAM s;
  EXPECT_FALSE(s.NewData);
  EXPECT_EQ(s.str(), "");
  s << 5 << "A";
  EXPECT_EQ(s.str(), "5A");
  EXPECT_TRUE(s.NewData);

  s.NewData = false;
  char buf[] = "bc";
  s << 'x' << buf << std::string("de") << -12;
  EXPECT_EQ(s.str(), "5Axbcde-12");
  EXPECT_TRUE(s.NewData);
}

TEST(TextStream, ClearEmptiesAndRaisesTheFlag) {
  EXT_SSTREAM s;
  s.Clear();
  EXPECT_EQ(s.str(), "");
  EXPECT_TRUE(s.NewData);
  s << "old text";
  s.NewData = false;
  s.Clear();
  EXPECT_EQ(s.str(), "");
  EXPECT_TRUE(s.NewData);
  s << "new";
  EXPECT_EQ(s.str(), "new");
}

TEST(TextStream, BackspaceRemovesTheLastCharacterOnly) {
  EXT_SSTREAM s;
  s.Backspace();
  EXPECT_EQ(s.str(), "");
  EXPECT_FALSE(s.NewData);

  s << "abc";
  s.NewData = false;
  s.Backspace();
  EXPECT_EQ(s.str(), "ab");
  EXPECT_FALSE(s.NewData);
  // Text typed after a backspace goes at the end, not over the beginning.
  s << "d";
  EXPECT_EQ(s.str(), "abd");
  s.Backspace();
  s.Backspace();
  s.Backspace();
  s.Backspace();
  EXPECT_EQ(s.str(), "");
}

namespace {

EXT_SSTREAM *drained = nullptr;  // the stream under test
std::string taken;                // what its Drain took, in order
size_t longest = 0;               // the most text it held when it handed it on
bool takeNothing = false;

void Take() {
  longest = std::max(longest, drained->text().size());
  if (takeNothing) return;
  taken += drained->text();
  drained->Clear();
}

}  // namespace

TEST(TextStream, ADrainedStreamHandsItsTextOnInBoundedPiecesInOrder) {
  EXT_SSTREAM s(Take);
  drained = &s;
  taken.clear();
  longest = 0;
  takeNothing = false;
  std::string text;
  for (size_t i = 0; i < 3 * EXT_SSTREAM::Limit + 123; ++i) text += static_cast<char>('a' + i % 26);
  s << "<" << text << '>';
  for (int i = 0; i < 1000; ++i) s << "0123456789";
  EXPECT_LE(longest, EXT_SSTREAM::Limit);
  EXPECT_LT(s.text().size(), EXT_SSTREAM::Limit);
  std::string ten;
  for (int i = 0; i < 1000; ++i) ten += "0123456789";
  EXPECT_EQ(taken + s.str(), "<" + text + ">" + ten);

  // A reader that takes nothing gets the text whole rather than a hang.
  takeNothing = true;
  EXT_SSTREAM kept(Take);
  drained = &kept;
  kept << text << text;
  EXPECT_EQ(kept.str(), text + text);
}
