/*
 * Checks the text made from a frame-rate meter: a placeholder until a window closes, and again
 * after Reset, otherwise four rates with one decimal each.
 */
#include "game/FrameRateText.h"

#include <gtest/gtest.h>

namespace {

class Meter : public FrameRateChecker {
 public:
  void Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) Count(seconds);
  }
};

TEST(FrameRateText, SaysItIsMeasuringUntilAWindowClosesThenGivesTheFourFigures) {
  Meter m;
  EXPECT_EQ(FrameRateText::Describe(m), "measuring fps");
  m.Frames(4, 0.25f);
  EXPECT_EQ(FrameRateText::Describe(m), "measuring fps");
  m.Frames(1, 0.25f);  // the window closes: rate 4
  EXPECT_EQ(FrameRateText::Describe(m), "4.0 fps  avg 4.0  min 4.0  max 4.0");
  // The average moves halfway to the new rate: (4 + 2) / 2 = 3.
  m.Frames(3, 0.5f);  // rate 2
  EXPECT_EQ(FrameRateText::Describe(m), "2.0 fps  avg 3.0  min 2.0  max 4.0");
  m.Reset();
  EXPECT_EQ(FrameRateText::Describe(m), "measuring fps");
}

}  // namespace
