#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

namespace platform {

// The shape of a grid graph and what blocks its nodes; scene data.
//
// The grid has `width` columns and `depth` rows of square nodes of side `nodeSize`, centred on
// `center`. A node is blocked when a circle of `collisionRadius` around its centre overlaps a
// solid (non-trigger) collider whose object is on one of `obstacleLayers` or whose object's name
// contains one of `obstacleNames`. Boundaries count as overlapping.
struct GridGraphSettings {
  Vector2 center;
  int width = 0;
  int depth = 0;
  float nodeSize = 1;
  float collisionRadius = 0.5f;
  std::vector<std::string> obstacleLayers;
  std::vector<std::string> obstacleNames;

  static void Reflect(TypeBuilder<GridGraphSettings>& t) {
    t.Field("center", &GridGraphSettings::center);
    t.Field("width", &GridGraphSettings::width);
    t.Field("depth", &GridGraphSettings::depth);
    t.Field("nodeSize", &GridGraphSettings::nodeSize);
    t.Field("collisionRadius", &GridGraphSettings::collisionRadius);
    t.Field("obstacleLayers", &GridGraphSettings::obstacleLayers);
    t.Field("obstacleNames", &GridGraphSettings::obstacleNames);
  }
};

}  // namespace platform
