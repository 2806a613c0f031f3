/*
 * Adapts the force-driven bee to share its flight with a path agent. OnInit installs two handlers:
 * the bounce handler switches the agent off, and the attack handler switches it on again and ends
 * the forced pushing. Once the level has ended, both leave the agent as it is.
 */
#include "game/Characters/Bee/PhysicalBee.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace Characters::Bee {

namespace {

// Without a level controller the level counts as still running.
bool LevelEnded() {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine.Get();
  return engine && engine->end;
}

}  // namespace

void PhysicalBee::OnPhysicsStep() {
  if (!AddGravity()) return;
  rigidbody2D->AddForce(nextPosition * speed * platform::Time::deltaTime(),
                        platform::ForceMode::Impulse);
}

void PhysicalBee::OnCollisionEnter(const platform::Collision& collision) {
  OnCollision(collision, [this](const platform::Collision& c) { return GetNextPosition(c); });
}

platform::Vector2 PhysicalBee::GetNextPosition(const platform::Collision& collision) const {
  if (collision.contacts.empty()) return {};
  const platform::Vector2 n = collision.contacts.front().normal;
  // Mirrors the push direction: (1, -1) against the normal (0, 1) gives (1, 1), about (0.71, 0.71)
  // once normalised.
  const platform::Vector2 r = nextPosition - n * (2 * platform::Vector2::Dot(nextPosition, n));
  const float len = r.Magnitude();
  return len > 1e-5f ? r / len : platform::Vector2{};
}

void PhysicalBee::OnInit() {
  agent_ = gameObject().GetComponent<platform::PathAgent>();
  OnCollideWall = [this] { OnCollidedWall(); };
  OnStartAttacking = [this] { StartingAttacking(); };
  // Makes the bee push from the start; StartingAttacking clears it, after which useNext and
  // reversed decide.
  forceUpdate = true;
}

void PhysicalBee::OnCollidedWall() {
  if (LevelEnded()) return;
  if (platform::PathAgent* agent = agent_.Get()) agent->SetEnabled(false);
}

void PhysicalBee::StartingAttacking() {
  if (LevelEnded()) return;
  if (platform::PathAgent* agent = agent_.Get()) {
    agent->SetEnabled(true);
    // The bee has moved since the bounce, so it needs a path from where it is now.
    agent->SearchPath();
  }
  forceUpdate = false;
}

void PhysicalBee::Reflect(platform::TypeBuilder<PhysicalBee>& t) {
  t.Inherit<GravitalBee>();
}

}  // namespace Characters::Bee
