/*
 * Steers an object along a planned path, one step per frame. OnFrame first decides whether to
 * search again, then MovementUpdate computes a velocity, position and rotation, and
 * FinalizeMovement applies them to the body or the transform. The steps share the path, the
 * current waypoint index and the velocity, so a caller who drives the movement by hand should call
 * the two movement methods in that order.
 */
#include "platform/pathfind/PathAgent.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/pathfind/PathSeeker.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// From (0, 0) to (3, 4) with maxStep 1, the length is 5 and the result (0.6, 0.8). The test for
// zero length also prevents a division by zero when maxStep is negative.
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
  const Vector2 d = to - from;
  const float len = d.Magnitude();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

// Turns the shorter way round. From 350 to 10 the difference -340 becomes 20, so a maxStep of 5
// gives 355. The result is not wrapped: a maxStep of 30 gives 370.
float TurnTowards(float from, float to, float maxStep) {
  float delta = std::fmod(to - from, 360.f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  if (std::fabs(delta) <= maxStep) return from + delta;
  return from + (delta > 0 ? maxStep : -maxStep);
}

}  // namespace

// Only records the target; the current path stays in use until the next search.
void PathAgent::SetDestination(Vector2 destination) {
  destination_ = destination;
  hasDestination_ = true;
}

void PathAgent::SearchPath() {
  if (!hasDestination_) return;
  PathSeeker* seeker = gameObject().GetComponent<PathSeeker>();
  // Leaving here keeps searchedSinceEnable_ unset, so OnFrame tries again next frame.
  if (!seeker) return;
  const Vector3 p = transform().position();
  path_ = seeker->StartPath({p.x, p.y}, destination_);
  waypoint_ = 0;
  reachedEnd_ = false;
  searchedSinceEnable_ = true;
  lastSearch_ = Time::time();
}

bool PathAgent::PathIsStale() const {
  PathFinder* finder = PathFinder::active.Get();
  const GridGraph* graph = finder ? finder->gridGraph() : nullptr;
  return graph && graph->version() != path_.graphVersion;
}

void PathAgent::MovementUpdate(float dt, Vector3& nextPosition, Quaternion& nextRotation) {
  const Vector3 here = transform().position();
  const Vector2 pos{here.x, here.y};
  const Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  // A dynamic body's own velocity is the starting point, so what contacts did to it carries into
  // this step; otherwise the last computed velocity is used.
  const Vector2 current =
      body && body->bodyType() == BodyType::Dynamic && body->isActiveAndEnabled() ? body->velocity()
                                                                                  : velocity_;
  Vector2 wanted;
  if (!isStopped && path_.found && !path_.points.empty()) {
    const std::size_t last = path_.points.size() - 1;
    // Several close waypoints can be passed in one step, but the index stops at the last one,
    // which the end test below needs.
    while (waypoint_ < last &&
           Vector2::Distance(pos, path_.points[waypoint_]) < pickNextWaypointDistance) {
      ++waypoint_;
    }
    const Vector2 toTarget = path_.points[waypoint_] - pos;
    const float distance = toTarget.Magnitude();
    float factor = 1;
    if (waypoint_ == last) {
      // Decided anew on each step toward the last waypoint, so an agent pushed away from the end
      // sets off again.
      reachedEnd_ = distance <= endReachedDistance;
      // At distance 0.25 with slowdownDistance 0.5 the factor is 0.5, half of maxSpeed.
      if (slowdownDistance > 0 && distance < slowdownDistance) factor = distance / slowdownDistance;
    }
    if (!reachedEnd_ && distance > 0) wanted = toTarget * (maxSpeed * factor / distance);
  }
  velocity_ = maxAcceleration > 0 ? MoveTowards(current, wanted, maxAcceleration * dt) : wanted;
  nextPosition = {pos.x + velocity_.x * dt, pos.y + velocity_.y * dt, here.z};
  float angle = transform().rotation();
  // Below a speed of about 0.0001 the direction means little, so the object keeps its angle.
  if (enableRotation && velocity_.SqrMagnitude() > 1e-8f) {
    const float heading = std::atan2(velocity_.y, velocity_.x) * math::kRadToDeg;
    // With heading 90 and forwardAngle 180 the target is -90, which points the object's negative x
    // axis upward.
    angle = TurnTowards(angle, heading - forwardAngle, rotationSpeed * dt);
  }
  nextRotation = Quaternion::FromZDegrees(angle);
}

void PathAgent::FinalizeMovement(Vector3 nextPosition, Quaternion nextRotation) {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (body && body->isActiveAndEnabled() && body->bodyType() == BodyType::Dynamic) {
    // A dynamic body takes the velocity stored by MovementUpdate; a changed nextPosition has no
    // effect on it.
    body->SetVelocity(velocity_);
  } else if (body && body->isActiveAndEnabled() && body->bodyType() == BodyType::Kinematic) {
    body->MovePosition({nextPosition.x, nextPosition.y});
  } else {
    transform().SetPosition(nextPosition);
  }
  if (enableRotation) transform().SetRotation(nextRotation);
}

// Makes the next searching frame plan at once instead of waiting for repathRate; the old path is
// kept until then.
void PathAgent::OnEnable() {
  searchedSinceEnable_ = false;
}

void PathAgent::OnFrame() {
  if (canSearch && hasDestination_) {
    const bool due = repathRate > 0 && Time::time() - lastSearch_ >= repathRate;
    if (!searchedSinceEnable_ || due || PathIsStale()) SearchPath();
  }
  if (!canMove) return;
  Vector3 next;
  Quaternion rotation;
  MovementUpdate(Time::deltaTime(), next, rotation);
  FinalizeMovement(next, rotation);
}

void PathAgent::Reflect(TypeBuilder<PathAgent>& t) {
  // Only the tuning fields are listed; destination, path and velocity are run-time state.
  t.Field("maxSpeed", &PathAgent::maxSpeed);
  t.Field("maxAcceleration", &PathAgent::maxAcceleration);
  t.Field("rotationSpeed", &PathAgent::rotationSpeed);
  t.Field("forwardAngle", &PathAgent::forwardAngle);
  t.Field("pickNextWaypointDistance", &PathAgent::pickNextWaypointDistance);
  t.Field("endReachedDistance", &PathAgent::endReachedDistance);
  t.Field("slowdownDistance", &PathAgent::slowdownDistance);
  t.Field("repathRate", &PathAgent::repathRate);
  t.Field("canSearch", &PathAgent::canSearch);
  t.Field("canMove", &PathAgent::canMove);
  t.Field("enableRotation", &PathAgent::enableRotation);
  t.Field("isStopped", &PathAgent::isStopped);
}

}  // namespace platform
