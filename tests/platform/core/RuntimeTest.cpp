/*
 * One frame through a bare runtime must count as frame 1.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

TEST(Runtime, Smoke) {
  platform::Runtime rt;
  rt.Frame(1.0 / 60);
  EXPECT_EQ(platform::Time::FrameCount(), 1);
}
