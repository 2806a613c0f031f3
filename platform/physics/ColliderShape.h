#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One primitive of a collider, in the collider object's local space, before it is placed on a
// body. Polygons are convex pieces as PolygonDecomposer yields them; edges are an open chain.
struct ColliderShape {
  enum class Kind { Circle, Polygon, Edges };
  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;
  Vector2 center;
  float radius = 0;
};

}  // namespace platform
