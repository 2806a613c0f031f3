#include "game/FrameRateChecker.h"

#include <gtest/gtest.h>

namespace {

// Frames of a chosen length, as a fake clock would give them.
class Meter : public FrameRateChecker {
 public:
  void Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) Count(seconds);
  }
};

TEST(FrameRateChecker, AWindowClosesOnlyPastOneSecond) {
  Meter m;
  m.Frames(4, 0.25f);  // exactly 1.0 s: not more than a second yet
  EXPECT_EQ(m.Fps(), 0);
  EXPECT_EQ(m.FpsAvg(), 0);
  m.Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(m.Fps(), 4);  // 5 frames in 1.25 s
  EXPECT_FLOAT_EQ(m.FpsAvg(), 4);
  EXPECT_FLOAT_EQ(m.FpsMin(), 4);
  EXPECT_FLOAT_EQ(m.FpsMax(), 4);
}

TEST(FrameRateChecker, TheAverageWeighsTheNewestWindowByHalf) {
  Meter m;
  m.Frames(3, 0.5f);   // a window of 1.5 s: rate 2
  m.Frames(5, 0.25f);  // 1.25 s: rate 4
  EXPECT_FLOAT_EQ(m.Fps(), 4);
  EXPECT_FLOAT_EQ(m.FpsAvg(), 3);
  EXPECT_FLOAT_EQ(m.FpsMin(), 2);
  EXPECT_FLOAT_EQ(m.FpsMax(), 4);
  m.Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(m.FpsAvg(), 2.5f) << "an exponential average, not the mean of all windows";

  m.Reset();
  EXPECT_EQ(m.Fps(), 0);
  EXPECT_EQ(m.FpsMax(), 0);
  m.Frames(5, 0.25f);
  EXPECT_FLOAT_EQ(m.FpsAvg(), 4) << "after Reset the next window sets every figure";
  EXPECT_FLOAT_EQ(m.FpsMin(), 4);
  EXPECT_FLOAT_EQ(m.FpsMax(), 4);
}

}  // namespace
