#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// A colour of a Gradient at a time in 0..1 (its alpha is ignored: alpha has its own keys).
struct GradientColorKey {
  Color color{};
  float time = 0;

  static void Reflect(TypeBuilder<GradientColorKey>& t) {
    t.Field("color", &GradientColorKey::color);
    t.Field("time", &GradientColorKey::time);
  }
};

}  // namespace platform
