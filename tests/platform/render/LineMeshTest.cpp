/*
 * Bakes polylines with LineMeshBuilder and checks the resulting meshes for structure, area, colour
 * and vertex order. Style and Bake give the tests a short way from points to a mesh, and the
 * linetest helpers judge it. Seeded random strokes search for odd shapes, while the tables of
 * hand-made cases pin down known shapes and exact areas. Describe prints a failing random stroke
 * in enough detail to replay it by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/render/LineMeshBuilder.h"
#include "tests/platform/render/LineMeshChecks.h"

namespace {

using platform::Color;
using platform::Gradient;
using platform::LineMeshBuilder;
using platform::LineStyle;
using platform::Mesh;
using platform::Vector3;

LineStyle Style(float width, int corners = 0, int caps = 0) {
  LineStyle s;
  s.startWidth = s.endWidth = width;
  s.numCornerVertices = corners;
  s.numCapVertices = caps;
  return s;
}

Mesh Bake(const std::vector<Vector3>& points, const LineStyle& style) {
  Mesh m;
  LineMeshBuilder::Build(points, style, m);
  return m;
}

// A stroke like a hand or a generator might make: steps from tiny to long, any turn, with
// exact reversals, straight runs, repeated points and near repeats mixed in.
std::vector<Vector3> RandomStroke(std::mt19937& rng) {
  // Counts the points including the start, so the loop below runs 1 to 59 times.
  std::uniform_int_distribution<int> count(2, 60);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  std::uniform_real_distribution<float> turn(-180.f, 180.f);
  std::vector<Vector3> points{{unit(rng) * 4 - 2, unit(rng) * 4 - 2, 0}};
  float heading = turn(rng);
  const int n = count(rng);
  for (int i = 1; i < n; ++i) {
    // One draw picks the kind of step: 5% exact repeat, 5% near repeat, 10% reversal, 10% straight
    // on, 5% a tiny turn and the remaining 65% any turn. The two repeats leave before a step
    // length is drawn and keep the heading as it was.
    const float kind = unit(rng);
    if (kind < 0.05f) {
      points.push_back(points.back());
      continue;
    }
    if (kind < 0.1f) {
      const Vector3 p = points.back();
      // Moves by about 3.6e-6, far below the smallest regular step of about 3.2e-5.
      points.push_back({p.x + 3e-6f, p.y - 2e-6f, p.z});
      continue;
    }
    if (kind < 0.2f) {
      heading += 180;
    } else if (kind < 0.3f) {
      // Adds nothing, but the branch keeps these draws from falling through to the random turn.
      heading += 0;
    } else if (kind < 0.35f) {
      heading += 1e-3f;
    } else {
      heading += turn(rng);
    }
    // The exponent is uniform, not the length, so short steps are as common as long ones: a draw
    // of 0 gives about 3.2e-5, 0.5 gives about 0.0056, and lengths stay below or at about 1.
    const float step = std::pow(10.f, -4.5f + 4.5f * unit(rng));
    const float rad = heading * std::numbers::pi_v<float> / 180;
    const Vector3 p = points.back();
    points.push_back({p.x + step * std::cos(rad), p.y + step * std::sin(rad), 0});
  }
  return points;
}

std::string Describe(const std::vector<Vector3>& points, const LineStyle& style) {
  std::string out = "widths " + std::to_string(style.startWidth) + " " +
                    std::to_string(style.endWidth) + " corners " +
                    std::to_string(style.numCornerVertices) + " caps " +
                    std::to_string(style.numCapVertices) + " points";
  char buf[64];
  for (const Vector3& p : points) {
    // Nine significant digits are enough to restore a float exactly, so a stroke copied from the
    // message is the one that failed.
    std::snprintf(buf, sizeof buf, " (%.9g, %.9g)", p.x, p.y);
    out += buf;
  }
  return out;
}

TEST(LineMeshTest, RandomStrokesBakeIntoOneStripWithOneOutline) {
  // The fixed seed repeats the same engine output on each run. The distributions are left to the
  // standard library, so a stroke number may mean another stroke under a different one.
  std::mt19937 rng(20270101);
  std::uniform_real_distribution<float> width(0.f, 0.6f);
  std::uniform_int_distribution<int> extra(0, 8);
  int baked = 0;
  for (int i = 0; i < 600; ++i) {
    const std::vector<Vector3> stroke = RandomStroke(rng);
    LineStyle style;
    style.startWidth = width(rng);
    // Every seventh stroke, starting with the first, narrows to a point, a width the random draw
    // would hardly ever hit.
    style.endWidth = i % 7 == 0 ? 0.f : width(rng);
    style.numCornerVertices = extra(rng);
    style.numCapVertices = extra(rng);
    const Mesh m = Bake(stroke, style);
    if (m.triangles.empty()) continue;  // every point within 1e-4 of the first
    ++baked;
    // Fatal on purpose: the area comparison below needs valid indices and a closed outline.
    ASSERT_TRUE(linetest::IsOneStrip(m)) << "stroke " << i << ": " << Describe(stroke, style);
    std::string why;
    const auto loop = linetest::OutlineLoop(m, why);
    // The outline turns the same way as the triangles and encloses what they cover.
    EXPECT_NEAR(linetest::LoopArea(m, loop), linetest::MeshArea(m), 1e-6) << "stroke " << i;
  }
  // Keeps the skip above from hollowing out the test: at least 501 of the 600 strokes must yield
  // triangles.
  EXPECT_GT(baked, 500);
}

TEST(LineMeshTest, HandMadeShapesKeepTheStripPromises) {
  struct Case {
    std::string name;
    std::vector<Vector3> points;
    LineStyle style;
  };
  const std::vector<Case> cases = {
      {"straight", {{0, 0}, {1, 0}}, Style(0.2f)},
      {"exact reversal", {{0, 0}, {1, 0}, {0, 0}}, Style(0.2f, 2, 2)},
      {"reversal on a short step", {{0, 0}, {1, 0}, {1 - 2e-4f, 0}}, Style(0.3f)},
      {"zigzag of hairpins", {{0, 0}, {1, 0}, {0, 0.01f}, {1, 0.02f}, {0, 0.03f}}, Style(0.1f, 3)},
      {"collinear run", {{0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}}, Style(0.2f, 4, 4)},
      {"square spiral", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.1f}, {0.9f, 0.1f}}, Style(0.05f)},
      {"steps shorter than the width",
       {{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0.02f, 0.01f}},
       Style(0.5f, 2)},
      {"crossing itself", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, Style(0.2f, 1, 1)},
      {"z kept per point", {{0, 0, -1}, {1, 0, -1}, {1, 1, -1}}, Style(0.2f)},
  };
  // The expectation is not fatal, so one run reports each shape that fails.
  for (const Case& c : cases) {
    EXPECT_TRUE(linetest::IsOneStrip(Bake(c.points, c.style))) << c.name;
  }
}

TEST(LineMeshTest, BandCoversTheStrokeAtItsWidth) {
  struct Case {
    std::string name;
    std::vector<Vector3> points;
    LineStyle style;
    double area;
  };
  const double pi = std::numbers::pi;
  LineStyle taper = Style(0.2f);
  // The mean width is 0.15, and over a length of 2 that makes the 0.3 in the table.
  taper.endWidth = 0.1f;
  const std::vector<Case> cases = {
      {"straight", {{0, 0}, {1, 0}}, Style(0.2f), 0.2},
      {"straight through a middle point", {{0, 0}, {0.4f, 0}, {1, 0}}, Style(0.2f), 0.2},
      {"tapering", {{0, 0}, {2, 0}}, taper, 0.3},
      // Mitred inside, cut outside: two arms, less their shared square, plus the cut corner.
      {"right angle", {{0, 0}, {1, 0}, {1, 1}}, Style(0.2f), 0.2 + 0.2 - 0.01 + 0.005},
      // One extra cap vertex: each end is a half square of the half width.
      {"square caps", {{0, 0}, {1, 0}}, Style(0.2f, 0, 1), 0.2 + 2 * 0.01},
      {"round caps", {{0, 0}, {1, 0}}, Style(0.2f, 0, 60), 0.2 + pi * 0.01},
  };
  for (const Case& c : cases) {
    const Mesh m = Bake(c.points, c.style);
    // Round caps are polygons: with 60 extra vertices an end has 61 steps, and the two ends
    // together fall about 1.4e-5 short of the full circle, hence the wider tolerance.
    EXPECT_NEAR(linetest::MeshArea(m), c.area, c.name == "round caps" ? 2e-5 : 1e-6) << c.name;
  }
}

TEST(LineMeshTest, PointsCloserThanTheToleranceAreDropped) {
  const std::vector<Vector3> clean = {{0, 0}, {1, 0}, {1, 1}};
  // The repeats and the points 5e-6 and 4e-6 away should vanish, leaving the three clean corners.
  const std::vector<Vector3> noisy = {{0, 0},     {0, 0}, {5e-6f, 0}, {1, 0},
                                      {1, 4e-6f}, {1, 1}, {1, 1}};
  const Mesh a = Bake(clean, Style(0.2f, 2, 2));
  const Mesh b = Bake(noisy, Style(0.2f, 2, 2));
  // Equal sizes must hold before the loop may index both meshes with i. Positions may differ
  // slightly, because a near repeat can nudge a corner, but the triangle list must match exactly.
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    EXPECT_NEAR(a.vertices[i].x, b.vertices[i].x, 1e-5f) << i;
    EXPECT_NEAR(a.vertices[i].y, b.vertices[i].y, 1e-5f) << i;
  }
  EXPECT_EQ(a.triangles, b.triangles);
}

TEST(LineMeshTest, NothingToDrawGivesAnEmptyMesh) {
  struct Case {
    std::string name;
    std::vector<Vector3> points;
    LineStyle style;
  };
  const std::vector<Case> cases = {
      {"no points", {}, Style(0.2f)},
      {"one point", {{1, 1}}, Style(0.2f, 0, 4)},
      {"the same point twice", {{1, 1}, {1, 1}}, Style(0.2f)},
      {"no width", {{0, 0}, {1, 0}}, Style(0)},
  };
  for (const Case& c : cases) {
    Mesh m;
    // Leftover content from an earlier use: Build has to clear it even when there is nothing to
    // draw, or the old triangle would stay.
    m.vertices = {{9, 9}};
    m.triangles = {0, 0, 0};
    LineMeshBuilder::Build(c.points, c.style, m);
    EXPECT_TRUE(m.vertices.empty() && m.triangles.empty() && m.colors.empty()) << c.name;
  }
}

TEST(LineMeshTest, ColoursFollowTheGradientAlongTheLength) {
  LineStyle style = Style(0.2f, 2, 2);
  // Red and alpha fall from 1 to 0 while blue rises, so each channel checked below is a straight
  // function of the position along the line.
  style.colorGradient = Gradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 0});
  // Equal halves: the middle point sits at 0.5 of the length.
  const std::vector<Vector3> stroke = {{0, 0}, {1, 0}, {1, 1}};
  const float along[] = {0, 0.5f, 1};
  const Mesh m = Bake(stroke, style);
  ASSERT_EQ(m.colors.size(), m.vertices.size());
  for (std::size_t i = 0; i < m.vertices.size(); ++i) {
    // Every vertex belongs to the stroke point it was made around: the nearest one.
    std::size_t owner = 0;
    // Nearest works as the owner because the points are 1 apart and the half width is 0.1, so a
    // vertex stays far closer to its own point than to the next.
    for (std::size_t k = 1; k < stroke.size(); ++k) {
      if (Vector3::Distance(m.vertices[i], stroke[k]) <
          Vector3::Distance(m.vertices[i], stroke[owner])) {
        owner = k;
      }
    }
    const Color c = m.colors[i];
    EXPECT_NEAR(c.r, 1 - along[owner], 1e-6f) << i;
    EXPECT_NEAR(c.b, along[owner], 1e-6f) << i;
    EXPECT_NEAR(c.a, 1 - along[owner], 1e-6f) << i;
  }
}

TEST(LineMeshTest, OptimizeKeepsEveryTriangleWhereItWas) {
  Mesh m = Bake({{0, 0}, {1, 0}, {1, 1}, {2, 1}}, Style(0.2f, 3, 3));
  // The extra vertex gets a colour as well, since IsOneStrip wants the two lists equally long. It
  // also rejects unused vertices, so its success at the end shows that this one was removed.
  m.vertices.push_back({7, 7});  // unused
  m.colors.push_back({});
  // Records corner positions instead of indices, because Optimize may renumber vertices. The exact
  // comparison also fixes the order of the triangles and of their corners.
  std::vector<Vector3> before;
  for (int v : m.triangles) before.push_back(m.vertices[static_cast<std::size_t>(v)]);
  m.Optimize();
  std::vector<Vector3> after;
  for (int v : m.triangles) after.push_back(m.vertices[static_cast<std::size_t>(v)]);
  EXPECT_EQ(before, after);
  EXPECT_TRUE(linetest::IsOneStrip(m));
  EXPECT_EQ(m.triangles.front(), 0);
}

}  // namespace
