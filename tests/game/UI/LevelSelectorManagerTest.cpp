/*
 * Builds a level grid from two small JSON templates and checks its rows, locks, stars and clicks
 * against saved progress. Tests that need progress save it before Grid(), which makes the menu and
 * runs one frame. Generate() then fills the grid, and Cell() and Rows() walk the resulting
 * transforms, so they are of use only after it. Clicks are read back through the stored level keys
 * and the rig's list of loads.
 */
#include "game/UI/LevelSelectorManager.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/LevelSelector.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/Score.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/UI/MenuRig.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

constexpr const char* kRow = R"({"objects": [{"name": "Row", "components": [
  {"type": "RectTransform", "fields": {"sizeDelta": [900, 300]}}, {"type": "HorizontalLayout"}]}]})";

constexpr const char* kCell = R"({"objects": [{"name": "Cell",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [280, 300]}},
    {"type": "Button"},
    {"type": "LevelSelector", "fields": {"block": "Cell/Block", "content": "Cell/Content",
      "level": "Cell/Content/Number",
      "stars": ["Cell/Content/Star 1", "Cell/Content/Star 2", "Cell/Content/Star 3"]}}],
  "children": [
    {"name": "Block", "active": false},
    {"name": "Content", "active": false, "children": [
      {"name": "Number", "components": [{"type": "Label"}]},
      {"name": "Star 1", "components": [{"type": "Image"}]},
      {"name": "Star 2", "components": [{"type": "Image"}]},
      {"name": "Star 3", "components": [{"type": "Image"}]}]}]}]})";

class LevelSelectorManagerTest : public menutest::MenuRig {
 protected:
  // The menu, its star counter and a grid of `count` cells, started.
  UI::LevelSelectorManager& Grid(int count) {
    platform::GameObject& menu = Object("Menu");
    menu.AddComponent<UI::MenuUIScript>();
    menu.AddComponent<UI::Score>();
    platform::GameObject& root = Object("Levels");
    root.AddComponent<platform::RectTransform>();
    grid = &root.AddComponent<UI::LevelSelectorManager>();
    grid->horizontal = TemplateOf(kRow);
    grid->selector = TemplateOf(kCell);
    grid->disabledStar = grey;
    grid->count = count;
    Frames(1);
    return *grid;
  }
  std::vector<platform::Transform*> Rows() const { return grid->transform().children(); }
  // Levels count from 1 and a row holds three cells, so level 8 has index 7 and sits in row 2,
  // column 1, both counted from 0. The level must lie inside the generated grid, as the row index
  // is not checked.
  UI::LevelSelector& Cell(int level) const {
    const int index = level - 1;
    platform::Transform* row = Rows()[static_cast<std::size_t>(index / 3)];
    return *row->GetChild(static_cast<std::size_t>(index % 3))
                ->gameObject()
                .GetComponent<UI::LevelSelector>();
  }
  // How many of the cell's star images show the grey star.
  int GreyStars(int level) const {
    int grey = 0;
    // The local count hides the member sprite, hence this->grey. Pointers are compared, so only
    // the very sprite given as disabledStar counts.
    for (const auto& star : Cell(level).stars) grey += star->sprite == this->grey ? 1 : 0;
    return grey;
  }
  static bool Locked(const UI::LevelSelector& cell) {
    return cell.block->activeSelf() && !cell.content->activeSelf();
  }

  std::shared_ptr<const platform::Sprite> grey =
      std::make_shared<platform::Sprite>("a", "<svg/>", platform::Vector2{1, 1});
  UI::LevelSelectorManager* grid = nullptr;
};

TEST_F(LevelSelectorManagerTest, CellsFillRowsOfThreeAndAShortLastRowKeepsItsColumns) {
  struct Case {
    int count;
    std::size_t rows;
    std::size_t lastRowChildren;  // a spacer included
  };
  // 20 cells make six full rows and a row of two cells plus a spacer. 21 fill seven rows and still
  // leave an empty eighth. 22 and 100 leave one cell in the last row, and no spacer is added for
  // it.
  for (const Case c : {Case{20, 7, 3}, Case{21, 8, 0}, Case{22, 8, 1}, Case{100, 34, 1}}) {
    SCOPED_TRACE(c.count);
    Grid(c.count).Generate();
    ASSERT_EQ(Rows().size(), c.rows);
    for (std::size_t r = 0; r + 1 < c.rows; ++r) EXPECT_EQ(Rows()[r]->childCount(), 3u);
    platform::Transform& last = *Rows().back();
    EXPECT_EQ(last.childCount(), c.lastRowChildren);
    // A remainder of two is the one case with a spacer: an object with nothing but a RectTransform
    // of the cell's 280 by 300, which holds the third column open.
    if (c.count % 3 == 2) {
      platform::GameObject& spacer = last.GetChild(2)->gameObject();
      EXPECT_EQ(spacer.name(), "Levels");
      EXPECT_EQ(spacer.components().size(), 1u);
      EXPECT_EQ(spacer.GetComponent<platform::RectTransform>()->size(),
                (platform::Vector2{280, 300}));
    }
    // The next case builds a fresh menu.
    for (platform::GameObject* root : rt.activeScene().rootObjects()) rt.Destroy(*root);
    Frames(1);
  }
}

TEST_F(LevelSelectorManagerTest, ANewPlayerCanPlayOnlyTheFirstLevel) {
  Grid(20).Generate();
  EXPECT_FALSE(Locked(Cell(1)));
  EXPECT_EQ(Cell(1).level->text, "1");
  EXPECT_EQ(GreyStars(1), 3);
  for (int k = 2; k <= 20; ++k) EXPECT_TRUE(Locked(Cell(k))) << k;
  EXPECT_EQ(Cell(2).level->text, "");
}

TEST_F(LevelSelectorManagerTest, PassedCellsShowTheirRecordsStarsClampedToWhatThereIsToShow) {
  DataSaver::Save(DataKeys::kPassedLevels, 6);
  Data::LevelProgress progress;
  const std::vector<std::pair<int, int>> records{{1, 3}, {2, 2}, {3, 0}, {4, -1}, {5, 7}};
  // Adding 40 saves a level number that matches no cell, such as 45 for level 5, so the checks at
  // the end can tell a rewritten record from the saved one.
  for (auto [level, stars] : records) progress.stars.Add(level, {stars, level + 40});
  DataSaver::Save(DataKeys::kStars, progress);
  Grid(20).Generate();
  // Level 6 is passed without a record: one star.
  const std::vector<int> grey{0, 1, 3, 3, 0, 2};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(Locked(Cell(k))) << k;
    EXPECT_EQ(GreyStars(k), grey[static_cast<std::size_t>(k - 1)]) << k;
  }
  EXPECT_FALSE(Locked(Cell(7)));
  EXPECT_EQ(GreyStars(7), 3);
  EXPECT_TRUE(Locked(Cell(8)));
  // The records keep their counts; only their template follows the cell (in memory).
  const auto& stored = UI::Score::score->progress.stars;
  EXPECT_EQ(stored.TryGetValue(4)->stars, -1);
  EXPECT_EQ(stored.TryGetValue(5)->stars, 7);
  EXPECT_EQ(stored.TryGetValue(5)->level, 5);
  // In memory the number went from 45 to 5, but the settings still hold 45, so generating the grid
  // must not save the records.
  EXPECT_EQ(DataSaver::Load(DataKeys::kStars).stars.TryGetValue(5)->level, 45);
}

TEST_F(LevelSelectorManagerTest, GeneratingTwiceBuildsTheGridOnce) {
  Grid(20);
  grid->Generate();
  grid->Generate();
  EXPECT_EQ(Rows().size(), 7u);
}

TEST_F(LevelSelectorManagerTest, AClickStoresTheLevelAndLoadsItsScene) {
  DataSaver::Save(DataKeys::kPassedLevels, 4);
  Grid(20).Generate();
  platform::log::Capture log;
  Cell(3).gameObject().GetComponent<platform::Button>()->onClick.Invoke();
  Frames(1);
  EXPECT_TRUE(log.Contains("Loading level: 3"));
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevel, 0), 3);
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevelToLoad, 0), 3);
  EXPECT_EQ(loads, (std::vector<std::string>{"Scenes/Level 3"}));
}

TEST_F(LevelSelectorManagerTest, ALevelAboveOneHundredPlaysOneRandomTemplateForTheWholeVisit) {
  DataSaver::Save(DataKeys::kPassedLevels, 130);
  Grid(120).Generate();
  auto click = [this] {
    Cell(120).gameObject().GetComponent<platform::Button>()->onClick.Invoke();
    return DataSaver::Load(DataKeys::kLevelToLoad, 0);
  };
  const int first = click();
  // The first click draws a template from 1 to 99. The two clicks after it must give the same
  // number, so the draw is kept, not repeated.
  EXPECT_GE(first, 1);
  EXPECT_LT(first, 100);
  EXPECT_EQ(click(), first);
  EXPECT_EQ(click(), first);
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevel, 0), 120);
  EXPECT_EQ(Cell(100).info.level, 100);
  // All three clicks came before this frame, yet one load is recorded, for the scene of the drawn
  // template.
  Frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{fmt::format("Scenes/Level {0}", first)}));
}

}  // namespace
