#pragma once

#include "platform/core/TypeBuilder.h"

namespace platform {

// An opacity of a Gradient at a time in 0..1.
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  static void Reflect(TypeBuilder<GradientAlphaKey>& t) {
    t.Field("alpha", &GradientAlphaKey::alpha);
    t.Field("time", &GradientAlphaKey::time);
  }
};

}  // namespace platform
