#pragma once

#include "platform/core/Math.h"

namespace platform {

// One point of a contact, in world space. The normal is a unit vector pointing from the other
// collider toward the collider that receives the report.
struct ContactPoint {
  Vector2 point;
  Vector2 normal;
};

}  // namespace platform
