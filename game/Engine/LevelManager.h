#pragma once

#include "game/AdAction.h"
#include "game/Data/LevelProgress.h"
#include "platform/core/Reflect.h"

namespace Engine {

// The level progression of one level scene: the player's level count and this scene's template
// number; records a won level, moves on to the next one, skips one for a rewarded ad, reloads.
class LevelManager : public platform::Component {
 public:
  // The current level scene's instance; null once it died.
  static platform::Ref<LevelManager> manager;
  // Build index of the scene that ToLevel loads; lives across scenes.
  static int scenebuildIndex;

  // The template number of this scene.
  int level = 0;
  // The level count.
  int actualLevel = 0;
  int MinLevel = 1;
  int MaxLevel = 100;
  Data::LevelProgress progress;
  int isNextLevelLoaded = 0;

  void SaveAndPrepare(bool isSkipLevel, AdAction onComplete);
  void NextLevel(bool isNextLevel, bool isRewarded);
  void SkipLevel();
  void SuccessFullSkipped(bool isSkip);
  void LoadLevel(int level, bool isNextLevel, bool isSkip, AdAction doesntHave);
  void ToLevel();
  void ReloadLevel();
  int GetRandomLevel();

  static void Reflect(platform::TypeBuilder<LevelManager>& t);

 private:
  bool prepared = false;
};

}  // namespace Engine
