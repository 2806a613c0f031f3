/*
 * Yields one circle primitive and the key that makes PhysicsWorld rebuild it when radius or offset
 * changes; scale is left to the world's map.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/core/Reflect.h"

namespace platform {

void CircleCollider::Reflect(TypeBuilder<CircleCollider>& t) {
  t.Inherit<Collider>();
  t.Field("radius", &CircleCollider::radius);
}

void CircleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = offset;
  s.radius = radius;
  out.push_back(std::move(s));
}

std::vector<float> CircleCollider::GeometryKey() const {
  return {radius, offset.x, offset.y};
}

}  // namespace platform
