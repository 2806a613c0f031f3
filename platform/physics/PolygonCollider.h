#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"

namespace platform {

// A filled shape made of any number of closed paths (local space), united under the nonzero
// rule. The paths are kept exactly as written and read back as copies; the convex pieces that the
// world uses are derived from them when they change.
class PolygonCollider final : public Collider {
 public:
  using Path = std::vector<Vector2>;

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Grows with empty paths or drops the last ones.
  void SetPathCount(int count);
  // A copy of path `index`; empty for an index out of range.
  Path GetPath(int index) const;
  // Grows the path list when `index` is past its end.
  void SetPath(int index, const Path& points);
  // Path 0 (the common single-path case).
  Path points() const { return GetPath(0); }
  void SetPoints(const Path& points) { SetPath(0, points); }

  void BuildShapes(std::vector<ColliderShape>& out) const override;
  std::vector<float> GeometryKey() const override;
  static void Reflect(TypeBuilder<PolygonCollider>& t);

 private:
  std::vector<Path> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  // Bumped by every change of the paths; scene data sets paths_ before the first build.
  uint32_t version_ = 0;
  mutable uint32_t piecesVersion_ = UINT32_MAX;
  mutable std::vector<Path> pieces_;
};

}  // namespace platform
