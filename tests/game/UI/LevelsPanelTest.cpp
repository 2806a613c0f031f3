/*
 * Checks the two lines of text and two fill bars that sum up a player's progress. Panel() wires a
 * score, a level grid and the panel together and runs one frame, after which the texts and bars
 * are read, so passed levels and stars have to be saved before it.
 */
#include "game/UI/LevelsPanel.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/LevelSelectorManager.h"
#include "game/UI/Score.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/UI/MenuRig.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

class LevelsPanelTest : public menutest::MenuRig {
 protected:
  UI::LevelsPanel& Panel(int count) {
    platform::GameObject& menu = Object("Menu");
    score = &menu.AddComponent<UI::Score>();
    score->count = count;
    score->starsText = &Object("Total", &menu).AddComponent<platform::Label>();
    // The grid and the score get the same count, which keeps the totals in step: 20 levels go with
    // 60 stars, three for each level.
    Object("Levels").AddComponent<UI::LevelSelectorManager>().count = count;
    platform::GameObject& root = Object("Counters");
    auto& panel = root.AddComponent<UI::LevelsPanel>();
    panel.levelsCount = &Object("Levels line", &root).AddComponent<platform::Label>();
    panel.starsCount = &Object("Stars line", &root).AddComponent<platform::Label>();
    panel.levelsPercent = &Object("Levels bar", &root).AddComponent<platform::Image>();
    panel.starsPercent = &Object("Stars bar", &root).AddComponent<platform::Image>();
    panel.level = {"Levels",  "Niveaux", "Level",   "レベル",  "Níveis",   "Уровни",
                   "Niveles", "Levels",  "Livelli", "Poziomy", "Seviyeler"};
    Frames(1);
    return panel;
  }
  UI::Score* score = nullptr;
};

TEST_F(LevelsPanelTest, CountsPassedLevelsAndEarnedStarsOutOfAllOfThem) {
  DataSaver::Save(DataKeys::kPassedLevels, 3);
  Data::LevelProgress progress;
  progress.stars.Add(1, {3, 1});
  progress.stars.Add(2, {2, 2});
  progress.stars.Add(3, {1, 3});
  DataSaver::Save(DataKeys::kStars, progress);
  UI::LevelsPanel& panel = Panel(20);
  EXPECT_EQ(panel.maxLevel, 20);
  // The records add up to 3 + 2 + 1 = 6 stars of 60, a bar of 0.1, and 3 levels of 20 give 0.15.
  EXPECT_EQ(panel.starsCount->text, "6/60");
  EXPECT_EQ(panel.levelsCount->text, "Levels 3/20");
  EXPECT_FLOAT_EQ(panel.starsPercent->fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(panel.levelsPercent->fillAmount, 0.15f);
  EXPECT_EQ(score->starsText->text, "6/60");
}

TEST_F(LevelsPanelTest, MorePassedLevelsThanTheGridHoldsFillTheBar) {
  DataSaver::Save(DataKeys::kPassedLevels, 25);
  UI::LevelsPanel& panel = Panel(20);
  EXPECT_EQ(panel.levelsCount->text, "Levels 25/20");
  // 25 of 20 is 1.25; the check accepts that or a value cut to 1, since either is a full bar.
  EXPECT_GE(panel.levelsPercent->fillAmount, 1.f);
  EXPECT_EQ(panel.starsCount->text, "0/60");
}

TEST_F(LevelsPanelTest, AnEmptyGridShowsEmptyBars) {
  UI::LevelsPanel& panel = Panel(0);
  EXPECT_EQ(panel.levelsCount->text, "Levels 0/0");
  // Dividing 0 by 0 would give NaN, which fails this comparison, so an empty grid needs its own
  // answer of 0.
  EXPECT_FLOAT_EQ(panel.levelsPercent->fillAmount, 0.f);
  EXPECT_FLOAT_EQ(panel.starsPercent->fillAmount, 0.f);
}

}  // namespace
