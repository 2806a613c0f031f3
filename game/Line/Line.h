#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"

namespace Line {

// The player's stroke (and the danger line): its points in order, mirrored into the object's
// line renderer, with the spacing rule that decides which finger positions become points.
// Invariant: pointsCount == points.size() == the renderer's position count, after every
// operation that changes the points.
class Line : public platform::Component {
 public:
  // Seconds on a monotonic clock; replaceable so that tests control the spacing in time.
  using Clock = std::function<double()>;

  platform::Ref<platform::LineRenderer> _lineRenderer;
  platform::Ref<platform::PolygonCollider> _polygonCollider2D;
  // Kinematic while drawing, dynamic once the line is kept.
  platform::Ref<platform::Rigidbody> rigidbody2D;
  std::vector<platform::Vector2> points;
  // Scene data of the line's template, which leaves them empty; no operation of the drawing
  // reads or writes them.
  std::vector<platform::Vector2> polygonPoints;
  std::vector<platform::Vector2> leftPolygonPoints;
  std::vector<platform::Vector2> rightPolygonPoints;
  int pointsCount = 0;

  static void Reflect(platform::TypeBuilder<Line>& t);

  // Scene data that breaks the invariant (a point count or rendered positions that differ from
  // `points`) is reported and the renderer made to show `points`, so that no read goes past the
  // end of either list.
  void OnCreate() override;
  void OnSceneStart() override;

  // Appends `newPoint` when the spacing rule accepts it, then runs `onAdd`; nothing otherwise.
  void AddPoint(platform::Vector2 newPoint, const std::function<void()>& onAdd);
  // Appends unconditionally with the given depth; from the second point on the collider's first
  // path is all the points.
  void AddPoint(platform::Vector3 point);
  // Moves rendered point `index` (the points list is unchanged). An index the renderer does not
  // have is refused with an error line.
  void SetPoint(platform::Vector3 point, int index);
  void SetPoint(platform::Vector2 point, int index);
  // Replaces all points.
  void SetPath(const std::vector<platform::Vector2>& pointt);

  // An index at or beyond the point count gives the first point ((0, 0) on an empty line).
  platform::Vector2 GetPoint(int index) const;
  // (0, 0) on an empty line.
  platform::Vector2 GetLastPoint() const;
  platform::Vector2 GetPreLastPoint() const;
  // Walking back from the end, the start of the first segment longer than `distance`; the last
  // point when none is.
  platform::Vector2 GetDistantPoint(float distance) const;

  void SetLineWidth(float width);
  void SetLineColor(const platform::Gradient& lineColor);
  void SetPointMinDistance(float distance);
  void SetPointMinTime(float time, float distance);
  // The body is kinematic exactly when `use` is false.
  void UsePhysics(bool use);
  // Whether the line's collider has points and touched, at the last physics step, one of the
  // level controller's listed colliders.
  bool IsColliding() const;
  // Smooths the rendered line with the LineRendererSmoother on this object (its InitialState
  // becomes the positions as they are now); nothing, with an error line, when there is none.
  void EnableSmoother();

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  static double DeviceSeconds();

 private:
  void AppendRendered(platform::Vector3 position);

  float _pointMinDistance = 0.1f;
  float _pointMinTime = 0.1f;
  float _pointMinTimeDistance = 0.1f;
  // When the last 2-D point was taken; none until the scene start sets it.
  std::optional<double> lastTime;
  Clock clock_ = &Line::DeviceSeconds;
};

}  // namespace Line
