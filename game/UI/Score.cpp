/*
 * Holds the star progress that the menu's grid, totals and play button read through `score`, and
 * shows its total. The record is loaded at creation, and ReScore later replaces it with
 * LevelManager's.
 */
#include "game/UI/Score.h"

#include <fmt/format.h>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/Engine/LevelManager.h"
#include "platform/core/Log.h"

namespace UI {

platform::Ref<Score> Score::score;

void Score::Reflect(platform::TypeBuilder<Score>& t) {
  t.Field("scoreInGamePlayText", &Score::scoreInGamePlayText);
  t.Field("starsText", &Score::starsText);
  t.Field("count", &Score::count);
}

void Score::OnCreate() {
  score = this;
  progress = Engine::DataSaver::Load(Engine::DataKeys::kStars);
}

void Score::OnSceneStart() {
  const int total = progress.GetStars();
  if (platform::Label* text = scoreInGamePlayText.Get()) text->text = fmt::format("{0}", total);
  ShowStarsText(total);
}

void Score::ReScore() {
  if (Engine::LevelManager* manager = Engine::LevelManager::manager.Get()) {
    // Copied through a new record: the map cannot be assigned entry by entry.
    progress = Data::LevelProgress(manager->progress);
  } else {
    platform::log::Error("The star counter has no level progression to refresh from");
  }
  // Runs in both cases, so without a LevelManager the text is rewritten from the old record.
  ShowStarsText(progress.GetStars());
}

void Score::ShowStarsText(int total) {
  // With count = 20 and 45 stars the text is "45/60".
  if (platform::Label* text = starsText.Get())
    text->text = fmt::format("{0}/{1}", total, count * 3);
}

}  // namespace UI
