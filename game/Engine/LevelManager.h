#pragma once

#include "game/AdAction.h"
#include "game/Data/LevelProgress.h"
#include "platform/core/Reflect.h"

namespace Engine {

// The level progression of one level scene: the player's level count and this scene's template
// number; records a won level, moves on to the next one, skips one for a rewarded ad, reloads.
//
// Up to level count 100 each template is the previous one plus 1; after it the template is drawn
// at random from [MinLevel, MaxLevel). A scene holds at most one move to the next level: once
// NextLevel has begun, further moves, skips and records of this scene do nothing, so a double tap
// or a late reward cannot count a level twice.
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

  // Records the won (or skipped) level count: raises "passedLevels", keeps the best stars of the
  // ink meter (3 for a first skip) and stores the record; then runs `onComplete`.
  void SaveAndPrepare(bool isSkipLevel, AdAction onComplete);
  // Counts on, chooses the next template, stores the progress and loads the next level behind an
  // interstitial (and a second one unless `isRewarded`).
  void NextLevel(bool isNextLevel, bool isRewarded);
  // Asks for a rewarded ad; the reward skips the level.
  void SkipLevel();
  void SuccessFullSkipped(bool isSkip);
  // Loads the scene of a template number. Without a scene the template `doesntHave` runs; without
  // that too, template 2 is tried once, and then the menu.
  void LoadLevel(int level, bool isNextLevel, bool isSkip, AdAction doesntHave);
  void ToLevel();
  void ReloadLevel();
  int GetRandomLevel();

  void OnCreate() override;
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<LevelManager>& t);

 private:
  void LoadTemplate(int level, bool isNextLevel, bool isSkip, AdAction doesntHave, bool isFallback);
  void ToMenu();
  void ShowInterstitial(AdAction onComplete, AdAction onFail, bool isNextLevel);
  // The ink meter's rating so far.
  int CurrentStar() const;

  bool prepared = false;
  bool movedOn_ = false;
};

}  // namespace Engine
