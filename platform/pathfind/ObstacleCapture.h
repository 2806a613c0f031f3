#pragma once

#include <vector>

#include "platform/pathfind/GridGraphSettings.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

// Reads, on the main thread, what blocks the nodes of a grid: the world-space pieces of every
// live solid collider of the running scenes that the settings name as an obstacle (by layer or by
// a part of its object's name), as the current PhysicsWorld holds them (world-space shapes: Box2D's
// convex pieces, circles and edge chains). With no world it finds nothing. The result is plain data
// that a worker may rasterise while the game runs on.
class ObstacleCapture {
 public:
  static std::vector<ColliderShape> Capture(const GridGraphSettings& settings);
};

}  // namespace platform
