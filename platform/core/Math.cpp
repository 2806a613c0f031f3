/*
 * Converts between z angles and quaternions, and rotates 2-D vectors.
 */
#include "platform/core/Math.h"

#include <cfenv>

namespace platform {

Quaternion Quaternion::FromZDegrees(float degrees) {
  // Quaternions store half the angle: 90 degrees gives z and w of about 0.707.
  const float half = degrees * math::kDegToRad * 0.5f;
  return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::ZDegrees() const {
  return 2.f * std::atan2(z, w) * math::kRadToDeg;
}

namespace math {

Vector2 Rotate(Vector2 v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace math
}  // namespace platform
