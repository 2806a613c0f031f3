/*
 * Pins the table from point count to thinning tolerance and the count at which the rescan stops,
 * testing both sides of each step.
 */
#include "game/Line/OutlineThinningRule.h"

#include <gtest/gtest.h>

namespace {

using Line::OutlineThinningRule;

TEST(OutlineThinningRule, ToleranceRowsByPointCount) {
  const struct {
    int n;
    float tolerance;
  } cases[] = {{0, 0.f},     {100, 0.f},   {101, 0.01f}, {200, 0.01f}, {201, 0.03f}, {300, 0.03f},
               {301, 0.05f}, {350, 0.05f}, {351, 0.1f},  {400, 0.1f},  {401, 0.15f}, {5000, 0.15f}};
  for (const auto& c : cases) {
    // The single-precision value widened, not the nearest double: 0.01f is 0.00999999977648.
    EXPECT_EQ(OutlineThinningRule::ToleranceFor(c.n), static_cast<double>(c.tolerance)) << c.n;
  }
  // 150 lies in the 0.01f row, so its widened tolerance must differ from the double literal 0.01.
  EXPECT_NE(OutlineThinningRule::ToleranceFor(150), 0.01);
}

TEST(OutlineThinningRule, LongOutlinesStopTheRescanFrom250Points) {
  EXPECT_FALSE(OutlineThinningRule::StopsScan(249));
  EXPECT_TRUE(OutlineThinningRule::StopsScan(250));
  EXPECT_TRUE(OutlineThinningRule::StopsScan(2500));
}

}  // namespace
