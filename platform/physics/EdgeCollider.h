#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// An open chain of two-sided segments through `points` (local space). Contains no area, so point
// overlaps never find it; casts and contacts do.
class EdgeCollider final : public Collider {
 public:
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};

  void BuildShapes(std::vector<ColliderShape>& out) const override;
  std::vector<float> GeometryKey() const override;
  static void Reflect(TypeBuilder<EdgeCollider>& t);
};

}  // namespace platform
