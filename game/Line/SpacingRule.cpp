/*
 * Tests a new position by distance first, and by elapsed time only when it is too near.
 */
#include "game/Line/SpacingRule.h"

namespace Line {

bool SpacingRule::Accepts(int pointsCount, platform::Vector2 lastPoint, platform::Vector2 newPoint,
                          float pointMinDistance, float pointMinTime, float pointMinTimeDistance,
                          double secondsSinceLast) {
  const float d =
      pointsCount < 2 ? kShortLineDistance : platform::Vector2::Distance(newPoint, lastPoint);
  // Negated so that a NaN distance enters here and is refused.
  if (pointsCount >= 1 && !(d > pointMinDistance)) {
    return d >= pointMinTimeDistance && secondsSinceLast >= static_cast<double>(pointMinTime);
  }
  return true;
}

}  // namespace Line
