#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace Line {

// Finds, among many positions, those within the point equality of a given one, without
// comparing against all of them. Positions fall into square cells much wider than the equality
// distance (the square root of the point equality constant); a query looks into every cell that
// a box of that distance around the position touches, which is one cell unless the position
// lies next to a border. Each cell keeps the ids added to it in the order they were added.
class PositionIndex {
 public:
  void Add(platform::Vector3 position, int id);
  // Calls visit(id) for every id whose cell neighbours the position's; the caller still tests
  // the positions exactly. Positions that are not finite are never found.
  template <typename Visit>
  void ForEachNear(platform::Vector3 position, Visit&& visit) const {
    Cell lo;
    Cell hi;
    if (!CellOf(position, -kReach, lo) || !CellOf(position, kReach, hi)) return;
    for (int64_t x = lo.x; x <= hi.x; ++x) {
      for (int64_t y = lo.y; y <= hi.y; ++y) {
        for (int64_t z = lo.z; z <= hi.z; ++z) {
          auto it = cells_.find(Cell{x, y, z});
          if (it == cells_.end()) continue;
          for (int id : it->second) visit(id);
        }
      }
    }
  }

 private:
  struct Cell {
    int64_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    // Unsigned: cell numbers reach 1e15, and signed products that large would overflow.
    std::size_t operator()(const Cell& c) const {
      const auto u = [](int64_t v) { return static_cast<uint64_t>(v); };
      return static_cast<std::size_t>(u(c.x) * 73856093u ^ u(c.y) * 19349663u ^ u(c.z) * 83492791u);
    }
  };
  // Slightly more than the equality distance (1e-5), so rounding cannot hide a pair.
  static constexpr double kReach = 1.01e-5;
  // The cell of the position moved by `offset` on every axis; false when it is not finite or
  // too far out for the cell numbers.
  static bool CellOf(platform::Vector3 p, double offset, Cell& out);

  std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
};

}  // namespace Line
