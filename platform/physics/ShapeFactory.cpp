/*
 * Maps a collider primitive through an affine transform and emits Box2D shapes for whatever
 * survives the checks. Circles and edges are tested directly, while polygon points go through
 * Hull, which welds them, walks their convex outline and measures its area. A primitive that fails
 * is dropped silently, so a caller may see no emit call at all.
 */
#include "platform/physics/ShapeFactory.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/PolygonDecomposer.h"

namespace platform {

std::optional<std::vector<Vector2>> ShapeFactory::Hull(const std::vector<Vector2>& points) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    return std::nullopt;
  }
  // Welding, as b2PolygonShape::Set does it.
  constexpr float kWeld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
  std::vector<b2Vec2> ps;
  for (Vector2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    const b2Vec2 v{p.x, p.y};
    // Each point is compared only with those already kept, so input order matters: for x = 0,
    // 0.002 and 0.004 on one line, the second is dropped and the third stays, being 4 mm from the
    // first.
    const bool unique = std::none_of(
        ps.begin(), ps.end(), [&](const b2Vec2& q) { return b2DistanceSquared(v, q) < kWeld; });
    if (unique) ps.push_back(v);
  }
  const int n = static_cast<int>(ps.size());
  if (n < 3) return std::nullopt;
  // Gift wrapping from the rightmost point, the same walk as Box2D's.
  int i0 = 0;
  float x0 = ps[0].x;
  for (int i = 1; i < n; ++i) {
    const float x = ps[i].x;
    // On equal x the lower point wins, so the walk starts at a true corner and not midway along a
    // vertical side.
    if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
      i0 = i;
      x0 = x;
    }
  }
  std::vector<int> hull;
  int ih = i0;
  for (;;) {
    // Rounding could keep the walk from returning to i0; a hull longer than the point count proves
    // that and ends the loop.
    if (static_cast<int>(hull.size()) > n) return std::nullopt;
    hull.push_back(ih);
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      // The current vertex cannot be its own successor, as r would have zero length, so the next
      // point takes its place as candidate.
      if (ie == ih) {
        ie = j;
        continue;
      }
      const b2Vec2 r = ps[ie] - ps[hull.back()];
      const b2Vec2 v = ps[j] - ps[hull.back()];
      const float c = b2Cross(r, v);
      // A negative cross product puts j to the right of the candidate edge, so j replaces it and
      // the outline runs counter-clockwise. From (1, 0) with candidate (0, 0), the point (1, 1)
      // gives -1 and wins.
      if (c < 0.0f) ie = j;
      // Among collinear points the farthest wins, which leaves out the ones between: from (0, 0),
      // (2, 0) beats (1, 0).
      if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
    }
    ih = ie;
    if (ie == i0) break;
  }
  const int m = static_cast<int>(hull.size());
  if (m < 3) return std::nullopt;
  std::vector<Vector2> out;
  for (int i = 0; i < m; ++i) {
    const b2Vec2 a = ps[hull[i]];
    const b2Vec2 b = ps[hull[(i + 1) % m]];
    if ((b - a).LengthSquared() <= b2_epsilon * b2_epsilon) return std::nullopt;
    out.push_back({a.x, a.y});
  }
  // Box2D's centroid and mass steps assert on an area above b2_epsilon, summed in floats from
  // the first vertex; far from the origin that sum loses what an exact area keeps. So the area
  // is summed here the same way, and the sliver limit (well above b2_epsilon) applies to it.
  const b2Vec2 s = ps[hull[0]];
  float area = 0;
  for (int i = 0; i < m; ++i) {
    const b2Vec2 e1 = ps[hull[i]] - s;
    const b2Vec2 e2 = ps[hull[(i + 1) % m]] - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  // Negating the comparison also rejects a NaN area, which a plain "area <= limit" test would let
  // through.
  if (!(area > PolygonDecomposer::kMinPieceArea)) return std::nullopt;
  return out;
}

void ShapeFactory::Create(const ColliderShape& shape, const Affine2& map,
                          const std::function<void(const b2Shape&)>& emit) {
  switch (shape.kind) {
    case ColliderShape::Kind::Circle: {
      // A circle shape cannot become an ellipse, so the largest axis scale applies to the whole
      // radius: 0.5 at a scale of 2 becomes 1.
      const float radius = shape.radius * map.MaxAxisScale();
      const Vector2 c = map(shape.center);
      if (!(radius > b2_linearSlop) || !std::isfinite(radius) || !std::isfinite(c.x) ||
          !std::isfinite(c.y)) {
        return;
      }
      b2CircleShape circle;
      circle.m_p = {c.x, c.y};
      circle.m_radius = radius;
      emit(circle);
      return;
    }
    case ColliderShape::Kind::Polygon: {
      std::vector<Vector2> pts;
      for (Vector2 p : shape.points) pts.push_back(map(p));
      // A negative determinant means the map mirrors, which flips the winding; reversing the
      // points restores it.
      if (map.Determinant() < 0) std::reverse(pts.begin(), pts.end());
      const auto hull = Hull(pts);
      if (!hull) return;
      std::vector<b2Vec2> vs;
      for (Vector2 p : *hull) vs.push_back({p.x, p.y});
      b2PolygonShape poly;
      poly.Set(vs.data(), static_cast<int32>(vs.size()));
      emit(poly);
      return;
    }
    case ColliderShape::Kind::Edges: {
      // Writing i + 1 on the left keeps an empty list from wrapping the unsigned size. The path
      // stays open: four points give at most three edges, and a rejected segment does not stop the
      // later ones.
      for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
        const Vector2 a = map(shape.points[i]);
        const Vector2 b = map(shape.points[i + 1]);
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
            !std::isfinite(b.y) || (b - a).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) {
          continue;
        }
        b2EdgeShape edge;
        edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
        emit(edge);
      }
      return;
    }
  }
}

}  // namespace platform
