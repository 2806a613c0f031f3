#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/pathfind/GridPath.h"

namespace platform {

// Plans paths for the objects it sits on, over the grid graph of the active PathFinder. Paths
// are planned at once, in the call.
class PathSeeker : public Component {
 public:
  // A path from `start` to `goal` (see GridGraph::FindPath); nothing is found without an active
  // PathFinder or a graph.
  GridPath StartPath(Vector2 start, Vector2 goal);

  static void Reflect(TypeBuilder<PathSeeker>& t);
};

}  // namespace platform
