#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/pathfind/GridPath.h"

namespace platform {

// Follows a path to its destination with a top speed, an acceleration and a turning speed. The
// path comes from the PathSeeker on the same object.
//
// Every frame while enabled: with `canSearch`, a new path is searched when there is a
// destination and none has been searched since the agent was enabled, when the graph has been
// scanned since the path was planned, or every `repathRate` seconds of game time; with
// `canMove`, the agent takes one movement step of the frame's time and applies it: a dynamic
// body on the object gets the agent's velocity (so contacts still hold it back), a kinematic one
// is moved, and an object without a body is placed. With `enableRotation`, the object turns so
// that its forward axis (`forwardAngle`) points along its velocity.
class PathAgent : public Component {
 public:
  float maxSpeed = 1;
  // Units per second squared; 0 or less reaches the wanted velocity at once.
  float maxAcceleration = 10;
  // Degrees per second.
  float rotationSpeed = 360;
  // The direction, in degrees in the object's own frame, of the axis that should point along the
  // motion: 0 for its x axis, 180 for its negative x axis.
  float forwardAngle = 0;
  // A waypoint nearer than this counts as passed and the next one is aimed at.
  float pickNextWaypointDistance = 0.5f;
  // The end of the path counts as reached within this distance.
  float endReachedDistance = 0.2f;
  // Within this distance of the end the agent slows down in proportion; 0 or less: never.
  float slowdownDistance = 0.5f;
  // Seconds between automatic searches; 0 or less: only when the path is missing or stale.
  float repathRate = 0.5f;
  bool canSearch = true;
  // The movement switch: off, the agent plans but moves nothing by itself.
  bool canMove = true;
  // The rotation switch.
  bool enableRotation = true;
  // Brakes to a stand (keeping path and destination) while set.
  bool isStopped = false;

  void SetDestination(Vector2 destination);
  Vector2 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // Plans a path from where the object is to the destination now; nothing without a destination
  // or a PathSeeker on the object.
  void SearchPath();
  const GridPath& path() const { return path_; }
  bool reachedEndOfPath() const { return reachedEnd_; }
  Vector2 velocity() const { return velocity_; }

  // The manual movement step: where the object would be and how it would be turned after `dt`
  // seconds, from its current position and velocity. The agent's velocity and its progress
  // along the path advance; the object itself is left as it is.
  void MovementUpdate(float dt, Vector3& nextPosition, Quaternion& nextRotation);
  // Applies a movement step as the agent's own frame does.
  void FinalizeMovement(Vector3 nextPosition, Quaternion nextRotation);

  void OnEnable() override;
  void OnFrame() override;

  static void Reflect(TypeBuilder<PathAgent>& t);

 private:
  bool PathIsStale() const;

  Vector2 destination_;
  bool hasDestination_ = false;
  GridPath path_;
  std::size_t waypoint_ = 0;
  bool reachedEnd_ = false;
  Vector2 velocity_;
  bool searchedSinceEnable_ = false;
  double lastSearch_ = 0;
};

}  // namespace platform
