#pragma once

#include <vector>

#include "game/Line/Edge.h"
#include "game/Line/PositionWeld.h"
#include "platform/core/Math.h"

namespace Line {

// Finds the outline of a triangle mesh: the edges no two triangles share, chained into closed
// paths. Positions are the same when their squared distance (x, y and z) is below the point
// equality constant, so welded and unwelded meshes give the same outline.
class OutlineBuilder {
 public:
  // Three directed edges per triangle, a->b, b->c, c->a.
  static std::vector<Edge> GetEdges(const std::vector<int>& aIndices);

  // Removes every pair of edges that run between the same two positions in opposite directions,
  // scanning from the last edge down and pairing each with the nearest such edge below it.
  // Edges that coincide in the same direction stay.
  static std::vector<Edge> FindBoundary(const std::vector<Edge>& aEdges,
                                        const std::vector<platform::Vector3>& verts);
  // The same with the vertices welded already.
  static std::vector<Edge> FindBoundary(const std::vector<Edge>& aEdges, const PositionWeld& weld);

  // Chains the boundary into one path, starting with its first edge and each time taking the
  // first remaining edge that continues the path's last edge or leads into it. Consumes the
  // edges it takes; those of other outlines stay in `bEdges`.
  static std::vector<Edge> SortEdges(std::vector<Edge>& bEdges,
                                     const std::vector<platform::Vector3>& verts);
  static void makePath(std::vector<Edge>& currentPath, std::vector<Edge>& borderEdges,
                       const std::vector<platform::Vector3>& verts);

  // Every outline of the boundary, the one holding the first boundary edge first, as 2-D points
  // (the start of each edge in path order). Chains of fewer than three points enclose nothing
  // and are left out.
  static std::vector<std::vector<platform::Vector2>> Loops(
      std::vector<Edge> boundary, const std::vector<platform::Vector3>& verts);
  static std::vector<std::vector<platform::Vector2>> Loops(const std::vector<Edge>& boundary,
                                                           const PositionWeld& weld);

  static std::vector<platform::Vector2> ToPoints(const std::vector<Edge>& path,
                                                 const std::vector<platform::Vector3>& verts);

  static bool SamePosition(platform::Vector3 a, platform::Vector3 b) {
    return PositionWeld::SamePosition(a, b);
  }
};

}  // namespace Line
