#pragma once

#include "platform/core/TypeBuilder.h"

namespace platform {

// Space kept free inside a layout's rectangle, in reference units.
struct UIPadding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static void Reflect(TypeBuilder<UIPadding>& t) {
    t.Field("left", &UIPadding::left);
    t.Field("right", &UIPadding::right);
    t.Field("top", &UIPadding::top);
    t.Field("bottom", &UIPadding::bottom);
  }
};

}  // namespace platform
