#include "game/Engine/LevelManager.h"

namespace Engine {

platform::Ref<LevelManager> LevelManager::manager;
int LevelManager::scenebuildIndex = 0;

void LevelManager::SaveAndPrepare(bool /*isSkipLevel*/, AdAction onComplete) {
  prepared = true;
  onComplete.Run();
}

void LevelManager::NextLevel(bool /*isNextLevel*/, bool /*isRewarded*/) {}

void LevelManager::SkipLevel() {}

void LevelManager::SuccessFullSkipped(bool /*isSkip*/) {}

void LevelManager::LoadLevel(int /*level*/, bool /*isNextLevel*/, bool /*isSkip*/,
                             AdAction /*doesntHave*/) {}

void LevelManager::ToLevel() {}

void LevelManager::ReloadLevel() {}

int LevelManager::GetRandomLevel() {
  return MinLevel;
}

void LevelManager::Reflect(platform::TypeBuilder<LevelManager>& t) {
  t.Field("level", &LevelManager::level);
  t.Field("MinLevel", &LevelManager::MinLevel);
  t.Field("MaxLevel", &LevelManager::MaxLevel);
}

}  // namespace Engine
