#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

// A cubic Bezier curve of four control points P0..P3.
class BezierCurve {
 public:
  // Four zero control points.
  BezierCurve();
  // Keeps this very array (no copy).
  explicit BezierCurve(std::shared_ptr<std::vector<platform::Vector3>> points);

  std::shared_ptr<std::vector<platform::Vector3>> Points;

  platform::Vector3 StartPosition() const { return (*Points)[0]; }
  platform::Vector3 EndPosition() const { return (*Points)[3]; }

  // The point at `Time`, clamped to [0, 1].
  platform::Vector3 GetSegment(float Time) const;
  // `Subdivisions` samples at i / Subdivisions for i = 0 .. Subdivisions - 1: the start is the
  // first sample, the end is never sampled. Subdivisions must not be negative.
  std::vector<platform::Vector3> GetSegments(int Subdivisions) const;
};
