// The core's text stream type.
#include <gtest/gtest.h>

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
