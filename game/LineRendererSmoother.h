#pragma once

#include <optional>
#include <vector>

#include "game/BezierCurve.h"
#include "platform/core/Reflect.h"
#include "platform/render/LineRenderer.h"

// Replaces the corner points of a line renderer by a chain of cubic Bezier curves, one per
// segment, each sampled at SmoothingSections points. Restore puts InitialState back.
class LineRendererSmoother : public platform::Component {
 public:
  platform::Ref<platform::LineRenderer> Line;
  std::vector<platform::Vector3> InitialState{platform::Vector3{}};
  float SmoothingLength = 2.0f;
  int SmoothingSections = 10;
  // One curve per segment of Line; made on first use, remade when the position count changes.
  std::optional<std::vector<BezierCurve>> Curves;

  // Smooths Line in place and then sets SmoothingLength to 0 and SmoothingSections to 1. A line
  // of fewer than three positions (the first curve's handles look ahead to a second), or
  // SmoothingSections below 1, is left as it is, with an error line.
  void SmoothPath();
  void Restore();
  // Has no effect.
  void Smooth() {}

  static void Reflect(platform::TypeBuilder<LineRendererSmoother>& t);

 private:
  void EnsureCurvesMatchLineRendererPositions();
  void smoothing();
};
