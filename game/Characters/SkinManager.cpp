#include "game/Characters/SkinManager.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/Log.h"

namespace Characters {

void SkinManager::OnSceneStart() {
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (!engine) {
    platform::log::Error("Spawn point {0} has no level controller to register with", name());
    return;
  }
  // A spawn point that the scene already lists is not placed twice.
  for (const auto& listed : engine->skinManagers) {
    if (listed.Get() == this) return;
  }
  engine->skinManagers.emplace_back(this);
}

void SkinManager::Reflect(platform::TypeBuilder<SkinManager>& t) {
  t.Field("capybaras", &SkinManager::capybaras);
  t.Field("activeCapybara", &SkinManager::activeCapybara);
}

}  // namespace Characters
