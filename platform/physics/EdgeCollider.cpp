/*
 * Builds one open chain from the points, shifted by the offset, and a key that lists offset and
 * points in order.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/core/Reflect.h"

namespace platform {

void EdgeCollider::Reflect(TypeBuilder<EdgeCollider>& t) {
  t.Inherit<Collider>();
  t.Field("points", &EdgeCollider::points);
}

void EdgeCollider::BuildShapes(std::vector<ColliderShape>& out) const {
  // A segment needs two points; with fewer, the collider stays in the world without fixtures.
  if (points.size() < 2) return;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Edges;
  for (Vector2 p : points) s.points.push_back(p + offset);
  out.push_back(std::move(s));
}

std::vector<float> EdgeCollider::GeometryKey() const {
  std::vector<float> key{offset.x, offset.y};
  for (Vector2 p : points) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
  return key;
}

}  // namespace platform
