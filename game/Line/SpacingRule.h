#pragma once

#include "platform/core/Math.h"

namespace Line {

// Which finger positions become points of a drawn line. A point farther than the least distance
// from the last point is always taken; a nearer one only when it is at least the least timed
// distance away and the least time has passed since the last taken point. The first point is
// always taken, and the second whenever the least distance is below 10, wherever it lies.
class SpacingRule {
 public:
  // Distance assumed while the line has fewer than two points.
  static constexpr float kShortLineDistance = 10.f;

  // `secondsSinceLast` is on the device's monotonic clock (infinity when no point was taken).
  static bool Accepts(int pointsCount, platform::Vector2 lastPoint, platform::Vector2 newPoint,
                      float pointMinDistance, float pointMinTime, float pointMinTimeDistance,
                      double secondsSinceLast);
};

}  // namespace Line
