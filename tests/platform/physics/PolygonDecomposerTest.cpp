#include "platform/physics/PolygonDecomposer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/ShapeFactory.h"

namespace {

using platform::PolygonDecomposer;
using platform::Vector2;
using Path = std::vector<Vector2>;

// Winding number of p against one closed path.
int Winding(const Path& path, Vector2 p) {
  int w = 0;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    const Vector2 a = path[j];
    const Vector2 b = path[i];
    const float side = Vector2::Cross(b - a, p - a);
    if (a.y <= p.y && b.y > p.y && side > 0) ++w;
    if (a.y > p.y && b.y <= p.y && side < 0) --w;
  }
  return w;
}

// Inside or on the boundary; with `strict`, only well inside.
bool InsideConvex(const Path& piece, Vector2 p, bool strict) {
  for (std::size_t i = 0, j = piece.size() - 1; i < piece.size(); j = i++) {
    const Vector2 edge = piece[i] - piece[j];
    const float side = Vector2::Cross(edge, p - piece[j]) / edge.Magnitude();
    if (strict ? side <= 1e-4f : side < -1e-4f) return false;
  }
  return true;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::fmax(0.f, std::fmin(1.f, Vector2::Dot(p - a, ab) / ab.SqrMagnitude()));
  return Vector2::Distance(p, a + ab * t);
}

float DistanceToPaths(const std::vector<Path>& paths, Vector2 p) {
  float best = 1e9f;
  for (const Path& path : paths) {
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      if ((path[i] - path[j]).SqrMagnitude() > 0)
        best = std::fmin(best, DistanceToSegment(p, path[j], path[i]));
    }
  }
  return best;
}

// A band of the given half width around a polyline: the shape a drawn stroke's outline has.
Path Band(const Path& centre, float halfWidth) {
  Path left;
  Path right;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const Vector2 a = centre[i == 0 ? 0 : i - 1];
    const Vector2 b = centre[i + 1 < centre.size() ? i + 1 : i];
    const Vector2 d = (b - a).Normalized();
    const Vector2 n{-d.y, d.x};
    left.push_back(centre[i] + n * halfWidth);
    right.push_back(centre[i] - n * halfWidth);
  }
  Path out = left;
  out.insert(out.end(), right.rbegin(), right.rend());
  return out;
}

Path Arc(int points, float radius, float startDeg, float sweepDeg) {
  Path p;
  for (int i = 0; i < points; ++i) {
    const float a = (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(points - 1)) *
                    platform::math::kDegToRad;
    p.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return p;
}

struct Case {
  std::string name;
  std::vector<Path> paths;
  float expectedArea;  // of the nonzero union; negative: only compared with the sampled area
};

std::vector<Case> Cases() {
  // A loop: the stroke runs round almost a full circle and crosses its own start.
  Path loop = Arc(60, 1.0f, -100, 380);
  return {
      {"square", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 1.0f},
      {"clockwise square", {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 1.0f},
      {"concave L", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 3.0f},
      {"comb",
       {{{0, 0},
         {5, 0},
         {5, 2},
         {4, 2},
         {4, 1},
         {3, 1},
         {3, 2},
         {2, 2},
         {2, 1},
         {1, 1},
         {1, 2},
         {0, 2}}},
       8.0f},
      // Two triangles of opposite winding through one crossing: both stay solid.
      {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2.0f},
      {"duplicates and collinear points",
       {{{0, 0}, {0.5f, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 1}, {0, 1}, {0, 0.5f}}},
       1.0f},
      {"two overlapping squares",
       {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
       7.0f},
      {"ring with a hole",
       {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
       12.0f},
      {"thin bent band", {Band(Arc(200, 3.0f, 200, 140), 0.05f)}, -1},
      {"self-crossing band", {Band(loop, 0.08f)}, -1},
  };
}

class DecomposeCase : public ::testing::TestWithParam<Case> {};

TEST_P(DecomposeCase, PiecesAreValidConvexAndCoverTheNonzeroArea) {
  const Case& c = GetParam();
  const auto pieces = PolygonDecomposer::Decompose(c.paths);
  ASSERT_FALSE(pieces.empty());
  double area = 0;
  for (const Path& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    ASSERT_LE(piece.size(), static_cast<std::size_t>(PolygonDecomposer::kMaxVertices));
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vector2 a = piece[i];
      const Vector2 b = piece[(i + 1) % piece.size()];
      const Vector2 d = piece[(i + 2) % piece.size()];
      EXPECT_GT(Vector2::Cross(b - a, d - b), 0) << "corner " << i << " not strictly convex";
    }
    EXPECT_TRUE(platform::ShapeFactory::Hull(piece).has_value()) << "Box2D would reject a piece";
    area += PolygonDecomposer::SignedArea(piece);
  }
  if (c.expectedArea > 0) {
    EXPECT_NEAR(area, c.expectedArea, 1e-4);
  }

  // Sample a grid: away from the outline, a point is covered by a piece exactly when some path
  // winds round it, and never lies well inside two pieces.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const Path& p : c.paths) {
    for (Vector2 v : p) {
      minX = std::fmin(minX, v.x);
      minY = std::fmin(minY, v.y);
      maxX = std::fmax(maxX, v.x);
      maxY = std::fmax(maxY, v.y);
    }
  }
  const int steps = 120;
  int mismatches = 0;
  for (int ix = 0; ix <= steps; ++ix) {
    for (int iy = 0; iy <= steps; ++iy) {
      const Vector2 p{minX + (maxX - minX) * static_cast<float>(ix) / steps,
                      minY + (maxY - minY) * static_cast<float>(iy) / steps};
      if (DistanceToPaths(c.paths, p) < 1e-3f) continue;
      int winding = 0;
      for (const Path& path : c.paths) winding += Winding(path, p);
      int touching = 0;
      int inside = 0;
      for (const Path& piece : pieces) {
        touching += InsideConvex(piece, p, false) ? 1 : 0;
        inside += InsideConvex(piece, p, true) ? 1 : 0;
      }
      if ((touching > 0) != (winding != 0) || inside > 1) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DecomposeCase, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
});

TEST(PolygonDecomposer, DegeneratePathsGiveNoPieces) {
  const std::vector<std::vector<Path>> inputs = {
      {},
      {{}},
      {{{0, 0}, {1, 1}}},                  // two points
      {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}},  // all on one line
      {{{0, 0}, {1, 0}, {0, 0}}},          // out and back
      {{{0, 0}, {1e-5f, 0}, {0, 1e-5f}}},  // a sliver far below any useful area
      {{{0, 0}, {NAN, 0}, {0, 1}}},
  };
  for (const auto& paths : inputs) EXPECT_TRUE(PolygonDecomposer::Decompose(paths).empty());
}

// A path of 16,000 vertices would take the triangulation a minute in one frame: past the limit
// there are no pieces; at the limit a path still decomposes.
TEST(PolygonDecomposer, PathsPastTheVertexLimitGiveNoPieces) {
  const auto star = [](std::size_t n) {
    Path p;
    for (std::size_t i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      const float r = i % 2 ? 1.f : 2.f;
      p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
  };
  EXPECT_FALSE(PolygonDecomposer::Decompose({star(PolygonDecomposer::kMaxPathVertices)}).empty());
  EXPECT_TRUE(PolygonDecomposer::Decompose({star(16000)}).empty());
  EXPECT_TRUE(PolygonDecomposer::Decompose({star(1500), star(1500)}).empty()) << "counted in all";
}

TEST(ShapeFactory, HullRejectsWhatBox2DWouldAssertOn) {
  EXPECT_TRUE(platform::ShapeFactory::Hull({{0, 0}, {1, 0}, {0, 1}}).has_value());
  // Points closer than Box2D's weld distance collapse to fewer than three.
  EXPECT_FALSE(platform::ShapeFactory::Hull({{0, 0}, {0.001f, 0}, {0, 0.001f}}).has_value());
  EXPECT_FALSE(platform::ShapeFactory::Hull({{0, 0}, {1, 0}, {2, 0}}).has_value());
  const Path nine = Arc(9, 1, 0, 320);
  EXPECT_FALSE(platform::ShapeFactory::Hull(nine).has_value());
  // Collinear middle points are left out of the hull, as Box2D leaves them out.
  const auto hull = platform::ShapeFactory::Hull({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}});
  ASSERT_TRUE(hull.has_value());
  EXPECT_EQ(hull->size(), 4u);
}

}  // namespace
