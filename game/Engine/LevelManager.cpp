#include "game/Engine/LevelManager.h"

#include <fmt/format.h>

#include <utility>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/UIManager.h"
#include "game/GoogleAdMobManager.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenSystem.h"

namespace Engine {

platform::Ref<LevelManager> LevelManager::manager;
int LevelManager::scenebuildIndex = 0;

namespace {

// Up to this level count the templates follow each other; after it they are drawn at random.
constexpr int kLastOrderedLevel = 100;
// The template tried when a template has no scene and no fallback of its own.
constexpr int kFallbackLevel = 2;
constexpr const char* kMenuScene = "Scenes/menu";

std::string LevelScene(int level) {
  return fmt::format("Scenes/Level {0}", level);
}

// Stops every running tween without completing it, so that nothing of the old scene moves on.
void StopTweens() {
  if (platform::TweenSystem::HasCurrent()) platform::TweenSystem::Current().KillAll(false);
}

// The in-level interface's ad-error panel, or no action when the scene has no interface.
AdAction AdErrorPanel() {
  UIManager* ui = UIManager::manager.Get();
  if (!ui) return {};
  return AdAction(*ui, [ui] { ui->OpenAdErrorPanel(); });
}

}  // namespace

void LevelManager::OnCreate() {
  manager = this;
  actualLevel = DataSaver::Load(DataKeys::kLevel, DataKeys::kLevelDefault);
  progress = DataSaver::Load(DataKeys::kStars);
}

void LevelManager::OnSceneStart() {
  if (GameEngine* engine = GameEngine::Engine.Get()) {
    engine->LevelManager = this;
  } else {
    platform::log::Error("The level progression has no level controller");
  }
}

int LevelManager::CurrentStar() const {
  const GameEngine* engine = GameEngine::Engine.Get();
  const Line::LineDrawer* drawer = engine ? engine->drawer.Get() : nullptr;
  const InkBar* ink = drawer ? drawer->inkBar.Get() : nullptr;
  if (ink) return ink->currentStar;
  // Broken scene data: the lowest rating, so that it never awards more than was earned.
  platform::log::Error("The level has no ink meter; level {0} is rated 1 star", actualLevel);
  return 1;
}

void LevelManager::SaveAndPrepare(bool isSkipLevel, AdAction onComplete) {
  // After NextLevel the count names the next level, which has not been played.
  if (movedOn_) return;
  const int passed = DataSaver::Load(DataKeys::kPassedLevels, DataKeys::kPassedLevelsDefault);
  if (passed < actualLevel) DataSaver::Save(DataKeys::kPassedLevels, actualLevel);
  const int star = CurrentStar();
  if (Data::LevelInfo* info = progress.stars.TryGetValue(actualLevel)) {
    if (info->stars < star) info->stars = star;
  } else {
    progress.stars.Add(actualLevel, Data::LevelInfo{isSkipLevel ? 3 : star, level});
  }
  // Stored now as well as in NextLevel: a win followed by the menu, a restart or the end of the
  // app keeps its stars beside the raised "passedLevels".
  DataSaver::Save(DataKeys::kStars, progress);
  prepared = true;
  onComplete.Run();
}

void LevelManager::NextLevel(bool isNextLevel, bool isRewarded) {
  if (movedOn_) return;
  movedOn_ = true;
  level += 1;
  actualLevel += 1;
  if (actualLevel > kLastOrderedLevel) level = GetRandomLevel();
  DataSaver::Save(DataKeys::kLevel, actualLevel);
  DataSaver::Save(DataKeys::kStars, progress);
  StopTweens();
  DataSaver::Save(DataKeys::kLevelToPlay, level);
  isNextLevelLoaded = 1;
  DataSaver::Save(DataKeys::kNextLevel, 1);
  AdAction load(*this, [this, isNextLevel, isRewarded] {
    AdAction randomLevel(*this, [this, isNextLevel, isRewarded] {
      const int t = GetRandomLevel();
      DataSaver::Save(DataKeys::kLevelToPlay, t);
      LoadLevel(t, isNextLevel, isRewarded, nullptr);
    });
    LoadLevel(level, isNextLevel, isRewarded, std::move(randomLevel));
  });
  ShowInterstitial(std::move(load), AdErrorPanel(), true);
}

void LevelManager::SkipLevel() {
  if (movedOn_) return;
  AdAction onFailed = AdErrorPanel();
  GoogleAdMobManager* ads = GoogleAdMobManager::googleAdMobManager.Get();
  if (!ads) {
    platform::log::Error("There is no ad service for the skip's rewarded ad");
    onFailed.Run();
    return;
  }
  ads->ShowRewardedAd(AdAction(*this, [this] { SuccessFullSkipped(true); }), std::move(onFailed));
}

void LevelManager::SuccessFullSkipped(bool isSkip) {
  AdAction next;
  if (isSkip) next = AdAction(*this, [this] { NextLevel(false, true); });
  SaveAndPrepare(true, std::move(next));
}

void LevelManager::LoadLevel(int level, bool isNextLevel, bool isSkip, AdAction doesntHave) {
  LoadTemplate(level, isNextLevel, isSkip, std::move(doesntHave), false);
}

void LevelManager::LoadTemplate(int level, bool isNextLevel, bool isSkip, AdAction doesntHave,
                                bool isFallback) {
  platform::Runtime& rt = platform::Runtime::Current();
  const int index = rt.BuildIndexOf(LevelScene(level));
  if (index == -1) {
    platform::log::Info("There's no {0}, {1} index", level, -1);
    if (doesntHave) {
      doesntHave.Run();
      return;
    }
    platform::log::Info("doesntHave == null");
    if (isFallback) {
      platform::log::Error("The fallback level {0} has no scene either; back to the menu", level);
      ToMenu();
      return;
    }
    LoadTemplate(kFallbackLevel, isNextLevel, isSkip, nullptr, true);
    return;
  }
  StopTweens();
  rt.RequestMemoryCleanup();
  platform::log::Info("Loading {0}, with {1} index", level, index);
  scenebuildIndex = index;
  if (isSkip) {
    ToLevel();
  } else {
    ShowInterstitial(AdAction(*this, [this] { ToLevel(); }), nullptr, isNextLevel);
  }
}

void LevelManager::ToLevel() {
  platform::Time::SetTimeScale(1);
  platform::Runtime::Current().RequestLoadScene(scenebuildIndex);
}

void LevelManager::ToMenu() {
  platform::Runtime& rt = platform::Runtime::Current();
  const int menu = rt.BuildIndexOf(kMenuScene);
  if (menu == -1) {
    platform::log::Error("There's no {0} to go back to; the level stays", kMenuScene);
    return;
  }
  platform::Time::SetTimeScale(1);
  rt.RequestLoadScene(menu);
}

void LevelManager::ShowInterstitial(AdAction onComplete, AdAction onFail, bool isNextLevel) {
  if (GoogleAdMobManager* ads = GoogleAdMobManager::googleAdMobManager.Get()) {
    ads->ShowInterstitialAd(std::move(onComplete), std::move(onFail), isNextLevel);
  } else {
    // Without the ad service (a level started on its own) no ad stands before the next scene.
    onComplete.Run();
  }
}

void LevelManager::ReloadLevel() {
  if (prepared) {
    DataSaver::Save(DataKeys::kLevel, actualLevel - 1);
    DataSaver::Save(DataKeys::kLevelToPlay, level);
  }
  platform::Runtime& rt = platform::Runtime::Current();
  rt.RequestMemoryCleanup();
  StopTweens();
  rt.RequestLoadScene(rt.activeScene().buildIndex());
}

int LevelManager::GetRandomLevel() {
  return platform::Random::Range(MinLevel, MaxLevel);
}

void LevelManager::Reflect(platform::TypeBuilder<LevelManager>& t) {
  t.Field("level", &LevelManager::level);
  t.Field("MinLevel", &LevelManager::MinLevel);
  t.Field("MaxLevel", &LevelManager::MaxLevel);
}

}  // namespace Engine
