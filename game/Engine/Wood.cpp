/*
 * Fetches the plank's body at scene start and adds the plank to its controller's list.
 */
#include "game/Engine/Wood.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Engine {

void Wood::OnSceneStart() {
  _rigidbody2D = gameObject().GetComponent<platform::Rigidbody>();
  if (!gameEngine) gameEngine = GameEngine::Engine;
  if (!gameEngine) {
    platform::log::Error("Plank {0} has no level controller to register with", name());
    return;
  }
  // Comes after the body lookup, so `_rigidbody2D` is already filled in for a listed plank.
  gameEngine->woods.emplace_back(this);
}

void Wood::Reflect(platform::TypeBuilder<Wood>& t) {
  t.Field("gameEngine", &Wood::gameEngine);
}

}  // namespace Engine
