/*
 * Empties a mesh, or renumbers its vertices in the order the triangles first use them.
 */
#include "platform/render/Mesh.h"

#include <cstddef>

namespace platform {

void Mesh::Clear() {
  vertices.clear();
  colors.clear();
  triangles.clear();
}

void Mesh::Optimize() {
  const bool hasColors = colors.size() == vertices.size();
  // -1 marks a vertex not met yet: triangles 5 2 7 and 7 2 9 become 0 1 2 and 2 1 3.
  std::vector<int> newIndex(vertices.size(), -1);
  std::vector<Vector3> newVertices;
  std::vector<Color> newColors;
  newVertices.reserve(vertices.size());
  for (int& index : triangles) {
    const auto old = static_cast<std::size_t>(index);
    if (newIndex[old] < 0) {
      newIndex[old] = static_cast<int>(newVertices.size());
      newVertices.push_back(vertices[old]);
      if (hasColors) newColors.push_back(colors[old]);
    }
    index = newIndex[old];
  }
  vertices = std::move(newVertices);
  colors = hasColors ? std::move(newColors) : std::vector<Color>{};
}

}  // namespace platform
