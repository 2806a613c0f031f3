/*
 * Thins a path and accepts the result only if it still works as a polygon. Thin asks
 * ShapeOptimizationHelper for a reduction and passes it to Problem, which uses DoubleArea and
 * CrossesItself; a non-empty answer means another try at half the tolerance. All of it is
 * stateless, and paths are treated as closed, with the last point joined to the first.
 */
#include "game/UI/PathThinner.h"

#include <cmath>
#include <cstddef>

#include "game/UI/ShapeOptimizationHelper.h"
#include "platform/core/Log.h"

namespace UI {

using platform::Vector2;

namespace {

// Positive when c lies left of the line from a to b, negative when right, zero when on it. For
// (0,0), (2,0), (1,1) it gives 2. Widening to double before subtracting keeps float rounding from
// flipping the sign.
double Orient(Vector2 a, Vector2 b, Vector2 c) {
  const double abx = static_cast<double>(b.x) - a.x, aby = static_cast<double>(b.y) - a.y;
  const double acx = static_cast<double>(c.x) - a.x, acy = static_cast<double>(c.y) - a.y;
  return abx * acy - aby * acx;
}

// Proper crossings, and collinear overlaps of positive length (which also leave the polygon
// without a clean inside). Touching at a single point does not count: neighbouring edges always
// do, and a pinched outline still encloses its area.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const double d1 = Orient(c, d, a), d2 = Orient(c, d, b);
  const double d3 = Orient(a, b, c), d4 = Orient(a, b, d);
  // A proper crossing needs the ends of each segment strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
    return true;
  }
  // Past this point all four points lie on one line.
  if (d1 != 0 || d2 != 0 || d3 != 0 || d4 != 0) return false;
  // Compares along the axis with the larger extent, as a vertical pair would shrink to single
  // values on x.
  const bool alongX =
      std::fabs(b.x - a.x) + std::fabs(d.x - c.x) >= std::fabs(b.y - a.y) + std::fabs(d.y - c.y);
  const float a0 = alongX ? a.x : a.y, a1 = alongX ? b.x : b.y;
  const float c0 = alongX ? c.x : c.y, c1 = alongX ? d.x : d.y;
  // Ranges 0..4 and 3..6 overlap because 4 > 3; 0..4 and 4..6 only touch, and 4 > 4 is false.
  return std::fmin(std::fmax(a0, a1), std::fmax(c0, c1)) >
         std::fmax(std::fmin(a0, a1), std::fmin(c0, c1));
}

}  // namespace

std::vector<Vector2> PathThinner::Thin(const std::vector<Vector2>& original, double tolerance,
                                       int pathIndex) {
  double t = tolerance;
  // One try at the given tolerance plus kRetries halvings: 0.8, 0.4, 0.2, 0.1, then the original.
  for (int attempt = 0; attempt <= kRetries; ++attempt, t *= 0.5) {
    std::vector<Vector2> thinned =
        Collider2DOptimization::ShapeOptimizationHelper::DouglasPeuckerReduction(original, t);
    const std::string_view problem = Problem(thinned, original);
    if (problem.empty()) return thinned;
    // A logged next tolerance of 0 means the original path is used.
    const double next = attempt < kRetries ? t * 0.5 : 0.0;
    platform::log::Info("Collider path {0} {1} at tolerance {2}; trying tolerance {3}", pathIndex,
                        problem, t, next);
  }
  return original;
}

std::string_view PathThinner::Problem(const std::vector<Vector2>& path,
                                      const std::vector<Vector2>& original) {
  if (path.size() < 3) return "has fewer than 3 points";
  if (DoubleArea(path) == 0.0) return "has no area";
  // Crossings already in the original are accepted, since halving the tolerance could not be
  // expected to remove them.
  if (CrossesItself(path) && !CrossesItself(original)) return "crosses itself";
  return {};
}

double PathThinner::DoubleArea(const std::vector<Vector2>& path) {
  double sum = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vector2 a = path[i];
    const Vector2 b = path[(i + 1) % path.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

bool PathThinner::CrossesItself(const std::vector<Vector2>& path) {
  const std::size_t n = path.size();
  // In a triangle every two edges share a corner.
  if (n < 4) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = path[i], b = path[(i + 1) % n];
    // Edge i meets edges i-1 and i+1 at a shared end; compare with the others once.
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and last edges share point 0. With four points this leaves the pairs 0-2 and
      // 1-3.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsMeet(a, b, path[j], path[(j + 1) % n])) return true;
    }
  }
  return false;
}

}  // namespace UI
