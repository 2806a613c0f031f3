#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Collider2DOptimization {

// Douglas-Peucker thinning of a polyline. The float and double steps of the distance are fixed
// so that the same input keeps the same points on every build (the code is compiled without
// floating-point contraction).
class ShapeOptimizationHelper {
 public:
  // Keeps the end points and every point farther than `Tolerance` from the chord of its range.
  // Trailing copies of the first point (a closed path repeating its start) are left out of the
  // search; the last point that differs from the first is kept with them. Fewer than 3 points
  // come back unchanged. The result keeps the input order and takes no point twice.
  static std::vector<platform::Vector2> DouglasPeuckerReduction(
      const std::vector<platform::Vector2>& Points, double Tolerance);

  // Distance of `Point` from the infinite line through `Point1` and `Point2`: twice the triangle's
  // area over the chord length. Coincident chord ends give infinity, or NaN for a zero area.
  static double PerpendicularDistance(platform::Vector2 Point1, platform::Vector2 Point2,
                                      platform::Vector2 Point);

 private:
  static void DouglasPeuckerReductionRecursive(const std::vector<platform::Vector2>& points,
                                               int firstPoint, int lastPoint, double tolerance,
                                               std::vector<int>& pointIndexsToKeep);
};

}  // namespace Collider2DOptimization
