#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// An axis-aligned box in the object's local space, centred on `offset`.
class BoxCollider final : public Collider {
 public:
  Vector2 size{1, 1};

  void BuildShapes(std::vector<ColliderShape>& out) const override;
  std::vector<float> GeometryKey() const override;
  static void Reflect(TypeBuilder<BoxCollider>& t);
};

}  // namespace platform
