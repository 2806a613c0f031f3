#include "platform/render/PolylineSimplifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::PolylineSimplifier;
using platform::Vector2;

// Distance from p to the segment a-b.
double SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const double abx = b.x - a.x, aby = b.y - a.y;
  const double len2 = abx * abx + aby * aby;
  double t = len2 == 0 ? 0 : ((p.x - a.x) * abx + (p.y - a.y) * aby) / len2;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(p.x - a.x - t * abx, p.y - a.y - t * aby);
}

// Every dropped point lies within `tolerance` of the kept segment that replaced
// it, and the kept points are input points in input order, with both ends among
// them.
void ExpectFaithful(const std::vector<Vector2>& in, const std::vector<Vector2>& out,
                    float tolerance) {
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out.front(), in.front());
  EXPECT_EQ(out.back(), in.back());
  std::size_t k = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (k + 1 < out.size() && in[i] == out[k + 1]) {
      ++k;
      continue;
    }
    if (in[i] == out[k]) continue;
    EXPECT_LE(SegmentDistance(in[i], out[k], out[k + 1]), tolerance) << "point " << i;
  }
  EXPECT_EQ(k + 1, out.size()) << "kept points must appear in input order";
}

TEST(PolylineSimplifierTest, ShortListsComeBackUnchanged) {
  const std::vector<std::vector<Vector2>> cases = {
      {}, {{1, 2}}, {{1, 2}, {1, 2}}, {{0, 0}, {5, 5}}};
  for (const auto& points : cases) {
    EXPECT_EQ(PolylineSimplifier::Simplify(points, 0.01f), points);
  }
}

TEST(PolylineSimplifierTest, KeepsCornersAndDropsPointsOnStraightRuns) {
  // An L drawn with many points per leg: only the ends and the corner matter.
  std::vector<Vector2> points;
  for (int i = 0; i <= 20; ++i) points.push_back({i * 0.1f, 0});
  for (int i = 1; i <= 20; ++i) points.push_back({2, i * 0.1f});
  const auto out = PolylineSimplifier::Simplify(points, 0.01f);
  const std::vector<Vector2> expected = {{0, 0}, {2, 0}, {2, 2}};
  EXPECT_EQ(out, expected);
}

TEST(PolylineSimplifierTest, ToleranceDecidesWhetherABumpSurvives) {
  const std::vector<Vector2> bump = {{0, 0}, {1, 0.02f}, {2, 0}};
  struct Case {
    float tolerance;
    std::size_t kept;
  };
  for (const Case c : {Case{0.01f, 3}, Case{0.019f, 3}, Case{0.021f, 2}, Case{0.5f, 2}}) {
    EXPECT_EQ(PolylineSimplifier::Simplify(bump, c.tolerance).size(), c.kept)
        << "tolerance " << c.tolerance;
  }
}

TEST(PolylineSimplifierTest, ClosedLoopKeepsItsFarSide) {
  // First and last points coincide: the chord is a point, and the loop must not
  // collapse.
  const std::vector<Vector2> loop = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  const auto out = PolylineSimplifier::Simplify(loop, 0.01f);
  ExpectFaithful(loop, out, 0.01f);
  EXPECT_GE(out.size(), 4u);
}

TEST(PolylineSimplifierTest, WobblyStrokeStaysWithinTolerance) {
  // A long sine stroke with small jitter, deterministic.
  std::vector<Vector2> points;
  for (int i = 0; i < 2000; ++i) {
    const float x = i * 0.005f;
    points.push_back({x, std::sin(x) + ((i * 7919) % 13 - 6) * 0.0004f});
  }
  for (const float tolerance : {0.001f, 0.01f, 0.1f}) {
    const auto out = PolylineSimplifier::Simplify(points, tolerance);
    EXPECT_LT(out.size(), points.size());
    ExpectFaithful(points, out, tolerance);
  }
}

}  // namespace
