#pragma once

#include <cstdint>
#include <vector>

#include "platform/pathfind/GridNodes.h"

namespace platform {

// A* over the eight-neighbour moves of a GridNodes (see there), with octile distances as costs
// and heuristic, so that the path found is a shortest one. It keeps its working arrays between
// searches; one instance serves one thread.
class GridSearch {
 public:
  // Fills `path` with the nodes from `start` to `goal`, both included, and returns true; false
  // (and an empty path) when either is not walkable or no path joins them.
  bool FindPath(const GridNodes& nodes, int start, int goal, std::vector<int>& path);

 private:
  struct Open {
    float f;
    int node;
    bool operator>(const Open& o) const { return f > o.f || (f == o.f && node > o.node); }
  };

  std::vector<float> cost_;
  std::vector<int> parent_;
  // A node's cost_ and parent_ belong to the current search when its stamp equals search_.
  std::vector<uint32_t> stamp_;
  std::vector<uint32_t> closed_;
  std::vector<Open> heap_;
  uint32_t search_ = 0;
};

}  // namespace platform
