#include "game/Line/PositionIndex.h"

#include <cmath>

namespace Line {

namespace {
// A hundred times the equality distance: few stroke vertices share a cell, and a query rarely
// reaches into a neighbour.
constexpr double kCell = 1e-3;
// Far beyond any level; keeps the cell numbers inside 64 bits.
constexpr double kLimit = 1e12;
}  // namespace

bool PositionIndex::CellOf(platform::Vector3 p, double offset, Cell& out) {
  const double v[3] = {double{p.x} + offset, double{p.y} + offset, double{p.z} + offset};
  int64_t cell[3];
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(v[i]) || std::fabs(v[i]) > kLimit) return false;
    cell[i] = static_cast<int64_t>(std::floor(v[i] / kCell));
  }
  out = {cell[0], cell[1], cell[2]};
  return true;
}

void PositionIndex::Add(platform::Vector3 position, int id) {
  Cell c;
  if (CellOf(position, 0, c)) cells_[c].push_back(id);
}

}  // namespace Line
