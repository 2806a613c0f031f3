#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A path over a grid graph: world-space waypoints from the start's node to the end.
struct GridPath {
  std::vector<Vector2> points;
  // A path was found (points holds at least one waypoint).
  bool found = false;
  // It ends at the goal itself; otherwise at the reachable node nearest to the goal.
  bool complete = false;
  // The scan of the graph it was planned on; a later scan makes it stale.
  uint64_t graphVersion = 0;
};

}  // namespace platform
