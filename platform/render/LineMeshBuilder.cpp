#include "platform/render/LineMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "platform/core/Math.h"

namespace platform {
namespace {

constexpr float kMinSegment = 1e-4f;
constexpr float kMinHalfWidth = 1e-3f;
constexpr float kMaxHalfWidth = 1e3f;
constexpr float kMaxSideStep = 2e-4f;
// Turns whose inside wedge is narrower than this are split in two (see the header).
constexpr float kHairpinWedgeRadians = 20 * math::kDegToRad;
// Outer corner vertices closer than this are merged into one mitred vertex per side.
constexpr float kMergeChord = 1e-4f;
// Fan steps are never shorter than this, nor wider than a right angle.
constexpr float kMinStepChord = 2e-5f;
constexpr float kMaxStepRadians = 90 * math::kDegToRad;
// How far along a neighbouring segment an inside vertex may reach, as a part of its length:
// well below one half, so the insides of a segment's two ends stay apart.
constexpr float kInsideReach = 0.4f;
constexpr int kMaxExtraVertices = 90;

Vector2 Perp(Vector2 d) {
  return {-d.y, d.x};
}

double SignedArea(Vector2 a, Vector2 b, Vector2 c) {
  return 0.5 * ((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x));
}

struct Point {
  Vector3 p;
  float t;  // 0..1 along the line, for width and colour
};

// Dropping near points and splitting hairpins, as the header describes.
std::vector<Point> CleanPoints(const std::vector<Vector3>& in) {
  const auto near = [](const Vector3& a, const Vector3& b) {
    return (a.xy() - b.xy()).SqrMagnitude() < kMinSegment * kMinSegment;
  };
  std::vector<Vector3> kept;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (i + 1 == in.size()) {
      // The end of the line stays where it was drawn: near points before it give way.
      while (kept.size() > 1 && near(kept.back(), in[i])) kept.pop_back();
      if (kept.empty() || !near(kept.back(), in[i])) kept.push_back(in[i]);
    } else if (kept.empty() || !near(kept.back(), in[i])) {
      kept.push_back(in[i]);
    }
  }
  std::vector<double> along(kept.size(), 0.0);
  for (std::size_t i = 1; i < kept.size(); ++i) {
    along[i] = along[i - 1] + Vector2::Distance(kept[i].xy(), kept[i - 1].xy());
  }
  const double total = along.empty() ? 0.0 : along.back();
  std::vector<Point> out;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const float t = total > 0 ? static_cast<float>(along[i] / total) : 0.f;
    out.push_back({kept[i], t});
    if (i == 0 || i + 1 == kept.size()) continue;
    const Vector2 a = kept[i].xy() - kept[i - 1].xy();
    const Vector2 b = kept[i + 1].xy() - kept[i].xy();
    const float turn = std::atan2(Vector2::Cross(a, b), Vector2::Dot(a, b));
    if (std::numbers::pi_v<float> - std::fabs(turn) >= kHairpinWedgeRadians) continue;
    const float side = turn >= 0 ? 1.f : -1.f;
    const float step = std::min(
        kMaxSideStep, std::max(kMinSegment, 0.5f * std::min(a.Magnitude(), b.Magnitude())));
    const Vector2 offset = Perp(a.Normalized()) * (side * step);
    out.push_back({{kept[i].x + offset.x, kept[i].y + offset.y, kept[i].z}, t});
  }
  return out;
}

class Band {
 public:
  Band(const std::vector<Point>& pts, const LineStyle& style, Mesh& mesh)
      : pts_(pts), style_(style), mesh_(mesh) {}

  void Build() {
    const std::size_t n = pts_.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const Vector2 d = pts_[i + 1].p.xy() - pts_[i].p.xy();
      length_.push_back(d.Magnitude());
      dir_.push_back(d / length_.back());
    }
    for (const Point& p : pts_) centre_.push_back(AddVertex(p.p.xy(), p));

    // The side vertices where each segment starts and ends, left and right of the centre line.
    std::vector<int> startL(n - 1), startR(n - 1), endL(n - 1), endR(n - 1);
    startL[0] = AddOffset(0, Perp(dir_[0]));
    startR[0] = AddOffset(0, -Perp(dir_[0]));
    endL[n - 2] = AddOffset(n - 1, Perp(dir_[n - 2]));
    endR[n - 2] = AddOffset(n - 1, -Perp(dir_[n - 2]));
    Cap(0, startL[0], startR[0], -dir_[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
      Corner(i, endL[i - 1], endR[i - 1], startL[i], startR[i]);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      Quad(centre_[i], centre_[i + 1], endL[i], startL[i]);
      Quad(centre_[i + 1], centre_[i], startR[i], endR[i]);
      EmitFan(i + 1);
    }
    Cap(n - 1, endR[n - 2], endL[n - 2], dir_[n - 2]);
  }

 private:
  float HalfWidth(std::size_t i) const {
    const float w = math::Lerp(style_.startWidth, style_.endWidth, pts_[i].t);
    // Wider than kMaxHalfWidth cannot be seen on any screen, and would stall the rasteriser.
    return std::clamp(0.5f * w, kMinHalfWidth, kMaxHalfWidth);
  }

  int AddVertex(Vector2 xy, const Point& at) {
    mesh_.vertices.push_back({xy.x, xy.y, at.p.z});
    mesh_.colors.push_back(style_.colorGradient.Evaluate(at.t));
    return static_cast<int>(mesh_.vertices.size() - 1);
  }
  int AddOffset(std::size_t i, Vector2 unit) {
    return AddVertex(pts_[i].p.xy() + unit * HalfWidth(i), pts_[i]);
  }
  Vector2 At(int v) const { return mesh_.vertices[static_cast<std::size_t>(v)].xy(); }

  void Triangle(int a, int b, int c) { mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c}); }

  // The quad c0 -> c1 -> e -> s, counter-clockwise, split along the diagonal that keeps both
  // halves turning the right way (one always does: the quad is simple by construction).
  void Quad(int c0, int c1, int e, int s) {
    const double a1 = SignedArea(At(c0), At(c1), At(e));
    const double a2 = SignedArea(At(c0), At(e), At(s));
    const double b1 = SignedArea(At(c0), At(c1), At(s));
    const double b2 = SignedArea(At(c1), At(e), At(s));
    if (std::min(a1, a2) >= std::min(b1, b2)) {
      Triangle(c0, c1, e);
      Triangle(c0, e, s);
    } else {
      Triangle(c0, c1, s);
      Triangle(c1, e, s);
    }
  }

  // Vertices of an arc about point i from `from` (a vertex at its half width) turning by `angle`
  // radians in `steps`, the inner ones added; from and to are given.
  std::vector<int> Arc(std::size_t i, int from, int to, Vector2 fromDir, float angle, int steps) {
    std::vector<int> arc{from};
    for (int k = 1; k < steps; ++k) {
      const float a = angle * static_cast<float>(k) / static_cast<float>(steps);
      arc.push_back(AddOffset(i, math::Rotate(fromDir, a * math::kRadToDeg)));
    }
    arc.push_back(to);
    return arc;
  }

  int FanSteps(int extra, float angle, float halfWidth) const {
    const int wanted = std::clamp(extra, 0, kMaxExtraVertices) + 1;
    const int byAngle = math::CeilToInt(std::fabs(angle) / kMaxStepRadians);
    const int byChord = std::max(1, math::FloorToInt(std::fabs(angle) * halfWidth / kMinStepChord));
    return std::max(byAngle, std::min(wanted, byChord));
  }

  // Half-circle end at point i from vertex `from` to vertex `to`, bulging along `outward`.
  void Cap(std::size_t i, int from, int to, Vector2 outward) {
    if (style_.numCapVertices <= 0) return;
    const Vector2 fromDir = math::Rotate(outward, -90);
    const float angle = std::numbers::pi_v<float>;
    const std::vector<int> arc =
        Arc(i, from, to, fromDir, angle, FanSteps(style_.numCapVertices, angle, HalfWidth(i)));
    for (std::size_t k = 0; k + 1 < arc.size(); ++k) Triangle(centre_[i], arc[k], arc[k + 1]);
  }

  void Corner(std::size_t i, int& endL, int& endR, int& startL, int& startR) {
    const Vector2 da = dir_[i - 1];
    const Vector2 db = dir_[i];
    const Vector2 na = Perp(da);
    const Vector2 nb = Perp(db);
    const float turn = std::atan2(Vector2::Cross(da, db), Vector2::Dot(da, db));
    const float h = HalfWidth(i);
    const Vector2 bisector = (na + nb).Normalized();
    if (2 * h * std::sin(0.5f * std::fabs(turn)) < kMergeChord) {
      endL = startL = AddOffset(i, bisector);
      endR = startR = AddOffset(i, -bisector);
      return;
    }
    const float side = turn > 0 ? 1.f : -1.f;  // +1: turning left, the inside is on the left
    const float half = 0.5f * std::fabs(turn);
    const float reach = std::min(
        h / std::cos(half), kInsideReach * std::min(length_[i - 1], length_[i]) / std::sin(half));
    const int inside = AddVertex(pts_[i].p.xy() + bisector * (side * reach), pts_[i]);
    const Vector2 outA = na * -side;
    const int outStart = AddOffset(i, outA);
    const int outEnd = AddOffset(i, nb * -side);
    std::vector<int> arc =
        Arc(i, outStart, outEnd, outA, turn, FanSteps(style_.numCornerVertices, turn, h));
    if (side < 0) std::reverse(arc.begin(), arc.end());  // keep the fan counter-clockwise
    fans_.resize(pts_.size());
    fans_[i] = std::move(arc);
    if (side > 0) {
      endL = startL = inside;
      endR = outStart;
      startR = outEnd;
    } else {
      endR = startR = inside;
      endL = outStart;
      startL = outEnd;
    }
  }

  void EmitFan(std::size_t i) {
    if (i >= fans_.size()) return;
    const std::vector<int>& arc = fans_[i];
    for (std::size_t k = 0; k + 1 < arc.size(); ++k) Triangle(centre_[i], arc[k], arc[k + 1]);
  }

  const std::vector<Point>& pts_;
  const LineStyle& style_;
  Mesh& mesh_;
  std::vector<float> length_;
  std::vector<Vector2> dir_;
  std::vector<int> centre_;
  std::vector<std::vector<int>> fans_;
};

}  // namespace

void LineMeshBuilder::Build(const std::vector<Vector3>& points, const LineStyle& style, Mesh& out) {
  out.Clear();
  if (style.startWidth <= 0 && style.endWidth <= 0) return;
  const std::vector<Point> pts = CleanPoints(points);
  if (pts.size() < 2) return;
  Band(pts, style, out).Build();
}

}  // namespace platform
