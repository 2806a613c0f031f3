#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace UI {

// Douglas-Peucker thinning of a collider path that never hands the collider a worse polygon than
// it had: a result with fewer than three points, no area, or crossings the original did not have
// is retried at half the tolerance a few times and finally replaced by the original path.
class PathThinner {
 public:
  // Number of halvings tried before the original path is kept.
  static constexpr int kRetries = 3;

  // `pathIndex` only names the path in the log line written on a fallback.
  static std::vector<platform::Vector2> Thin(const std::vector<platform::Vector2>& original,
                                             double tolerance, int pathIndex);

  // What is wrong with `path` as a polygon that `original` was thinned into, or empty when
  // nothing is.
  static std::string_view Problem(const std::vector<platform::Vector2>& path,
                                  const std::vector<platform::Vector2>& original);

  // Twice the signed area (shoelace, in double).
  static double DoubleArea(const std::vector<platform::Vector2>& path);
  // Whether two non-adjacent edges of the closed path cross or overlap.
  static bool CrossesItself(const std::vector<platform::Vector2>& path);
};

}  // namespace UI
