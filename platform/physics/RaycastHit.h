#pragma once

#include "platform/core/Math.h"

namespace platform {

class Collider;

// One result of a cast. `collider` is null when nothing was hit; the pointer is valid until the
// collider is destroyed.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // distance as a share of the cast's length; 0 for a start inside

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
