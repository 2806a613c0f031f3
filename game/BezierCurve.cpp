/*
 * Evaluates a cubic Bezier curve by blending its four control points, with GetSegments calling
 * GetSegment at evenly spaced times.
 */
#include "game/BezierCurve.h"

#include <cassert>

BezierCurve::BezierCurve()
    : Points(std::make_shared<std::vector<platform::Vector3>>(4, platform::Vector3{})) {}

BezierCurve::BezierCurve(std::shared_ptr<std::vector<platform::Vector3>> points)
    : Points(std::move(points)) {}

platform::Vector3 BezierCurve::GetSegment(float Time) const {
  const float t = Time < 0 ? 0.f : (Time > 1 ? 1.f : Time);
  const float u = 1 - t;
  const std::vector<platform::Vector3>& p = *Points;
  // The four weights always add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const float a = u * u * u;
  const float b = 3 * u * u * t;
  const float c = 3 * u * t * t;
  const float d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
          a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y,
          a * p[0].z + b * p[1].z + c * p[2].z + d * p[3].z};
}

std::vector<platform::Vector3> BezierCurve::GetSegments(int Subdivisions) const {
  assert(Subdivisions >= 0);
  std::vector<platform::Vector3> out;
  // With assertions compiled out, a negative count would turn into a huge size here, so it is
  // raised to 0.
  out.reserve(static_cast<std::size_t>(std::max(Subdivisions, 0)));
  for (int i = 0; i < Subdivisions; ++i) {
    out.push_back(GetSegment(static_cast<float>(i) / static_cast<float>(Subdivisions)));
  }
  return out;
}
