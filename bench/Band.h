#pragma once

#include <vector>

#include "platform/core/Math.h"

// The closed outline of a band of `halfWidth` on each side of a polyline, as a drawn stroke's
// outline is: the left side forward, then the right side back.
inline std::vector<platform::Vector2> Band(const std::vector<platform::Vector2>& centre,
                                           float halfWidth) {
  std::vector<platform::Vector2> left;
  std::vector<platform::Vector2> right;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const platform::Vector2 a = centre[i == 0 ? 0 : i - 1];
    const platform::Vector2 b = centre[i + 1 < centre.size() ? i + 1 : i];
    const platform::Vector2 d = (b - a).Normalized();
    const platform::Vector2 n{-d.y, d.x};
    left.push_back(centre[i] + n * halfWidth);
    right.push_back(centre[i] - n * halfWidth);
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}
