/*
 * Works out the next level from the stored progress, saves it and has MenuUIScript load its scene.
 */
#include "game/UI/PlayButton.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/Score.h"
#include "platform/core/Log.h"

namespace UI {

using Engine::DataKeys;
using Engine::DataSaver;

void PlayButton::Reflect(platform::TypeBuilder<PlayButton>& t) {
  t.Method("Play", &PlayButton::Play);
  t.Method("SaveData", &PlayButton::SaveData);
}

int PlayButton::NextLevel(int passed) {
  // Compares before adding, so the largest int also yields 100; 6 gives 7 and 99 gives 100.
  return passed >= kMaxLevel - 1 ? kMaxLevel : passed + 1;
}

void PlayButton::Play() {
  const int n = NextLevel(DataSaver::Load(DataKeys::kPassedLevels, DataKeys::kPassedLevelsDefault));
  // Starts as the level count and is replaced by the star record's `level` if there is one. It is
  // only stored, as the scene loaded below goes by `n`.
  int t = n;
  if (Score* score = Score::score.Get()) {
    if (const Data::LevelInfo* info = score->progress.stars.TryGetValue(n)) t = info->level;
  }
  platform::log::Info("Loading level: {0}", n);
  DataSaver::Save(DataKeys::kLevel, n);
  DataSaver::Save(DataKeys::kLevelToLoad, t);
  // The scene of the level count itself; the level scene reads "level" as its running count.
  if (MenuUIScript* menu = MenuUIScript::menuUIScript.Get()) menu->LoadLevel(n, false, nullptr);
}

}  // namespace UI
