#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Rigidbody;

// Base of every collider. A live collider (object active, component enabled) is part of the
// physics world: on the nearest live Rigidbody of its object or its ancestors, or, without one,
// on a static body of its own. However many pieces its shape has, it is one identity in queries
// and contacts, and its trigger flag, layer and material apply to all of them.
class Collider : public Component {
 public:
  // Added to every point of the shape, in the object's local space.
  Vector2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  bool isTrigger() const { return isTrigger_; }
  // Switching reports what changes at the next physics step: trigger enters for overlaps it now
  // senses, collision exits for contacts it drops, and the reverse.
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

  // The body this collider moves with, or null when it is static.
  Rigidbody* attachedRigidbody() const;
  // Whether a world point lies inside one of the collider's pieces (edges contain nothing).
  bool OverlapPoint(Vector2 worldPoint) const;
  // World box around all pieces; empty when the collider has no shape in the world.
  Bounds bounds() const;
  // Whether the two colliders were in contact (solid or trigger) at the last physics step.
  bool IsTouching(const Collider& other) const;

  // The primitives of the shape in local space (offset applied).
  virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
  // Changes whenever the shape changes; compared by the world to decide on a rebuild.
  virtual std::vector<float> GeometryKey() const = 0;

  static void Reflect(TypeBuilder<Collider>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
};

}  // namespace platform
