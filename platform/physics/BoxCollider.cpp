/*
 * Turns a size and an offset into one convex polygon, and into the key by which PhysicsWorld
 * notices a changed shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflect.h"

namespace platform {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  t.Inherit<Collider>();
  t.Field("size", &BoxCollider::size);
}

void BoxCollider::BuildShapes(std::vector<ColliderShape>& out) const {
  const Vector2 h = size * 0.5f;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  // Runs counter-clockwise from the lower left: size (2, 1) without offset starts at (-1, -0.5).
  s.points = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
              offset + Vector2{-h.x, h.y}};
  out.push_back(std::move(s));
}

std::vector<float> BoxCollider::GeometryKey() const {
  return {size.x, size.y, offset.x, offset.y};
}

}  // namespace platform
