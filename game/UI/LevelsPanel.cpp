/*
 * Fills in the menu's level and star totals once, at scene start. The level figures come from
 * LevelSelectorManager and the stars from Score, so both must have set their static references
 * before this runs. A missing source counts as 0, and absent labels or bars are skipped.
 */
#include "game/UI/LevelsPanel.h"

#include <fmt/format.h>

#include "game/LocalizationManager.h"
#include "game/UI/LevelSelectorManager.h"
#include "game/UI/Score.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace UI {

namespace {

// A share of a total that may be 0 (no levels in the grid): an empty bar then.
float Share(int part, int whole) {
  // The casts keep the fraction: 45 of 60 stars gives 0.75, where integer division would give 0.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

}  // namespace

void LevelsPanel::Reflect(platform::TypeBuilder<LevelsPanel>& t) {
  t.Field("levelsCount", &LevelsPanel::levelsCount);
  t.Field("starsCount", &LevelsPanel::starsCount);
  t.Field("level", &LevelsPanel::level);
  t.Field("levelsPercent", &LevelsPanel::levelsPercent);
  t.Field("starsPercent", &LevelsPanel::starsPercent);
  t.Field("maxLevel", &LevelsPanel::maxLevel);
}

void LevelsPanel::OnSceneStart() {
  LevelSelectorManager* grid = LevelSelectorManager::manager.Get();
  // Without a grid, `maxLevel` keeps the value it already had.
  if (grid) maxLevel = grid->count;
  Score* score = Score::score.Get();
  const int s = score ? score->progress.GetStars() : 0;
  const int p = grid ? grid->passed : 0;
  // Three stars per level, so 20 levels give 60.
  const int allStars = maxLevel * 3;
  if (platform::Label* label = starsCount.Get()) label->text = fmt::format("{0}/{1}", s, allStars);
  if (platform::Label* label = levelsCount.Get()) {
    const std::string word = LocalizationManager::Localize(level, label, kLabelSize);
    label->text = fmt::format("{0} {1}/{2}", word, p, maxLevel);
  }
  if (platform::Image* bar = starsPercent.Get()) bar->fillAmount = Share(s, allStars);
  if (platform::Image* bar = levelsPercent.Get()) bar->fillAmount = Share(p, maxLevel);
}

}  // namespace UI
