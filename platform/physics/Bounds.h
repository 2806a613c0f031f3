#pragma once

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned box in world space. Empty (all zero) for a collider that has no shape.
struct Bounds {
  Vector2 min;
  Vector2 max;
  Vector2 center() const { return (min + max) * 0.5f; }
  Vector2 size() const { return max - min; }
  bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace platform
