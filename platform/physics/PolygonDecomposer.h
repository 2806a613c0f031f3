#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Turns any set of closed paths into convex pieces that Box2D accepts.
//
// The paths are united under the nonzero rule (a path that crosses itself stays solid where it
// winds), each resulting outline is triangulated with its holes bridged in, and the triangles are
// merged back into convex pieces of at most kMaxVertices vertices. Every piece is
// counter-clockwise, strictly convex (no three collinear points) and larger than kMinPieceArea;
// anything smaller is dropped as a sliver. Paths of fewer than three points or of zero area
// contribute nothing.
class PolygonDecomposer {
 public:
  static constexpr int kMaxVertices = 8;
  // Paths with more vertices than this in all are not decomposed (no pieces): the triangulation
  // grows faster than linearly, and a collider from scene data or code that large would stall a
  // frame for seconds. A drawn line's outline is thinned far below it.
  static constexpr std::size_t kMaxPathVertices = 2000;
  // Square metres; pieces below this carry no useful mass or contact and risk Box2D's asserts.
  static constexpr float kMinPieceArea = 1e-6f;
  // Floats are snapped to a grid of 1/kScale metres so that the geometry runs in exact integers.
  static constexpr double kScale = 1e6;
  // Metres: a vertex closer than this to the one before it is dropped (Box2D welds points closer
  // than half its linear slop, 2.5 mm).
  static constexpr double kCleanDistance = 0.003;

  using Path = std::vector<Vector2>;
  static std::vector<Path> Decompose(const std::vector<Path>& paths);

  // Signed area (positive when counter-clockwise).
  static float SignedArea(const Path& ring);
};

}  // namespace platform
