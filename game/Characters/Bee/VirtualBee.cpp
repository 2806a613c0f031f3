/*
 * Links a bee to the path agent on its object. At scene start it installs handlers on the bee that
 * pass the target to the destination setter and record who steers, then subscribes to the win. For
 * steering, it asks the agent for its next step and turns that into the bee's nextPosition and
 * this object's rotation, so the bee's own physics step does the moving.
 */
#include "game/Characters/Bee/VirtualBee.h"

#include <cmath>

#include "game/Characters/Bee/Bee.h"
#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Characters::Bee {

void VirtualBee::OnSceneStart() {
  agent_ = gameObject().GetComponent<platform::PathAgent>();
  destinationSetter_ = gameObject().GetComponent<platform::DestinationSetter>();
  Bee* b = bee.Get();
  if (!b) {
    platform::log::Error("VirtualBee on {0} has no bee", name());
    return;
  }
  // Both handlers are installed before the level controller is looked up, so they work without
  // one.
  b->OnTargetSet = [this](platform::Transform& target) {
    if (platform::DestinationSetter* setter = destinationSetter_.Get()) setter->target = &target;
  };
  b->AutoPilotEnabled = [this](bool enabled) { autoPilot = enabled; };
  Engine::GameEngine* engine = Engine::GameEngine::Engine.Get();
  if (!engine) return;
  // A bee released after the end is frozen by its set-up; its agent must not fly it on.
  if (engine->end) {
    // Runs the win handling directly instead of subscribing, since the level is already over.
    OnWin();
    return;
  }
  engine->OnWin.Add(*this, [this] { OnWin(); });
}

void VirtualBee::OnWin() {
  if (platform::PathAgent* agent = agent_.Get()) {
    agent->canMove = false;
    agent->enableRotation = false;
    agent->SetEnabled(false);
  }
  if (platform::DestinationSetter* setter = destinationSetter_.Get()) setter->SetEnabled(false);
  if (Bee* b = bee.Get()) b->rotate = false;
  SetEnabled(false);
}

void VirtualBee::OnPathComplete(const platform::GridPath&) {}

void VirtualBee::SetBeeDefaultRotation() {
  platform::Transform* image = beeImage.Get();
  Bee* b = bee.Get();
  if (!image || !b) return;
  image->SetRotation(0.f);
  platform::Ref<platform::Transform> ref = image;
  // Holds a handle rather than the pointer, so a picture that is gone by the time the bee calls
  // this is skipped.
  b->AfterMovingFromStart = [ref] {
    if (platform::Transform* t = ref.Get()) t->SetRotation(-90.f);
  };
}

void VirtualBee::MoveToAttackTarget() {
  const Bee* b = bee.Get();
  if (b && b->currentAction() == BeeAction::Attack) GoToPath();
}

void VirtualBee::GoToPath() {
  Bee* b = bee.Get();
  platform::PathAgent* agent = agent_.Get();
  if (!b || !agent || b->stopExternalMove || !autoPilot) return;
  platform::Vector3 next;
  platform::Quaternion rotation;
  // Asks for a step of twice the frame time, so the point aimed at lies further ahead.
  agent->MovementUpdate(platform::Time::deltaTime() * 2, next, rotation);
  const platform::Vector3 d = next - transform().position();
  const float len = d.Magnitude();
  const platform::Vector3 n = len > 1e-5f ? d / len : platform::Vector3{};
  // The z part is dropped after normalising, so a step with depth gives a push shorter than 1.
  b->nextPosition = {n.x, n.y};
  // Along the shorter way round, clamped at the agent's rotation.
  const float t = platform::math::Clamp01(static_cast<float>(platform::Time::time()) * 100);
  const float from = transform().rotation();
  float delta = std::fmod(rotation.ZDegrees() - from, 360.f);
  // From 350 to 10 degrees the difference is -340, which becomes a turn of +20.
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  transform().SetRotation(from + delta * t);
}

void VirtualBee::MoveTowards(platform::Vector3 normalized) {
  if (Bee* b = bee.Get()) b->MoveTowards(normalized);
}

void VirtualBee::StartMovingTowards(platform::Vector3) {}

void VirtualBee::Reflect(platform::TypeBuilder<VirtualBee>& t) {
  t.Field("bee", &VirtualBee::bee);
  t.Field("autoPilot", &VirtualBee::autoPilot);
  t.Field("beeImage", &VirtualBee::beeImage);
}

}  // namespace Characters::Bee
