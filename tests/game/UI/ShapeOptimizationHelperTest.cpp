#include "game/UI/ShapeOptimizationHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Collider2DOptimization::ShapeOptimizationHelper;
using platform::Vector2;
using Path = std::vector<Vector2>;

Path Reduce(const Path& points, double tolerance) {
  return ShapeOptimizationHelper::DouglasPeuckerReduction(points, tolerance);
}

TEST(ShapeOptimizationHelper, ShortListsComeBackUnchanged) {
  for (const Path& p : {Path{}, Path{{1, 2}}, Path{{1, 2}, {1, 2}}, Path{{0, 0}, {5, 5}}}) {
    EXPECT_EQ(Reduce(p, 0.01), p) << p.size();
  }
}

TEST(ShapeOptimizationHelper, KeepsOnlyPointsFartherThanTheToleranceFromTheirChord) {
  const struct {
    const char* what;
    Path in;
    double tolerance;
    Path out;
  } cases[] = {
      {"three collinear points", {{0, 0}, {1, 1}, {2, 2}}, 0.01, {{0, 0}, {2, 2}}},
      // (2, 0.5) lies exactly 0.5 from the chord: it must exceed the tolerance to stay.
      {"exactly at the tolerance", {{0, 0}, {2, 0.5f}, {4, 0}}, 0.5, {{0, 0}, {4, 0}}},
      {"just beyond the tolerance", {{0, 0}, {2, 0.5f}, {4, 0}}, 0.49, {{0, 0}, {2, 0.5f}, {4, 0}}},
      // (1, 1) and (2, 1) are equally far from the chord; the first one is kept, and from the
      // chord (1, 1)-(4, 0) the other is only 0.32 away.
      {"first of equal distances", {{0, 0}, {1, 1}, {2, 1}, {4, 0}}, 0.9, {{0, 0}, {1, 1}, {4, 0}}},
      {"zigzag keeps order",
       {{0, 0}, {1, 0.001f}, {2, 3}, {3, 0.002f}, {4, -3}, {5, 0}},
       0.1,
       {{0, 0}, {1, 0.001f}, {2, 3}, {4, -3}, {5, 0}}},
      // A closed path repeating its start: the search stops at (0, 1), which must survive as a
      // corner, and the repeated start stays at the end; the middle copy is dropped.
      {"closed square",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
       0.01,
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {"closed square, two copies of the start",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}},
       0.01,
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {"every point a copy of the first", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, 0.01, {{3, 3}, {3, 3}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Reduce(c.in, c.tolerance), c.out) << c.what;
}

TEST(ShapeOptimizationHelper, PerpendicularDistanceFollowsTheSinglePrecisionArea) {
  // Reference values from an independent emulation of the float and double steps; the second
  // column is what full double precision would give, so a build that fused or reordered the
  // float operations would miss the first.
  const struct {
    Vector2 a, b, p;
    double steps;
    double fullPrecision;
  } cases[] = {
      {{1000.1f, 1000.3f}, {3000.7f, 3000.9f}, {2000.4f, 2000.6f}, 0.0, 2.1579185450057208e-05},
      {{0.1f, 0.2f}, {100.3f, -7.7f}, {3.3f, 1e-3f}, 0x1.b33ebeedb346cp-5, 0.053130511967593975},
      {{12.34f, -5.6f}, {-7.8f, 9.01f}, {3.3f, 3.3f}, 0x1.e5582b75f1785p+0, 1.8958766986642488},
  };
  for (const auto& c : cases) {
    const double d = ShapeOptimizationHelper::PerpendicularDistance(c.a, c.b, c.p);
    EXPECT_EQ(d, c.steps);
    EXPECT_NE(d, c.fullPrecision);
  }
}

TEST(ShapeOptimizationHelper, CoincidentChordEndsGiveInfinityOrNaN) {
  // Equal chord ends leave no triangle, hence no area.
  EXPECT_TRUE(std::isnan(ShapeOptimizationHelper::PerpendicularDistance({1, 1}, {1, 1}, {2, 3})));
  // Ends 1e-30 apart: the float square of the gap underflows to 0 while the area does not.
  EXPECT_EQ(ShapeOptimizationHelper::PerpendicularDistance({0, 0}, {1e-30f, 0}, {0, 1}), INFINITY);
  // The distance is to the infinite line, not to the segment.
  EXPECT_EQ(ShapeOptimizationHelper::PerpendicularDistance({0, 0}, {1, 0}, {7, 2}), 2.0);
}

}  // namespace
