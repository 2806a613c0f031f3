/*
 * Holds a stroke twice, as the list points and as the positions of a line renderer, with
 * pointsCount as their common length. Drawing goes through the Vector2 form of AddPoint, which
 * filters by distance and time; the Vector3 form adds without a filter and also updates the
 * polygon collider. Both append through AppendRendered, and SetPath replaces the whole stroke.
 * Some queries read the list and others the renderer, so a change to one must be matched in the
 * other.
 */
#include "game/Line/Line.h"

#include <limits>

#include "game/Engine/GameEngine.h"
#include "game/Line/SpacingRule.h"
#include "game/LineRendererSmoother.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceClock.h"

namespace Line {

using platform::Vector2;
using platform::Vector3;

void Line::Reflect(platform::TypeBuilder<Line>& t) {
  t.Field("_lineRenderer", &Line::_lineRenderer);
  t.Field("_polygonCollider2D", &Line::_polygonCollider2D);
  t.Field("rigidbody2D", &Line::rigidbody2D);
  t.Field("points", &Line::points);
  t.Field("polygonPoints", &Line::polygonPoints);
  t.Field("leftPolygonPoints", &Line::leftPolygonPoints);
  t.Field("rightPolygonPoints", &Line::rightPolygonPoints);
  t.Field("pointsCount", &Line::pointsCount);
}

double Line::DeviceSeconds() {
  // Monotonic, so that a wall-clock change while drawing neither stalls nor floods the stroke.
  return platform::DeviceClock::Seconds();
}

void Line::OnCreate() {
  const int count = static_cast<int>(points.size());
  // Without a renderer the count is compared with itself, so only pointsCount can disagree.
  const int rendered = _lineRenderer ? _lineRenderer->positionCount() : count;
  // Loaded data may contradict itself: 5 points with a count of 5 but 3 rendered positions falls
  // through, and the list wins.
  if (pointsCount == count && rendered == count) return;
  platform::log::Error(
      "Line {0}: {1} points, a point count of {2} and {3} rendered positions; "
      "showing the points",
      gameObject().name(), count, pointsCount, rendered);
  // The copy keeps the argument apart from points, which SetPath overwrites.
  SetPath(std::vector<Vector2>(points));
}

void Line::OnSceneStart() {
  // Time for the first filtered point is measured from here.
  lastTime = clock_();
}

void Line::AddPoint(Vector2 newPoint, const std::function<void()>& onAdd) {
  const double now = clock_();
  // Before OnSceneStart there is no earlier time, so the elapsed time counts as infinite.
  const double elapsed = lastTime ? now - *lastTime : std::numeric_limits<double>::infinity();
  // GetLastPoint gives (0, 0) for an empty line, so the count is passed along to tell that from a
  // real point at the origin.
  if (!SpacingRule::Accepts(pointsCount, GetLastPoint(), newPoint, _pointMinDistance, _pointMinTime,
                            _pointMinTimeDistance, elapsed)) {
    return;
  }
  points.push_back(newPoint);
  AppendRendered(Vector3(newPoint.x, newPoint.y, 0));
  // Set only for accepted points, so the elapsed time keeps growing while points are refused.
  lastTime = now;
  if (onAdd) onAdd();
}

void Line::AddPoint(Vector3 point) {
  points.push_back(point.xy());
  AppendRendered(point);
  // AppendRendered has already updated pointsCount, so the second point is the first to set the
  // collider's path. The whole list is handed over each time.
  if (pointsCount >= 2 && _polygonCollider2D) _polygonCollider2D->SetPath(0, points);
}

void Line::AppendRendered(Vector3 position) {
  // Derived from the list, so the point must be pushed before this call; it is kept up to date
  // even without a renderer.
  pointsCount = static_cast<int>(points.size());
  if (!_lineRenderer) return;
  // The renderer has to grow first, or the last index would not exist yet.
  _lineRenderer->SetPositionCount(pointsCount);
  _lineRenderer->SetPosition(pointsCount - 1, position);
}

void Line::SetPoint(Vector3 point, int index) {
  if (!_lineRenderer || index < 0 || index >= _lineRenderer->positionCount()) {
    platform::log::Error("Line {0}: no point {1} to move", gameObject().name(), index);
    return;
  }
  // Only the drawn position moves. GetPoint still returns the old place from the list, while
  // GetLastPoint reads the renderer and sees the new one.
  _lineRenderer->SetPosition(index, point);
}

void Line::SetPoint(Vector2 point, int index) {
  SetPoint(Vector3(point.x, point.y, 0), index);
}

void Line::SetPath(const std::vector<Vector2>& pointt) {
  points = pointt;
  pointsCount = static_cast<int>(points.size());
  if (!_lineRenderer) return;
  _lineRenderer->SetPositionCount(pointsCount);
  for (int i = 0; i < pointsCount; ++i) {
    _lineRenderer->SetPosition(i, Vector3(points[i].x, points[i].y, 0));
  }
}

Vector2 Line::GetPoint(int index) const {
  if (points.empty()) return {};
  // An index out of range gives the first point, not an error.
  if (index < 0 || index >= pointsCount) return points[0];
  return points[index];
}

Vector2 Line::GetLastPoint() const {
  if (pointsCount < 1 || !_lineRenderer) return {};
  return _lineRenderer->GetPosition(pointsCount - 1).xy();
}

Vector2 Line::GetPreLastPoint() const {
  // An empty line gives (100, 100) here but (0, 0) from GetLastPoint, so the two differ; with a
  // single point both return that point.
  if (pointsCount < 1 || !_lineRenderer) return {100, 100};
  if (pointsCount == 1) return _lineRenderer->GetPosition(0).xy();
  return _lineRenderer->GetPosition(pointsCount - 2).xy();
}

Vector2 Line::GetDistantPoint(float distance) const {
  // Looks at single segments from the end backwards, not at the distance from the last point. With
  // x at 0, 5, 6 and 7 and a distance of 2, the segments 6-7 and 5-6 are too short and 0-5
  // qualifies, so the point at 0 is returned.
  for (int i = static_cast<int>(points.size()) - 1; i >= 1; --i) {
    if (Vector2::Distance(points[i], points[i - 1]) > distance) return points[i - 1];
  }
  return GetLastPoint();
}

void Line::SetLineWidth(float width) {
  if (_lineRenderer) {
    _lineRenderer->startWidth = width;
    _lineRenderer->endWidth = width;
  }
}

void Line::SetLineColor(const platform::Gradient& lineColor) {
  if (_lineRenderer) _lineRenderer->colorGradient = lineColor;
}

void Line::SetPointMinDistance(float distance) {
  _pointMinDistance = distance;
}

void Line::SetPointMinTime(float time, float distance) {
  _pointMinTime = time;
  _pointMinTimeDistance = distance;
}

void Line::UsePhysics(bool use) {
  if (rigidbody2D) rigidbody2D->SetKinematic(!use);
}

void Line::EnableSmoother() {
  LineRendererSmoother* smoother = gameObject().GetComponent<LineRendererSmoother>();
  if (!smoother || !_lineRenderer) {
    platform::log::Error("Line {0} has no smoother or no line renderer", gameObject().name());
    return;
  }
  // The smoother needs the positions as drawn now, so they are handed over before SmoothPath runs.
  smoother->InitialState = _lineRenderer->GetPositions();
  smoother->SmoothPath();
}

bool Line::IsColliding() const {
  // With no outline there is nothing to touch, so the engine's colliders are not searched.
  if (!_polygonCollider2D || _polygonCollider2D->GetPath(0).empty()) return false;
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (!engine) return false;
  for (const auto& c : engine->Colliders) {
    // Entries in the list can be null, and the first touch ends the search.
    if (c && c->IsTouching(*_polygonCollider2D)) return true;
  }
  return false;
}

}  // namespace Line
