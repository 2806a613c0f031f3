#include "platform/render/PolylineSimplifier.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// Distance from p to the segment a-b in double, so that long strokes with small tolerances do
// not lose points to rounding.
double DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const double abx = double(b.x) - a.x;
  const double aby = double(b.y) - a.y;
  const double apx = double(p.x) - a.x;
  const double apy = double(p.y) - a.y;
  const double len2 = abx * abx + aby * aby;
  if (len2 == 0) return std::sqrt(apx * apx + apy * apy);
  double t = (apx * abx + apy * aby) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double dx = apx - t * abx;
  const double dy = apy - t * aby;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::vector<Vector2> PolylineSimplifier::Simplify(const std::vector<Vector2>& points,
                                                  float tolerance) {
  const std::size_t n = points.size();
  if (n <= 2) return points;

  std::vector<bool> keep(n, false);
  keep.front() = true;
  keep.back() = true;

  // An explicit stack instead of recursion: a stroke of thousands of points must not deepen the
  // call stack with its length.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  spans.emplace_back(0, n - 1);
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    if (last <= first + 1) continue;
    double farthest = -1;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double d = DistanceToSegment(points[i], points[first], points[last]);
      if (d > farthest) {
        farthest = d;
        index = i;
      }
    }
    if (farthest > tolerance) {
      keep[index] = true;
      spans.emplace_back(first, index);
      spans.emplace_back(index, last);
    }
  }

  std::vector<Vector2> result;
  for (std::size_t i = 0; i < n; ++i) {
    if (keep[i]) result.push_back(points[i]);
  }
  return result;
}

}  // namespace platform
