#include "game/UI/ShapeOptimizationHelper.h"

#include <algorithm>
#include <cmath>

namespace Collider2DOptimization {

using platform::Vector2;

std::vector<Vector2> ShapeOptimizationHelper::DouglasPeuckerReduction(
    const std::vector<Vector2>& Points, double Tolerance) {
  if (Points.size() < 3) return Points;
  const int n = static_cast<int>(Points.size());
  std::vector<int> keep{0, n - 1};
  int lastPoint = n - 1;
  while (lastPoint > 0 && Points[lastPoint] == Points[0]) --lastPoint;
  // Without this the last distinct corner of a closed path would be dropped together with the
  // repeated start, cutting the corner off the shape.
  if (lastPoint > 0 && lastPoint < n - 1) keep.push_back(lastPoint);
  DouglasPeuckerReductionRecursive(Points, 0, lastPoint, Tolerance, keep);
  std::sort(keep.begin(), keep.end());
  std::vector<Vector2> result;
  result.reserve(keep.size());
  for (int k : keep) result.push_back(Points[k]);
  return result;
}

void ShapeOptimizationHelper::DouglasPeuckerReductionRecursive(
    const std::vector<Vector2>& points, int firstPoint, int lastPoint, double tolerance,
    std::vector<int>& pointIndexsToKeep) {
  double maxDistance = 0;
  int indexFarthest = 0;
  for (int index = firstPoint; index < lastPoint; ++index) {
    const double distance =
        PerpendicularDistance(points[firstPoint], points[lastPoint], points[index]);
    // Strictly greater: the first of equal distances wins and a NaN never does.
    if (distance > maxDistance) {
      maxDistance = distance;
      indexFarthest = index;
    }
  }
  if (indexFarthest > firstPoint && maxDistance > tolerance) {
    pointIndexsToKeep.push_back(indexFarthest);
    DouglasPeuckerReductionRecursive(points, firstPoint, indexFarthest, tolerance,
                                     pointIndexsToKeep);
    DouglasPeuckerReductionRecursive(points, indexFarthest, lastPoint, tolerance,
                                     pointIndexsToKeep);
  }
}

double ShapeOptimizationHelper::PerpendicularDistance(Vector2 Point1, Vector2 Point2,
                                                      Vector2 Point) {
  const float x1 = Point1.x, y1 = Point1.y;
  const float x2 = Point2.x, y2 = Point2.y;
  const float x3 = Point.x, y3 = Point.y;
  // Single precision, summed left to right in exactly this order.
  const float sum = x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - x3 * y2 - x1 * y3;
  const float area = std::fabs(0.5f * sum);
  const float dx = x1 - x2;
  const float dxSquared = dx * dx;
  const double dy = static_cast<double>(y1 - y2);
  const double bottom = std::sqrt(static_cast<double>(dxSquared) + dy * dy);
  return static_cast<double>(area) / bottom * 2.0;
}

}  // namespace Collider2DOptimization
