#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/pathfind/GridGraphSettings.h"
#include "platform/pathfind/GridNodes.h"
#include "platform/pathfind/GridPath.h"
#include "platform/pathfind/GridSearch.h"

namespace platform {

// A grid graph: its settings (scene data) and the nodes of its last applied scan. Main thread
// only; scans are made by the PathFinder that holds it.
class GridGraph : public GridGraphSettings {
 public:
  const GridNodes& nodes() const { return nodes_; }
  // Counts applied scans; 0 before the first.
  uint64_t version() const { return version_; }
  // Puts the nodes of a scan in place and makes every path planned before it stale.
  void Apply(GridNodes nodes);

  // A shortest path from the walkable node nearest to `start` to the walkable node nearest to
  // `goal`, moving over the eight neighbours without cutting corners. When the goal's own node is
  // blocked or cannot be reached, the path ends at the reachable node nearest to the goal and is
  // not complete; a complete path ends at `goal` itself. Nothing is found before the first scan,
  // on an empty grid, or when no node is walkable.
  GridPath FindPath(Vector2 start, Vector2 goal);

  static void Reflect(TypeBuilder<GridGraph>& t) { t.Inherit<GridGraphSettings>(); }

 private:
  GridNodes nodes_;
  uint64_t version_ = 0;
  GridSearch search_;
  std::vector<int> scratch_;
};

}  // namespace platform
