/*
 * Turns grid settings and collider shapes into nodes that are either blocked or numbered by
 * connected area. Rasterize depends on its order: the constructor sets every node to 0, Block
 * marks the hit ones kNone, and NumberAreas floods the rest with numbers from 1. The lookups then
 * read that same array, where equal numbers mean that a walk joins two nodes.
 */
#include "platform/pathfind/GridNodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  // Coinciding ends give length 0, where t = 0 measures to `a` and avoids dividing by zero.
  // Clamping keeps the nearest point on the segment: for a = (0, 0), b = (4, 0), p = (6, 0), t
  // falls from 1.5 to 1 and the result is 4.
  float t = len2 > 0 ? Vector2::Dot(p - a, ab) / len2 : 0;
  t = math::Clamp01(t);
  return (p - (a + ab * t)).SqrMagnitude();
}

// Whether a circle at `p` of radius `r` touches the convex counter-clockwise polygon `poly`.
bool CircleTouchesPolygon(Vector2 p, float r, const std::vector<Vector2>& poly) {
  const std::size_t n = poly.size();
  if (n == 0) return false;
  bool inside = n >= 3;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = poly[i];
    const Vector2 b = poly[(i + 1) % n];
    // A point right of some edge is outside, which holds only for counter-clockwise order. Fewer
    // than three points enclose nothing, so for them the edge distance alone decides.
    if (Vector2::Cross(b - a, p - a) < 0) inside = false;
    best = std::min(best, SegmentDistanceSquared(p, a, b));
  }
  return inside || best <= r * r;
}

}  // namespace

// Negative counts become 0 and a node size not above 0 becomes 1, so later divisions by it are
// defined. `origin_` is the low corner: 4 by 2 nodes of side 1 around (0, 0) give (-2, -1). It
// reads the three members before it, so they must be declared first in the class.
GridNodes::GridNodes(const GridGraphSettings& s)
    : width_(std::max(0, s.width)),
      depth_(std::max(0, s.depth)),
      nodeSize_(s.nodeSize > 0 ? s.nodeSize : 1),
      origin_(s.center - Vector2(width_ * nodeSize_, depth_ * nodeSize_) * 0.5f),
      area_(static_cast<std::size_t>(width_) * depth_, 0) {}

GridNodes GridNodes::Rasterize(const GridGraphSettings& settings,
                               const std::vector<ColliderShape>& shapes) {
  GridNodes nodes(settings);
  const float radius = std::max(0.f, settings.collisionRadius);
  for (const ColliderShape& shape : shapes) nodes.Block(shape, radius);
  nodes.NumberAreas();
  return nodes;
}

Vector2 GridNodes::Position(int node) const {
  const int x = node % width_;
  const int y = node / width_;
  return origin_ + Vector2((x + 0.5f) * nodeSize_, (y + 0.5f) * nodeSize_);
}

int GridNodes::NodeAt(Vector2 p) const {
  if (count() == 0) return kNone;
  const auto cell = [this](float v, float o, int n) {
    const float f = std::floor((v - o) / nodeSize_);
    if (!(f >= 0)) return 0;  // also NaN
    // A point outside the grid gets the nearest border cell. The comparison is made in floats
    // because converting a float too large for int is undefined.
    return f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
  };
  return cell(p.y, origin_.y, depth_) * width_ + cell(p.x, origin_.x, width_);
}

// Scans the whole grid. On equal distance the lower index wins, kNone as `area` accepts every
// area, and kNone comes back when nothing matches.
int GridNodes::NearestWalkable(Vector2 p, int area) const {
  int best = kNone;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count(); ++i) {
    if (area_[i] == kNone || (area != kNone && area_[i] != area)) continue;
    const float d = (Position(i) - p).SqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void GridNodes::Block(const ColliderShape& shape, float r) {
  if (count() == 0) return;
  if (shape.points.empty() && shape.kind != ColliderShape::Kind::Circle) return;
  // A shape with a point that is not a number blocks nothing rather than an arbitrary box.
  const auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  if (!std::all_of(shape.points.begin(), shape.points.end(), finite)) return;
  if (shape.kind == ColliderShape::Kind::Circle &&
      !(finite(shape.center) && std::isfinite(shape.radius))) {
    return;
  }
  // The nodes whose centres lie within r of the shape's box.
  Vector2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 hi{-lo.x, -lo.y};
  float reach = r;
  if (shape.kind == ColliderShape::Kind::Circle) {
    lo = hi = shape.center;
    reach += shape.radius;
  }
  for (Vector2 v : shape.points) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  // Column x has its centre at origin + (x + 0.5) * nodeSize; solving for x gives the -0.5, and
  // ceil and floor keep the centres inside the box. With origin -2, side 1 and a circle at 0 of
  // reach 0.6, the bounds are ceil(0.9) = 1 and floor(2.1) = 2.
  const float fx0 = std::ceil((lo.x - reach - origin_.x) / nodeSize_ - 0.5f);
  const float fx1 = std::floor((hi.x + reach - origin_.x) / nodeSize_ - 0.5f);
  const float fy0 = std::ceil((lo.y - reach - origin_.y) / nodeSize_ - 0.5f);
  const float fy1 = std::floor((hi.y + reach - origin_.y) / nodeSize_ - 0.5f);
  // Shapes wholly outside the grid block nothing.
  if (!(fx1 >= 0 && fy1 >= 0 && fx0 < width_ && fy0 < depth_)) return;
  // Clamped while still floats: a shape far out (1e30) must not overflow the conversion.
  const int x0 = static_cast<int>(std::max(fx0, 0.f));
  const int x1 = static_cast<int>(std::min(fx1, static_cast<float>(width_ - 1)));
  const int y0 = static_cast<int>(std::max(fy0, 0.f));
  const int y1 = static_cast<int>(std::min(fy1, static_cast<float>(depth_ - 1)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int i = y * width_ + x;
      if (area_[i] == kNone) continue;
      const Vector2 p = Position(i);
      bool hit = false;
      switch (shape.kind) {
        case ColliderShape::Kind::Circle:
          hit = (p - shape.center).SqrMagnitude() <= reach * reach;
          break;
        case ColliderShape::Kind::Polygon:
          hit = CircleTouchesPolygon(p, r, shape.points);
          break;
        case ColliderShape::Kind::Edges:
          // An open chain: the last point is not joined to the first, and a single point blocks
          // nothing.
          for (std::size_t k = 1; k < shape.points.size() && !hit; ++k) {
            hit = SegmentDistanceSquared(p, shape.points[k - 1], shape.points[k]) <= r * r;
          }
          break;
      }
      if (hit) area_[i] = kNone;
    }
  }
}

void GridNodes::NumberAreas() {
  // Walkable nodes hold 0 here; areas are numbered from 1 so that 0 means "not yet reached".
  std::vector<int> stack;
  int next = 1;
  for (int start = 0; start < count(); ++start) {
    if (area_[start] != 0) continue;
    area_[start] = next;
    // An explicit stack keeps a large area from exhausting the call stack. Nodes are numbered when
    // pushed, so none is pushed twice.
    stack.push_back(start);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % width_;
      const int y = i / width_;
      const auto visit = [&](int j) {
        if (area_[j] == 0) {
          area_[j] = next;
          stack.push_back(j);
        }
      };
      // The column tests stop a step from wrapping into the next row. Side neighbours suffice,
      // because a diagonal move that cuts no corner has free side nodes to go round by.
      if (x > 0) visit(i - 1);
      if (x + 1 < width_) visit(i + 1);
      if (y > 0) visit(i - width_);
      if (y + 1 < depth_) visit(i + width_);
    }
    ++next;
  }
}

}  // namespace platform
