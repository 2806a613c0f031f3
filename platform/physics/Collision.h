#pragma once

#include <vector>

#include "platform/physics/ContactPoint.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// What a component is told when its object starts or stops touching another solid collider. The
// pointers are valid for the duration of the callback.
struct Collision {
  Collider* collider = nullptr;       // the other collider
  Collider* otherCollider = nullptr;  // this object's own collider
  Rigidbody* rigidbody = nullptr;     // the other collider's body; null for a static collider
  // At least one point on enter; empty on exit.
  std::vector<ContactPoint> contacts;

  // The other side's object: that of its body when it has one (a collider on a child of a body
  // stands for the whole body), else the other collider's own object.
  GameObject& gameObject() const;
};

}  // namespace platform
