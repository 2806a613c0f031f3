#include "platform/services/DeviceClock.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

using platform::DeviceClock;

namespace {

// A run with fixed frame times reads the time those frames stand for, exactly; any other run
// reads the device's monotonic clock, which fast frames barely move.
TEST(DeviceClock, FollowsTheRuntimesFramesOnlyWhenAskedTo) {
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow);
    DeviceClock::FollowRuntime(follow);
    EXPECT_EQ(DeviceClock::followsRuntime(), follow);
    const double beforeRuntime = DeviceClock::Seconds();
    {
      platform::Runtime rt;
      const double start = DeviceClock::Seconds();
      for (int i = 0; i < 6; ++i) rt.Frame(1.0 / 60);
      const double afterSix = DeviceClock::Seconds();
      for (int i = 0; i < 10; ++i) rt.Frame(1.0);
      const double afterTen = DeviceClock::Seconds();
      if (follow) {
        EXPECT_EQ(start, 0);
        EXPECT_EQ(afterSix, 0.1);  // six frames of 1/60 s are exactly 0.1 s
        EXPECT_EQ(afterTen, 10.1);
      } else {
        EXPECT_GE(start, beforeRuntime);
        EXPECT_GE(afterTen, afterSix);
        EXPECT_LT(afterTen - start, 10) << "the device's clock moved with the frames";
      }
    }
    // Without a runtime there is only the device's own clock.
    EXPECT_GE(DeviceClock::Seconds(), beforeRuntime);
  }
  DeviceClock::FollowRuntime(false);
}

}  // namespace
