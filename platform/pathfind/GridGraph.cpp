#include "platform/pathfind/GridGraph.h"

#include <utility>

namespace platform {

void GridGraph::Apply(GridNodes nodes) {
  nodes_ = std::move(nodes);
  ++version_;
}

GridPath GridGraph::FindPath(Vector2 start, Vector2 goal) {
  GridPath path;
  path.graphVersion = version_;
  int from = nodes_.NodeAt(start);
  if (from == GridNodes::kNone) return path;
  if (!nodes_.Walkable(from)) from = nodes_.NearestWalkable(start);
  if (from == GridNodes::kNone) return path;
  int to = nodes_.NodeAt(goal);
  path.complete = nodes_.Walkable(to) && nodes_.Area(to) == nodes_.Area(from);
  if (!path.complete) to = nodes_.NearestWalkable(goal, nodes_.Area(from));
  if (!search_.FindPath(nodes_, from, to, scratch_)) {
    path.complete = false;
    return path;
  }
  path.found = true;
  path.points.reserve(scratch_.size());
  for (int node : scratch_) path.points.push_back(nodes_.Position(node));
  if (path.complete) path.points.back() = goal;
  return path;
}

}  // namespace platform
