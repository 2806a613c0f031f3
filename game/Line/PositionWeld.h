#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Line {

// Welds the vertices of a mesh once into integer ids, so that an outline search can pair edges by
// id instead of comparing positions: two vertices that are the same position (squared distance
// below the point equality constant) always share an id.
//
// The point equality is not transitive (a chain of points each within the equality distance of
// the next may end far from its start), so an id stands for every vertex that such chains join.
// Where all the vertices of an id are the same position pairwise, as in any welded or cleanly
// unwelded mesh, the id alone answers Same; otherwise Same compares their positions.
//
// Positions that are not finite, or beyond 1e12 on some axis, are the same as nothing, not even
// themselves.
class PositionWeld {
 public:
  PositionWeld() = default;
  explicit PositionWeld(const std::vector<platform::Vector3>& verts) { Weld(verts); }

  // Starts over with these vertices; keeps the buffers of the last weld. `verts` must outlive
  // the use of Same.
  void Weld(const std::vector<platform::Vector3>& verts);

  const std::vector<platform::Vector3>& vertices() const { return *verts_; }
  int IdOf(int vertex) const { return id_[vertex]; }
  int idCount() const { return static_cast<int>(exact_.size()); }
  static bool SamePosition(platform::Vector3 a, platform::Vector3 b) {
    return (a - b).SqrMagnitude() < platform::kPointEqualityEpsilon;
  }
  // Whether the vertices are the same position by the point equality.
  bool Same(int a, int b) const {
    const int id = IdOf(a);
    if (id != IdOf(b)) return false;
    return exact_[id] || SamePositions(a, b);
  }

 private:
  bool SamePositions(int a, int b) const;
  int Root(int v);

  const std::vector<platform::Vector3>* verts_ = nullptr;
  std::vector<int> id_;
  std::vector<char> matchable_;
  std::vector<char> exact_;  // by id: the id alone decides
  // Scratch for the weld.
  struct Entry {
    int64_t x, y, z;  // the cell
    int vertex;
    bool operator<(const Entry& o) const {
      if (x != o.x) return x < o.x;
      if (y != o.y) return y < o.y;
      if (z != o.z) return z < o.z;
      return vertex < o.vertex;
    }
  };
  static bool SameCell(const Entry& a, const Entry& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  std::vector<Entry> cells_;
  std::vector<int> parent_;
  std::vector<int> members_;
  std::vector<int> firstMember_;
};

}  // namespace Line
