#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Triangles to draw one interface picture: positions in the space of the rectangle they were
// built for, texture coordinates 0..1 with v = 0 at the bottom of the picture.
struct UIMesh {
  struct Vertex {
    Vector2 position;
    Vector2 uv;
  };
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle

  bool empty() const { return indices.empty(); }
};

}  // namespace platform
