#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A circle centred on `offset`. Under a non-uniform scale it keeps its shape and takes the
// larger axis.
class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  void BuildShapes(std::vector<ColliderShape>& out) const override;
  std::vector<float> GeometryKey() const override;
  static void Reflect(TypeBuilder<CircleCollider>& t);
};

}  // namespace platform
