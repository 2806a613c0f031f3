#pragma once

#include <cstdint>
#include <vector>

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
  //
  // The first query toward a goal node after a scan is an A* search; a second one builds that
  // node's shortest-path tree, which serves every later query toward it until the next scan, so
  // that many agents after one target cost one search between them.
  GridPath FindPath(Vector2 start, Vector2 goal);

  static void Reflect(TypeBuilder<GridGraph>& t) { t.Inherit<GridGraphSettings>(); }

 private:
  struct Field {
    int root = GridNodes::kNone;
    std::vector<int> toward;
  };
  static constexpr std::size_t kFields = 8;

  // The tree toward `goal`, built on its second query since the scan; null on its first.
  const Field* FieldFor(int goal);

  GridNodes nodes_;
  uint64_t version_ = 0;
  GridSearch search_;
  std::vector<int> scratch_;
  // Since the last scan: trees built (oldest first) and goals searched once.
  std::vector<Field> fields_;
  std::vector<int> searchedGoals_;
};

}  // namespace platform
