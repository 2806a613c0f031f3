#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/pathfind/GridGraphSettings.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

// The nodes of one scanned grid: which are walkable, and which connected area each walkable node
// belongs to. Plain data with no tie to the scene, so that a scan can build it on a worker.
//
// Node i sits at column i % width, row i / width; row 0 is the bottom one. Moves go to the eight
// neighbours, a diagonal one only when both orthogonal nodes beside it are walkable (no corner
// cutting); so two walkable nodes are connected exactly when a chain of orthogonal steps joins
// them, and `Area` numbers those chains.
class GridNodes {
 public:
  static constexpr int kNone = -1;

  GridNodes() = default;
  // Every node walkable, one area.
  explicit GridNodes(const GridGraphSettings& settings);
  // Blocks every node whose collision circle overlaps one of `shapes` (in world space; polygons
  // convex and counter-clockwise, edges an open chain), then numbers the areas.
  static GridNodes Rasterize(const GridGraphSettings& settings,
                             const std::vector<ColliderShape>& shapes);

  int width() const { return width_; }
  int depth() const { return depth_; }
  int count() const { return width_ * depth_; }
  float nodeSize() const { return nodeSize_; }

  bool Walkable(int node) const { return area_[node] != kNone; }
  // The area of a walkable node; kNone for a blocked one.
  int Area(int node) const { return area_[node]; }
  Vector2 Position(int node) const;
  // The node whose square holds `p`, clamped to the grid; kNone for an empty grid.
  int NodeAt(Vector2 p) const;
  // The walkable node nearest to `p` (by distance to its centre; ties keep the lower index),
  // restricted to one area unless `area` is kNone; kNone when there is none.
  int NearestWalkable(Vector2 p, int area = kNone) const;

 private:
  void Block(const ColliderShape& shape, float radius);
  void NumberAreas();

  int width_ = 0;
  int depth_ = 0;
  float nodeSize_ = 1;
  Vector2 origin_;  // lower-left corner of node 0's square
  // kNone for blocked nodes; before NumberAreas, 0 for every walkable one.
  std::vector<int> area_;
};

}  // namespace platform
