// The input bridge hands read requests to the frame and returns at once.
#include <gtest/gtest.h>

#include "FakeFrame.h"
#include "stdcrap.h"

TEST(InputBridge, TextInForwardsTheDestinationsAndReturnsAtOnce) {
  FakeFrame frame;
  MainApp = &frame;
  char text[4] = {'x', 'y', 'z', 0};
  uint32_t size = 7, num = 9;
  TextIn(text, &size, &num);
  EXPECT_EQ(frame.str, text);
  EXPECT_EQ(frame.size, &size);
  EXPECT_EQ(frame.inNum, &num);
  EXPECT_EQ(text[0], 0);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(num, 9u);  // the number arrives only when the read ends
  char key = 'q';
  CharIn(&key);
  EXPECT_EQ(frame.ch, &key);
  EXPECT_EQ(key, 'q');
  ASSERT_EQ(frame.calls.size(), 2u);
  EXPECT_EQ(frame.calls[0], "ReadText(number)");
  EXPECT_EQ(frame.calls[1], "ReadChar");
  MainApp = nullptr;
}

TEST(InputBridge, WithoutAFrameNothingHappens) {
  MainApp = nullptr;
  char text[2] = {'a', 0};
  uint32_t size = 3;
  TextIn(text, &size, nullptr);
  char key = 'k';
  CharIn(&key);
  EXPECT_EQ(text[0], 'a');
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(key, 'k');
}
