/*
 * Keeps a polygon collider's paths and turns them into convex shapes: the path setters bump
 * version_, BuildShapes decomposes again only when that number differs from the cached one, and
 * GeometryKey carries it, so an edited path changes the key.
 */
#include "platform/physics/PolygonCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PolygonDecomposer.h"

namespace platform {

void PolygonCollider::Reflect(TypeBuilder<PolygonCollider>& t) {
  t.Inherit<Collider>();
  t.Field("paths", &PolygonCollider::paths_);
}

void PolygonCollider::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::max(0, count)));
  ++version_;
}

PolygonCollider::Path PolygonCollider::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider::SetPath(int index, const Path& points) {
  if (index < 0) return;
  // SetPath(3, p) on a single path leaves paths 1 and 2 empty; Decompose skips them.
  if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
  paths_[static_cast<std::size_t>(index)] = points;
  ++version_;
}

void PolygonCollider::BuildShapes(std::vector<ColliderShape>& out) const {
  if (piecesVersion_ != version_) {
    pieces_ = PolygonDecomposer::Decompose(paths_);
    piecesVersion_ = version_;
    std::size_t total = 0;
    for (const Path& path : paths_) total += path.size();
    // Decompose gives no pieces above this limit; inside the cache branch the error appears once
    // per version, not on every build.
    if (total > PolygonDecomposer::kMaxPathVertices) {
      log::Error("The polygon collider of {0} has {1} vertices, more than {2}; it has no shape",
                 gameObject().name(), total, PolygonDecomposer::kMaxPathVertices);
    }
  }
  for (const Path& piece : pieces_) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // The offset stays out of the cached pieces, so changing it needs no new decomposition.
    for (Vector2 p : piece) s.points.push_back(p + offset);
    out.push_back(std::move(s));
  }
}

// Version 65537 gives 1 and 1; one float would merge neighbouring versions above 2^24.
std::vector<float> PolygonCollider::GeometryKey() const {
  // Two halves, each exact in a float.
  return {static_cast<float>(version_ >> 16), static_cast<float>(version_ & 0xffffu), offset.x,
          offset.y};
}

}  // namespace platform
