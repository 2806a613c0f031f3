#pragma once

#include <functional>
#include <string>

#include "game/Characters/Bee/BeeAction.h"
#include "game/Characters/Capybara.h"
#include "game/PoolableObject.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
struct Collision;
}

namespace Characters::Bee {

class BeeNest;

// A bee: its tuning, its state, the capybara it is after and the steering steps that compute its
// next push. The kinds that fly in the levels derive from it; their own engine handlers replace
// the ones declared here, which serve a bare bee only. A bee belongs to its nest's pool: its
// deactivation returns it there.
//
// The set-up (InitBee) runs once per bee object, at its first activation; a copy handed out again
// is not set up again.
class Bee : public PoolableObject {
 public:
  // Each callback slot holds exactly one handler, a no-op by default; assigning replaces it.
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using TransformCallback = std::function<void(platform::Transform&)>;

  // Flight strength: scales every push; half of it drives the search flight.
  float speed = 0;
  // Turning speed toward the target, degrees per second.
  float angularSpeed = 0;
  // Base delay of the first attack, seconds.
  float delay = 0;
  // Seconds after a bounce before the bee attacks again.
  float delayToCome = 0;
  // Bounce off the line, walls and other bees while attacking; set by the nest on release.
  bool reflect = true;
  // The search flight goes left; set by the nest on release.
  bool toLeft = false;
  // While attacking, steer toward the target once facing it.
  bool move = false;
  // Cleared by every attack; read by the path step of the path-following companion.
  bool stopExternalMove = false;
  // While attacking, turn toward the target.
  bool rotate = true;
  // Searching and re-attacking switch the pushes on (useNext).
  bool allowAutoPilot = true;
  // The physics step pushes the body along nextPosition.
  bool useNext = false;
  // Direction, or step, of the next push.
  platform::Vector2 nextPosition;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  // The capybara is watching this bee.
  bool targeted = false;
  // Fly to targetPoint first.
  bool toPoint = false;
  platform::Vector3 targetPoint;
  // Run when the first attack begins.
  Callback AfterMovingFromStart = NoOp();
  // The drawn delay of the first attack.
  float attackDelay = 0;
  // Told true at every attack.
  BoolCallback AutoPilotEnabled = NoOpBool();
  // The nest that released the bee.
  platform::Ref<BeeNest> beeNest;
  // Upper and lower spread of the first attack delay around `delay`.
  float maxAdditionalDelay = 0.3f;
  float minAdditionalDelay = 0.1f;
  // Run with the target's transform when the target is set.
  TransformCallback OnTargetSet = NoOpTransform();
  // The bee's body, taken by the set-up.
  platform::Ref<platform::Rigidbody> rigidbody2D;

  // The target; null when there is none or its capybara no longer exists.
  Capybara* Target() const { return target.Get(); }
  // Stores the target, then tells OnTargetSet its transform.
  void SetTarget(Capybara* capybara);

  BeeAction currentAction() const { return currentAction_; }
  void SetCurrentAction(BeeAction action) { currentAction_ = action; }

  // Sets nextPosition to the x and y of `normalized`.
  void MoveTowards(platform::Vector3 normalized);
  // Takes the bee out of play: its capybara is told, it leaves the live-bee registry and its
  // object is deactivated, which returns it to its pool. The caller removes it from the level
  // controller's list of released bees.
  void RemoveBee();
  // The distance to the target in x and y only; 5 when there is no target.
  float Distance() const;

  // A bare bee that a nest released sets itself up and flies by its own steering: the search
  // flight and the attack steering every frame, and every physics step a move of its body by the
  // search step, or along the attack direction at `speed`; contacts follow the base collision rule.
  // A bare bee that no nest released stays still. The flying kinds replace all four handlers.
  void OnSceneStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  static void Reflect(platform::TypeBuilder<Bee>& t);

 protected:
  // The one-time set-up; the flying kinds call it when their scene starts.
  void InitBee();
  // Last step of the set-up, skipped when the level has already ended.
  virtual void OnInit() {}
  // Enters the attack; chooses the target on the first attack that finds a capybara.
  void Attack();
  // The re-attack routine started after a bounce: after `Delay` seconds the bee attacks again.
  platform::Routine StartAttacking(float Delay);
  // The search flight: along the bee's right axis (mirrored by toLeft) at half speed.
  void GoStraightForward();
  // The attack steering for bees without a path-following companion.
  void MoveTowardsTarget();
  void GoForward();
  void CheckPoint();
  // The win stop: the body halts and turns kinematic, its rotation frozen.
  void DisableBee();

  // The capybara that a contact touched: on the other collider's object or its nearest ancestor;
  // null when there is none.
  static Capybara* CapybaraOf(const platform::Collision& collision);

  // Half of speed (set by the flying kinds).
  float halfSpeed = 0;
  // The object carries a path-following companion.
  bool hasAutoPilot = false;
  // Text in the names of drawn lines.
  std::string lineName;
  // Run after every bounce.
  Callback OnCollideWall = NoOp();
  // Run when the bee attacks again after a bounce.
  Callback OnStartAttacking = NoOp();
  // The bee has bounced and not yet attacked again.
  bool reversed = false;

 private:
  static const Callback& NoOp();
  static const BoolCallback& NoOpBool();
  static const TransformCallback& NoOpTransform();

  platform::Routine StartAttackingFromStart(float Delay);
  void Rotate(float time);
  platform::Vector3 GetDifference() const;

  int cantDrawLayer = 0;
  bool foundTarget = false;
  // InitBee has run.
  bool initialised = false;
  platform::Ref<Capybara> target;
  BeeAction currentAction_ = BeeAction::Search;
};

}  // namespace Characters::Bee
