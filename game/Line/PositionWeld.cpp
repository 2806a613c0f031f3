#include "game/Line/PositionWeld.h"

#include <algorithm>
#include <cmath>

namespace Line {

using platform::Vector3;

namespace {
// Cells of a thousandth of a unit, a hundred times the equality distance: few stroke vertices
// share a cell, and a vertex rarely has to look into a neighbouring one.
constexpr double kCellsPerUnit = 1e3;
// Slightly more than the equality distance (1e-5), so that rounding cannot hide a pair.
constexpr double kReach = 1.01e-5;
// Far beyond any level; keeps the cell numbers inside 64 bits.
constexpr double kLimit = 1e12;

// The cell of one coordinate moved by `offset`; false when out of range. Cells are centred on
// the multiples of their width, so that a flat mesh (z = 0) and round coordinates lie inside a
// cell rather than on a border.
bool CellOf(float v, double offset, int64_t& out) {
  const double d = double{v} + offset;
  if (!(std::fabs(d) <= kLimit)) return false;  // also false for NaN
  const double c = d * kCellsPerUnit + 0.5;
  out = static_cast<int64_t>(c);
  if (static_cast<double>(out) > c) --out;  // floor, without a library call
  return true;
}

// The cells reached from a position on each axis; false when it is not matchable.
bool Reach(Vector3 p, int64_t lo[3], int64_t hi[3]) {
  const float v[3] = {p.x, p.y, p.z};
  for (int i = 0; i < 3; ++i) {
    if (!CellOf(v[i], -kReach, lo[i]) || !CellOf(v[i], kReach, hi[i])) return false;
  }
  return true;
}
}  // namespace

int PositionWeld::Root(int v) {
  while (parent_[v] != v) {
    parent_[v] = parent_[parent_[v]];
    v = parent_[v];
  }
  return v;
}

bool PositionWeld::SamePositions(int a, int b) const {
  return matchable_[a] && matchable_[b] && SamePosition((*verts_)[a], (*verts_)[b]);
}

void PositionWeld::Weld(const std::vector<Vector3>& verts) {
  verts_ = &verts;
  const int n = static_cast<int>(verts.size());
  matchable_.assign(verts.size(), 0);
  parent_.resize(verts.size());
  cells_.clear();
  int64_t lo[3] = {}, hi[3] = {};
  for (int v = 0; v < n; ++v) {
    parent_[v] = v;
    if (!Reach(verts[v], lo, hi)) continue;
    matchable_[v] = 1;
    Entry e{0, 0, 0, v};
    CellOf(verts[v].x, 0, e.x);
    CellOf(verts[v].y, 0, e.y);
    CellOf(verts[v].z, 0, e.z);
    cells_.push_back(e);
  }
  std::sort(cells_.begin(), cells_.end());
  // Joins each vertex with the later ones of its own cell, and with those of the neighbouring
  // cells its reach touches (only when it lies next to a border).
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    const Entry& e = cells_[k];
    const Vector3 p = verts[e.vertex];
    auto join = [&](const Entry& other) {
      if (!SamePosition(p, verts[other.vertex])) return;
      const int a = Root(e.vertex), b = Root(other.vertex);
      if (a != b) parent_[std::max(a, b)] = std::min(a, b);
    };
    for (std::size_t j = k + 1; j < cells_.size() && SameCell(cells_[j], e); ++j) join(cells_[j]);
    Reach(p, lo, hi);
    for (int64_t x = lo[0]; x <= hi[0]; ++x) {
      for (int64_t y = lo[1]; y <= hi[1]; ++y) {
        for (int64_t z = lo[2]; z <= hi[2]; ++z) {
          const Entry cell{x, y, z, -1};
          if (SameCell(cell, e)) continue;
          auto it = std::lower_bound(cells_.begin(), cells_.end(), cell);
          for (; it != cells_.end() && SameCell(*it, cell); ++it) join(*it);
        }
      }
    }
  }
  // Ids in the order of each group's first vertex; a root is its group's first vertex.
  id_.assign(verts.size(), -1);
  exact_.clear();
  for (int v = 0; v < n; ++v) {
    const int r = Root(v);
    if (r == v) {
      id_[v] = static_cast<int>(exact_.size());
      exact_.push_back(matchable_[v]);
    } else {
      id_[v] = id_[r];
    }
  }
  // A group of several vertices is exact when they are the same position pairwise. Members are
  // listed group by group (a counting sort by id).
  const int ids = idCount();
  firstMember_.assign(ids + 1, 0);
  for (int v = 0; v < n; ++v) ++firstMember_[id_[v] + 1];
  for (int i = 0; i < ids; ++i) firstMember_[i + 1] += firstMember_[i];
  members_.resize(verts.size());
  std::vector<int>& fill = parent_;  // the roots are no longer needed
  fill.assign(firstMember_.begin(), firstMember_.end() - 1);
  for (int v = 0; v < n; ++v) members_[fill[id_[v]]++] = v;
  for (int i = 0; i < ids; ++i) {
    for (int a = firstMember_[i]; a < firstMember_[i + 1] && exact_[i]; ++a) {
      for (int b = a + 1; b < firstMember_[i + 1]; ++b) {
        if (!SamePositions(members_[a], members_[b])) {
          exact_[i] = 0;
          break;
        }
      }
    }
  }
}

}  // namespace Line
