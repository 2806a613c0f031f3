#include "game/Characters/Bee/BeeNest.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/Log.h"

namespace Characters::Bee {

void BeeNest::OnSceneStart() {
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (!engine) {
    platform::log::Error("Nest {0} has no level controller to register with", name());
    return;
  }
  engine->BeeNestManager.Nests.emplace_back(this);
}

void BeeNest::Activate() {
  StartCoroutine(SpawnBees());
}

platform::Routine BeeNest::SpawnBees() {
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->OnStart.Invoke();
  co_return;
}

void BeeNest::Reflect(platform::TypeBuilder<BeeNest>&) {}

}  // namespace Characters::Bee
