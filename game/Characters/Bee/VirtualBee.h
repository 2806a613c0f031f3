#pragma once

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/pathfind/DestinationSetter.h"
#include "platform/pathfind/GridPath.h"
#include "platform/pathfind/PathAgent.h"

namespace Characters::Bee {

class Bee;

// The path-following companion of a PhysicalBee: it makes the bee's target the agent's
// destination, records whether the agent is in charge, and stops the agent on a win, or at once
// when the bee is set up after the level has ended. Its object also carries the path seeker, the
// path-following agent and the destination setter.
class VirtualBee : public platform::Component {
 public:
  // The bee on the same object.
  platform::Ref<Bee> bee;
  // The agent is in charge (told by the bee's AutoPilotEnabled).
  bool autoPilot = false;
  // The bee's picture object.
  platform::Ref<platform::Transform> beeImage;

  void OnSceneStart() override;

  // Hands a direction to the bee's MoveTowards.
  void MoveTowards(platform::Vector3 normalized);
  void StartMovingTowards(platform::Vector3 normalized);

  static void Reflect(platform::TypeBuilder<VirtualBee>& t);

 private:
  void OnWin();
  void OnPathComplete(const platform::GridPath& path);
  void SetBeeDefaultRotation();
  void MoveToAttackTarget();
  // Steers the bee's pushes by the agent's own movement step instead of letting it move.
  void GoToPath();

  platform::Ref<platform::PathAgent> agent_;
  platform::Ref<platform::DestinationSetter> destinationSetter_;
};

}  // namespace Characters::Bee
