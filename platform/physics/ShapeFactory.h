#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/Affine2.h"
#include "platform/physics/ColliderShape.h"

class b2Shape;

namespace platform {

// Places collider primitives into a body's frame as Box2D shapes. Box2D's asserts are live, so
// nothing reaches it unchecked: polygons go through the same welding and hull steps that
// b2PolygonShape::Set runs, and are dropped when it would reject them.
class ShapeFactory {
 public:
  // Calls `emit` once per Box2D shape made from `shape` under `map`; the shape lives only during
  // the call.
  static void Create(const ColliderShape& shape, const Affine2& map,
                     const std::function<void(const b2Shape&)>& emit);

  // The convex hull that b2PolygonShape::Set would build from these points, or nothing when it
  // would assert (fewer than 3 distinct points, degenerate edges, no area) or when the piece is a
  // sliver.
  static std::optional<std::vector<Vector2>> Hull(const std::vector<Vector2>& points);
};

}  // namespace platform
