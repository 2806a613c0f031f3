/*
 * Rounds a polyline by laying one cubic curve over each segment and writing the sampled points
 * back into the line renderer. SmoothPath checks its inputs, has smoothing place the control
 * points, then gathers the samples. The curves stay cached between calls and are sized from the
 * line's position count.
 */
#include "game/LineRendererSmoother.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// A vector too short to have a direction gives zero, so coincident points add nothing to a handle.
platform::Vector3 Unit(platform::Vector3 v) {
  const float length = v.Magnitude();
  return length > 0.00001f ? v / length : platform::Vector3{};
}

}  // namespace

void LineRendererSmoother::Reflect(platform::TypeBuilder<LineRendererSmoother>& t) {
  t.Field("Line", &LineRendererSmoother::Line);
  t.Field("InitialState", &LineRendererSmoother::InitialState);
  t.Field("SmoothingLength", &LineRendererSmoother::SmoothingLength);
  t.Field("SmoothingSections", &LineRendererSmoother::SmoothingSections);
  t.Method("SmoothPath", &LineRendererSmoother::SmoothPath);
  t.Method("Restore", &LineRendererSmoother::Restore);
}

void LineRendererSmoother::EnsureCurvesMatchLineRendererPositions() {
  const std::size_t wanted = static_cast<std::size_t>(std::max(Line->positionCount() - 1, 0));
  if (Curves && Curves->size() == wanted) return;
  Curves.emplace(wanted);
}

void LineRendererSmoother::smoothing() {
  EnsureCurvesMatchLineRendererPositions();
  std::vector<BezierCurve>& curves = *Curves;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int k = static_cast<int>(i);
    const platform::Vector3 p = Line->GetPosition(k);
    // The first point is its own predecessor, so its handle follows the first segment alone.
    const platform::Vector3 previous = Line->GetPosition(k == 0 ? 0 : k - 1);
    const platform::Vector3 next = Line->GetPosition(k + 1);
    // The two unit vectors are summed, not averaged: on a straight line with SmoothingLength 2 an
    // inner handle is 4 long, the first one 2.
    const platform::Vector3 h = (Unit(p - previous) + Unit(next - p)) * SmoothingLength;
    *curves[i].Points = {p, p + h, next - h, next};
  }
  // Turns the first curve's end handle opposite to the second curve's start handle, so they meet
  // without a kink. Reading curves[1] needs three positions, which SmoothPath ensures.
  const platform::Vector3 dn = Unit(curves[1].EndPosition() - curves[1].StartPosition());
  const platform::Vector3 dl = Unit(curves[0].EndPosition() - curves[0].StartPosition());
  (*curves[0].Points)[2] = curves[0].EndPosition() - (dn + dl) * SmoothingLength;
}

void LineRendererSmoother::SmoothPath() {
  if (!Line) {
    platform::log::Error("The smoother of {0} has no line", gameObject().name());
    return;
  }
  if (Line->positionCount() < 3) {
    platform::log::Error("A line of {0} positions cannot be smoothed; it is left as it is",
                         Line->positionCount());
    return;
  }
  if (SmoothingSections < 1) {
    platform::log::Error("SmoothingSections is {0}; a curve needs at least one sample",
                         SmoothingSections);
    return;
  }
  smoothing();
  const std::vector<BezierCurve>& curves = *Curves;
  std::vector<platform::Vector3> smooth;
  smooth.reserve(curves.size() * static_cast<std::size_t>(SmoothingSections));
  for (const BezierCurve& curve : curves) {
    for (const platform::Vector3& p : curve.GetSegments(SmoothingSections)) smooth.push_back(p);
  }
  Line->SetPositions(smooth);
  SmoothingLength = 0;
  SmoothingSections = 1;
}

// Puts back positions only: after a SmoothPath, SmoothingLength and SmoothingSections must be set
// again before the line can be rounded anew.
void LineRendererSmoother::Restore() {
  if (!Line) return;
  Line->SetPositions(InitialState);
  EnsureCurvesMatchLineRendererPositions();
}
