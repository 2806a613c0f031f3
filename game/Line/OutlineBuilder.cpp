#include "game/Line/OutlineBuilder.h"

#include <cstddef>

namespace Line {

using platform::Vector2;
using platform::Vector3;

std::vector<Edge> OutlineBuilder::GetEdges(const std::vector<int>& aIndices) {
  std::vector<Edge> edges;
  edges.reserve(aIndices.size());
  for (std::size_t i = 0; i + 2 < aIndices.size(); i += 3) {
    const int a = aIndices[i], b = aIndices[i + 1], c = aIndices[i + 2];
    const int at = static_cast<int>(i);
    edges.emplace_back(a, b, at);
    edges.emplace_back(b, c, at);
    edges.emplace_back(c, a, at);
  }
  return edges;
}

std::vector<Edge> OutlineBuilder::FindBoundary(const std::vector<Edge>& aEdges,
                                               const std::vector<Vector3>& verts) {
  std::vector<Edge> result = aEdges;
  int i = static_cast<int>(result.size()) - 1;
  while (i > 0) {
    bool paired = false;
    for (int n = i - 1; n >= 0; --n) {
      const Edge& ei = result[i];
      const Edge& en = result[n];
      if (SamePosition(verts[ei.v1], verts[en.v2]) && SamePosition(verts[ei.v2], verts[en.v1])) {
        result.erase(result.begin() + i);
        result.erase(result.begin() + n);
        i -= 2;
        paired = true;
        break;
      }
    }
    if (!paired) --i;
  }
  return result;
}

std::vector<Edge> OutlineBuilder::SortEdges(std::vector<Edge>& bEdges,
                                            const std::vector<Vector3>& verts) {
  std::vector<Edge> path;
  if (bEdges.empty()) return path;
  path.push_back(bEdges.front());
  bEdges.erase(bEdges.begin());
  makePath(path, bEdges, verts);
  return path;
}

void OutlineBuilder::makePath(std::vector<Edge>& currentPath, std::vector<Edge>& borderEdges,
                              const std::vector<Vector3>& verts) {
  while (!borderEdges.empty()) {
    const Edge last = currentPath.back();
    std::size_t j = 0;
    for (; j < borderEdges.size(); ++j) {
      const Edge& e = borderEdges[j];
      if (SamePosition(verts[last.v2], verts[e.v1]) || SamePosition(verts[last.v1], verts[e.v2])) {
        break;
      }
    }
    if (j == borderEdges.size()) return;
    currentPath.push_back(borderEdges[j]);
    borderEdges.erase(borderEdges.begin() + static_cast<std::ptrdiff_t>(j));
  }
}

std::vector<std::vector<Vector2>> OutlineBuilder::Loops(std::vector<Edge> boundary,
                                                        const std::vector<Vector3>& verts) {
  std::vector<std::vector<Vector2>> loops;
  while (!boundary.empty()) {
    std::vector<Vector2> points = ToPoints(SortEdges(boundary, verts), verts);
    if (points.size() >= 3) loops.push_back(std::move(points));
  }
  return loops;
}

std::vector<Vector2> OutlineBuilder::ToPoints(const std::vector<Edge>& path,
                                              const std::vector<Vector3>& verts) {
  std::vector<Vector2> points;
  points.reserve(path.size());
  for (const Edge& e : path) points.push_back(verts[e.v1].xy());
  return points;
}

}  // namespace Line
