#include "game/Line/PositionIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Strokes recorded far out (a point at x = 1e9) must index like any other, without the cell
// numbers' hash overflowing; positions that are not finite are never found.
TEST(PositionIndex, FarAndNonFinitePositions) {
  const struct {
    platform::Vector3 at;
    bool found;
  } cases[] = {
      {{0.5f, -0.25f, 0}, true},
      {{1e9f, 1e9f, 0}, true},
      {{-1e9f, 3e11f, -1e9f}, true},
      {{1e13f, 0, 0}, false},  // beyond any level: not indexed
      {{std::numeric_limits<float>::infinity(), 0, 0}, false},
      {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, false},
  };
  for (const auto& c : cases) {
    Line::PositionIndex index;
    index.Add(c.at, 7);
    std::vector<int> seen;
    index.ForEachNear(c.at, [&seen](int id) { seen.push_back(id); });
    EXPECT_EQ(seen.size(), c.found ? 1u : 0u) << c.at.x << ", " << c.at.y << ", " << c.at.z;
  }
}

}  // namespace
