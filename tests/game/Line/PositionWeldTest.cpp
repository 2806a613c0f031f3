#include "game/Line/PositionWeld.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Line::PositionWeld;
using platform::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Strokes recorded far out (a point at x = 1e9) weld like any other; positions that are not
// finite, or beyond any level, are the same as nothing, not even as themselves.
TEST(PositionWeld, FarAndNonFinitePositions) {
  const struct {
    Vector3 at;
    bool matches;
  } cases[] = {
      {{0.5f, -0.25f, 0}, true}, {{1e9f, 1e9f, 0}, true}, {{-1e9f, 3e11f, -1e9f}, true},
      {{1e13f, 0, 0}, false},    {{kInf, 0, 0}, false},   {{kNaN, 0, 0}, false},
      {{0, 0, -kInf}, false},
  };
  for (const auto& c : cases) {
    const std::vector<Vector3> verts{c.at, c.at, {7, 7, 7}};
    const PositionWeld weld(verts);
    EXPECT_EQ(weld.Same(0, 1), c.matches) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    EXPECT_EQ(weld.Same(0, 0), c.matches) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    EXPECT_FALSE(weld.Same(0, 2));
  }
}

// Same must answer exactly as the point equality does for every pair: across the index's cell
// borders, just inside and outside the equality distance, and along chains whose ends are apart
// although each link is within it.
TEST(PositionWeld, SameIsThePointEqualityForEveryPair) {
  const float e = 0.7e-5f;  // within the equality distance (1e-5); two of them are not
  const std::vector<std::vector<Vector3>> sets = {
      {{0.001f - 1e-6f, 0, 0}, {0.001f + 1e-6f, 0, 0}},              // a cell border between
      {{0, 0.002f - 2e-6f, 0}, {0, 0.002f + 2e-6f, 1e-6f}},          // another, with z apart
      {{0, 0, 0}, {0.99e-5f, 0, 0}, {1.01e-5f, 0, 0}},               // inside and outside
      {{0, 0, 0}, {e, 0, 0}, {2 * e, 0, 0}, {3 * e, 0, 0}},          // a chain
      {{1, 1, 0}, {1 + e, 1, 0}, {1, 1 + e, 0}, {1 + e, 1 + e, 0}},  // a square: diagonals apart
      {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2 + 1e-6f, 2, 0}},          // one place, exactly or nearly
      {{3, 3, 0}, {kNaN, 3, 0}, {3, 3, 0}, {3 + e, 3, 0}, {3 + 2 * e, 3, 0}},
  };
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const std::vector<Vector3>& verts = sets[s];
    const PositionWeld weld(verts);
    for (int a = 0; a < static_cast<int>(verts.size()); ++a) {
      for (int b = 0; b < static_cast<int>(verts.size()); ++b) {
        EXPECT_EQ(weld.Same(a, b), PositionWeld::SamePosition(verts[a], verts[b]))
            << "set " << s << ": " << a << " and " << b;
        if (weld.Same(a, b)) {
          EXPECT_EQ(weld.IdOf(a), weld.IdOf(b));
        }
      }
    }
  }
}

// A weld object serves one mesh after another without keeping anything of the last.
TEST(PositionWeld, WeldingAgainForgetsTheLastMesh) {
  PositionWeld weld;
  const std::vector<Vector3> first{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  weld.Weld(first);
  EXPECT_EQ(weld.idCount(), 2);
  const std::vector<Vector3> second{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}};
  weld.Weld(second);
  EXPECT_EQ(weld.idCount(), 3);
  EXPECT_FALSE(weld.Same(0, 1));
  EXPECT_TRUE(weld.Same(2, 3));
}

}  // namespace
