#pragma once

#include <vector>

#include "platform/ui/UIDrawList.h"

namespace platform {

class Renderer;

// Draws a canvas's draw list with the Renderer, in screen space: pictures as textured (or plain)
// triangles, text runs as textures from the renderer's TextTextureCache when there is one.
class UIPainter {
 public:
  static void Paint(Renderer& renderer, const std::vector<UIDrawItem>& items);
};

}  // namespace platform
