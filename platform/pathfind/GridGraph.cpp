/*
 * Answers path queries over the nodes of the last applied scan, keeping a small cache of
 * shortest-path trees by goal node. FindPath moves both ends onto walkable nodes of one area, then
 * follows a cached tree or runs a single search. Apply empties the cache, whose node indices
 * belong to the replaced nodes.
 */
#include "platform/pathfind/GridGraph.h"

#include <algorithm>
#include <utility>

namespace platform {

void GridGraph::Apply(GridNodes nodes) {
  nodes_ = std::move(nodes);
  ++version_;
  fields_.clear();
  searchedGoals_.clear();
}

const GridGraph::Field* GridGraph::FieldFor(int goal) {
  for (const Field& f : fields_) {
    if (f.root == goal) return &f;
  }
  const auto seen = std::find(searchedGoals_.begin(), searchedGoals_.end(), goal);
  if (seen == searchedGoals_.end()) {
    if (searchedGoals_.size() == kFields) searchedGoals_.erase(searchedGoals_.begin());
    searchedGoals_.push_back(goal);
    return nullptr;
  }
  searchedGoals_.erase(seen);
  // With eight trees held, the oldest built goes, however recently it was used. The returned
  // pointer holds only until the next call that changes `fields_`.
  if (fields_.size() == kFields) fields_.erase(fields_.begin());
  Field& f = fields_.emplace_back();
  f.root = goal;
  search_.Field(nodes_, goal, f.toward);
  return &f;
}

GridPath GridGraph::FindPath(Vector2 start, Vector2 goal) {
  GridPath path;
  path.graphVersion = version_;
  int from = nodes_.NodeAt(start);
  if (from == GridNodes::kNone) return path;
  if (!nodes_.Walkable(from)) from = nodes_.NearestWalkable(start);
  if (from == GridNodes::kNone) return path;
  int to = nodes_.NodeAt(goal);
  // Different area numbers mean that no route exists, so the goal is then swapped for the nearest
  // node within the start's area.
  path.complete = nodes_.Walkable(to) && nodes_.Area(to) == nodes_.Area(from);
  if (!path.complete) to = nodes_.NearestWalkable(goal, nodes_.Area(from));
  if (to == GridNodes::kNone) return path;
  if (const Field* field = FieldFor(to)) {
    // `to` lies in the area of `from`, so the tree reaches it.
    scratch_.clear();
    for (int i = from; i != GridNodes::kNone; i = field->toward[i]) scratch_.push_back(i);
    if (scratch_.back() != to) return path;
  } else if (!search_.FindPath(nodes_, from, to, scratch_)) {
    path.complete = false;
    return path;
  }
  path.found = true;
  path.points.reserve(scratch_.size());
  for (int node : scratch_) path.points.push_back(nodes_.Position(node));
  // The last node's centre gives way to the exact goal; the first point stays a node centre.
  if (path.complete) path.points.back() = goal;
  return path;
}

}  // namespace platform
