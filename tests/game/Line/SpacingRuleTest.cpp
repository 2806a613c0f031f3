/*
 * Runs a table of cases through the rule that decides whether the next point of a stroke is taken.
 * A point passes when it is farther than the least distance, or when enough time has gone by and
 * it is at least the timed distance away. The first two points have looser terms of their own.
 */
#include "game/Line/SpacingRule.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Line::SpacingRule;
using platform::Vector2;

// Elapsed time when no point was ever timed: infinity reaches whatever finite least time is set.
constexpr double kNever = std::numeric_limits<double>::infinity();
// The least time is a float; the elapsed seconds are compared with its widened value.
constexpr double kJustLateEnough = static_cast<double>(0.1f);

TEST(SpacingRule, AcceptsByDistanceOrByTimeAndTimedDistance) {
  const struct {
    const char* what;
    // Points already taken. With 0 the next one passes even against thresholds of 100; with 1 a
    // late one passes without reaching the timed distance, which the cases with 2 do require.
    int count;
    Vector2 last, next;
    float minDistance, minTime, minTimeDistance;
    // The double 0.1 is just below the widened 0.1f, about 0.1000000015, so the case with 0.1 is
    // still too soon.
    double elapsed;
    bool accepted;
  } cases[] = {
      {"first point", 0, {0, 0}, {0, 0}, 100, 100, 100, 0, true},
      {"second point right on the first", 1, {0, 0}, {0, 0}, 0.1f, 0.1f, 0.1f, 0, true},
      {"second point with least distance 10, too soon",
       1,
       {0, 0},
       {0, 0},
       10,
       0.1f,
       0.1f,
       0.05,
       false},
      {"second point with least distance 10, late enough",
       1,
       {0, 0},
       {0, 0},
       10,
       0.1f,
       0.1f,
       kJustLateEnough,
       true},
      {"farther than the least distance", 2, {0, 0}, {0.2f, 0}, 0.1f, 0.1f, 0.1f, 0, true},
      {"exactly the least distance, too soon", 2, {0, 0}, {0.5f, 0}, 0.5f, 0.1f, 0.1f, 0.05, false},
      {"exactly the least distance, late enough",
       2,
       {0, 0},
       {0.5f, 0},
       0.5f,
       0.1f,
       0.1f,
       kJustLateEnough,
       true},
      {"resting finger", 2, {1, 1}, {1, 1}, 0.1f, 0.1f, 0.1f, 5, false},
      {"resting finger, no timed distance, late enough",
       2,
       {1, 1},
       {1, 1},
       0.1f,
       0.1f,
       0,
       kJustLateEnough,
       true},
      {"resting finger, no timed distance, too soon", 2, {1, 1}, {1, 1}, 0.1f, 0.1f, 0, 0.1, false},
      {"near point, below the timed distance", 2, {0, 0}, {0.05f, 0}, 0.1f, 0.1f, 0.06f, 1, false},
      {"near point after no point was ever timed",
       2,
       {0, 0},
       {0.08f, 0},
       0.1f,
       0.1f,
       0.06f,
       kNever,
       true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpacingRule::Accepts(c.count, c.last, c.next, c.minDistance, c.minTime,
                                   c.minTimeDistance, c.elapsed),
              c.accepted)
        << c.what;
  }
}

}  // namespace
