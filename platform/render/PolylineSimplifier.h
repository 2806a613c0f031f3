#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Thins an open polyline by Ramer-Douglas-Peucker: a point is kept when it lies farther than
// `tolerance` from the chord between the points kept around it.
//
// Contracts: the first and last points are always kept (lists of two points or fewer come back
// as they are); the kept points keep their order and are exact copies of input points; and
// when a span's end points coincide (a closed loop), distances are measured to that point, so the
// loop keeps its far side.
class PolylineSimplifier {
 public:
  static std::vector<Vector2> Simplify(const std::vector<Vector2>& points, float tolerance);
};

}  // namespace platform
