#pragma once

#include "platform/core/Math.h"

namespace platform {

// A vertex for Renderer::DrawGeometry: a screen position in pixels (origin bottom-left), a
// colour (multiplies the texture, straight alpha) and a texture coordinate (0..1, v down the
// picture from its top).
struct ScreenVertex {
  Vector2 position;
  Color color{};
  Vector2 uv;
};

}  // namespace platform
