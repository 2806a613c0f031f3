#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A triangle mesh: vertex positions, an optional colour per vertex (empty, or as long as
// `vertices`), and three vertex indices per triangle.
class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;

  void Clear();
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

  // Reorders the vertices for drawing: by first use in the triangle list, dropping vertices no
  // triangle uses. Triangles keep their order and their winding; colours follow their vertices.
  void Optimize();
};

}  // namespace platform
