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
  // The shortest-path tree of every node of `root`'s area toward `root`: `toward[i]` is the next
  // node on a shortest path from i to root; kNone for root itself and for nodes it cannot reach.
  // Following it from any node of the area gives a path as short as FindPath's.
  void Field(const GridNodes& nodes, int root, std::vector<int>& toward);

 private:
  // Among equal estimates the node nearer the goal comes first, so that on open ground the search
  // runs straight on instead of widening over every path of the same length.
  struct Open {
    float f;
    float h;
    int node;
    bool operator>(const Open& o) const {
      if (f != o.f) return f > o.f;
      if (h != o.h) return h > o.h;
      return node > o.node;
    }
  };

  // A* from start toward goal; with goal kNone, Dijkstra over the whole area of start.
  void Run(const GridNodes& nodes, int start, int goal);

  std::vector<float> cost_;
  std::vector<int> parent_;
  // A node's cost_ and parent_ belong to the current search when its stamp equals search_.
  std::vector<uint32_t> stamp_;
  std::vector<uint32_t> closed_;
  std::vector<Open> heap_;
  uint32_t search_ = 0;
};

}  // namespace platform
