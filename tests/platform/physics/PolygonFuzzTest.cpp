#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/PolygonDecomposer.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/Dice.h"

// Paths of every shape put on a falling body: whatever they hold, the world steps without
// tripping Box2D's asserts or a sanitizer, and every piece it gets is one that Box2D accepts.
namespace {

using platform::Vector2;
using Path = std::vector<Vector2>;

using testsupport::Dice;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Hand-made attacks, and regression entries for faults the random paths found.
struct Attack {
  const char* what;
  std::vector<Path> paths;
};
const Attack kAttacks[] = {
    {"no paths", {}},
    {"empty path", {{}}},
    {"one point", {{{1, 1}}}},
    {"two points", {{{0, 0}, {1, 0}}}},
    {"collinear", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
    {"one point repeated", {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}}},
    {"back and forth", {{{0, 0}, {1, 1}, {0, 0}, {1, 1}}}},
    {"bow tie", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}},
    {"closer than the weld distance", {{{0, 0}, {0.001f, 0}, {0.001f, 0.001f}, {0, 0.001f}}}},
    {"needle", {{{0, 0}, {5, 0.0001f}, {0, 0.0002f}}}},
    {"not numbers", {{{0, 0}, {kNaN, 0}, {1, 1}}, {{kInf, 0}, {0, -kInf}, {1, 1}}}},
    {"huge", {{{-1e30f, -1e30f}, {1e30f, -1e30f}, {0, 1e30f}}}},
    {"at the grid's edge", {{{-1e6f, -1e6f}, {1e6f, -1e6f}, {1e6f, 1e6f}, {-1e6f, 1e6f}}}},
    {"tiny", {{{0, 0}, {1e-7f, 0}, {0, 1e-7f}}}},
    {"star crossing itself",
     {{{0, 1}, {0.6f, -0.8f}, {-0.95f, 0.3f}, {0.95f, 0.3f}, {-0.6f, -0.8f}}}},
    {"same square twice, opposite windings",
     {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
    {"square with a hole touching its corner",
     {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {1, 2}, {2, 1}}}},
};

// Kinds of random path, each the kind of input that trips a naive decomposition.
Path RandomPath(Dice& dice) {
  Path p;
  const std::size_t n = dice.Below(40);
  const float scale = std::pow(10.f, static_cast<float>(dice.Below(9)) - 4.f);  // 1e-4 .. 1e4
  switch (dice.Below(5)) {
    case 0:  // scattered, crossing itself everywhere
      for (std::size_t i = 0; i < n; ++i) p.push_back({dice.Unit() * scale, dice.Unit() * scale});
      break;
    case 1:  // on a line
      for (std::size_t i = 0; i < n; ++i) {
        const float t = dice.Unit();
        p.push_back({t * scale, t * scale * 0.5f});
      }
      break;
    case 2:  // few distinct points, many copies
      for (std::size_t i = 0; i < n; ++i) {
        p.push_back(
            {static_cast<float>(dice.Below(3)) * scale, static_cast<float>(dice.Below(3)) * scale});
      }
      break;
    case 3:  // a thin band that doubles back, like a scribbled stroke
      for (std::size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 0.7f;
        p.push_back({std::cos(a) * scale, std::sin(a * 1.3f) * scale});
      }
      for (std::size_t i = n; i-- > 0;) {
        const float a = static_cast<float>(i) * 0.7f;
        p.push_back({std::cos(a) * scale, std::sin(a * 1.3f) * scale + 0.01f * scale});
      }
      break;
    default:  // a regular polygon with spikes of almost no width
      for (std::size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(n ? n : 1);
        const float r = (i % 4 == 0) ? scale * 3 : scale;
        p.push_back({std::cos(a) * r, std::sin(a) * r});
        if (i % 4 == 0) p.push_back({std::cos(a) * r, std::sin(a) * r + 1e-6f});
      }
      break;
  }
  return p;
}

// What Box2D 2.4 asserts on a polygon: 3..8 points, convex, counter-clockwise, positive area.
void ExpectBox2dAccepts(const Path& piece) {
  ASSERT_GE(piece.size(), 3u);
  ASSERT_LE(piece.size(), static_cast<std::size_t>(platform::PolygonDecomposer::kMaxVertices));
  for (Vector2 v : piece) {
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  }
  EXPECT_GT(platform::PolygonDecomposer::SignedArea(piece), 0.f);
}

class PolygonFuzz : public physicstest::PhysicsTest {
 protected:
  // The paths on a dynamic body above a ground, stepped a few times; also moved and switched
  // to a trigger, which rebuilds its pieces.
  void Drop(const std::vector<Path>& paths) {
    for (const Path& piece : platform::PolygonDecomposer::Decompose(paths)) {
      ExpectBox2dAccepts(piece);
    }
    platform::GameObject& go = Make("fuzz", {0, 3});
    auto& collider = go.AddComponent<platform::PolygonCollider>();
    collider.SetPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) collider.SetPath(static_cast<int>(i), paths[i]);
    go.AddComponent<platform::Rigidbody>();
    for (int i = 0; i < 3; ++i) rt.Frame(0.02);
    collider.SetTrigger(true);
    go.transform().SetRotation(33);
    rt.Frame(0.02);
    rt.Destroy(go);
    rt.Frame(0.02);
  }
};

TEST_F(PolygonFuzz, HandMadeAttacksStepSafely) {
  Ground();
  for (const Attack& a : kAttacks) {
    SCOPED_TRACE(a.what);
    Drop(a.paths);
  }
}

// Regression: the first round of this seed unites a scribbled band, a line of points and a spiky
// ring into a sliver whose exact area passed the check, while its area summed in floats, as
// Box2D sums it, fell below Box2D's limit and aborted the process.
TEST_F(PolygonFuzz, RandomPathsStepSafely) {
  Ground();
  Dice dice(4242);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    std::vector<Path> paths(1 + dice.Below(3));
    for (Path& p : paths) p = RandomPath(dice);
    Drop(paths);
  }
}

}  // namespace
