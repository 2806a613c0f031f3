#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

// A 2-D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): how a collider's local points land in
// its body's frame. Compared exactly, so that an unchanged transform chain never rebuilds shapes.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const Affine2&) const = default;

  Vector2 operator()(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after `inner`.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  // The largest stretch of a unit length along either axis.
  float MaxAxisScale() const {
    return std::fmax(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
  }

  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Translation, then rotation (degrees) and scale: a transform's local placement.
  static Affine2 Placement(Vector2 position, float degrees, Vector2 scale) {
    const float r = degrees * math::kDegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
};

}  // namespace platform
