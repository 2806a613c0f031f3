#include "game/Line/OutlineBuilder.h"

#include <cstddef>

#include "game/Line/PositionIndex.h"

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
  // Walks the edges from the last down and pairs each with the nearest edge below it that runs
  // the other way between the same positions; both leave. The candidates come from an index of
  // edge ends instead of a scan of everything below, so a long stroke's outline costs about as
  // much as its edges, not their square.
  const int count = static_cast<int>(aEdges.size());
  PositionIndex byEnd;
  for (int n = 0; n < count; ++n) byEnd.Add(verts[aEdges[n].v2], n);
  std::vector<char> alive(aEdges.size(), 1);
  int lowest = 0;
  for (int i = count - 1; i > lowest; --i) {
    if (!alive[i]) continue;
    const Edge& ei = aEdges[i];
    int twin = -1;
    byEnd.ForEachNear(verts[ei.v1], [&](int n) {
      if (n >= i || n <= twin || !alive[n]) return;
      const Edge& en = aEdges[n];
      if (SamePosition(verts[ei.v1], verts[en.v2]) && SamePosition(verts[ei.v2], verts[en.v1])) {
        twin = n;
      }
    });
    if (twin < 0) continue;
    alive[i] = 0;
    alive[twin] = 0;
    while (lowest < count && !alive[lowest]) ++lowest;
  }
  std::vector<Edge> result;
  for (int n = 0; n < count; ++n) {
    if (alive[n]) result.push_back(aEdges[n]);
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
  if (currentPath.empty()) return;
  // Each step takes the first remaining edge (in list order) that starts where the path ends or
  // ends where the path's last edge starts; the indexes of both ends give the candidates.
  const int count = static_cast<int>(borderEdges.size());
  PositionIndex byStart;
  PositionIndex byEnd;
  for (int n = 0; n < count; ++n) {
    byStart.Add(verts[borderEdges[n].v1], n);
    byEnd.Add(verts[borderEdges[n].v2], n);
  }
  std::vector<char> taken(borderEdges.size(), 0);
  for (int left = count; left > 0; --left) {
    const Edge last = currentPath.back();
    int next = count;
    byStart.ForEachNear(verts[last.v2], [&](int n) {
      if (n < next && !taken[n] && SamePosition(verts[last.v2], verts[borderEdges[n].v1])) next = n;
    });
    byEnd.ForEachNear(verts[last.v1], [&](int n) {
      if (n < next && !taken[n] && SamePosition(verts[last.v1], verts[borderEdges[n].v2])) next = n;
    });
    if (next == count) break;
    taken[next] = 1;
    currentPath.push_back(borderEdges[next]);
  }
  std::vector<Edge> rest;
  for (int n = 0; n < count; ++n) {
    if (!taken[n]) rest.push_back(borderEdges[n]);
  }
  borderEdges = std::move(rest);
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
