#pragma once

namespace Line {

// One directed edge of a mesh triangle, by vertex index. Outlines compare the positions the
// indices point at, never the indices themselves.
struct Edge {
  int v1 = 0;
  int v2 = 0;
  // Position in the triangle index list of the triangle's first entry (0, 3, 6, ...).
  int triangleIndex = 0;

  Edge() = default;
  Edge(int aV1, int aV2, int aIndex) : v1(aV1), v2(aV2), triangleIndex(aIndex) {}
};

}  // namespace Line
