#pragma once

#include "game/Characters/Bee/GravitalBee.h"
#include "platform/core/Reflect.h"
#include "platform/pathfind/PathAgent.h"

namespace Characters::Bee {

// A force-driven bee that a path-following agent flies toward its target while it attacks
// (through its VirtualBee). A bounce switches the agent off; the re-attack after the pause
// switches it on again with a new path search. Its object also carries a VirtualBee and the
// path-following agent.
class PhysicalBee : public GravitalBee {
 public:
  void OnPhysicsStep() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  static void Reflect(platform::TypeBuilder<PhysicalBee>& t);

 protected:
  // Takes the agent and installs the bounce and re-attack handlers.
  void OnInit() override;

 private:
  // The bee's nextPosition reflected about the first contact's normal, normalised.
  platform::Vector2 GetNextPosition(const platform::Collision& collision) const;
  void OnCollidedWall();
  void StartingAttacking();

  platform::Ref<platform::PathAgent> agent_;
};

}  // namespace Characters::Bee
