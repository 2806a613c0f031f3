/*
 * Loads the real menu scene from the asset files and works it through its buttons, checking
 * labels, panels and stored settings. SetUp() gives each test an empty settings folder, the test
 * then saves the progress it needs, and Start() installs the scene list and opens the menu.
 * Click() runs a button's bindings and two frames, so the results can be read straight after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/GameTypes.h"
#include "game/UI/LevelSelector.h"
#include "game/UI/LevelSelectorManager.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/SkinCard.h"
#include "game/UI/SkinSelector.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

// The menu scene of the game's assets, loaded as the game loads it, and driven by its buttons'
// bindings.
class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  (std::string("menu_scene_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }
  void Start() {
    // Keeps the log lines of the load so that a failed assertion below can print them.
    platform::log::Capture capture;
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR))
        << ::testing::PrintToString(capture.Texts());
    // The menu has to come right before Level 1 in the scene list; with the levels in order, level
    // n is then n places after the menu.
    ASSERT_EQ(rt.BuildIndexOf("Scenes/menu"), rt.BuildIndexOf("Scenes/Level 1") - 1);
    ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/menu"))
        << ::testing::PrintToString(capture.Texts());
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
  }
  platform::GameObject& Find(const std::string& path) {
    platform::GameObject* go = rt.activeScene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }
  void Click(const std::string& path) {
    // Invokes the event directly, with no pointer or hit test, so a click does not prove that the
    // button can be reached on screen.
    Find(path).GetComponent<platform::Button>()->onClick.Invoke();
    Frames(2);
  }

  platform::Runtime rt;
  platform::TweenSystem tweens{rt};
  std::filesystem::path settingsDir;
};

TEST_F(MenuScene, ANewPlayerSeesNoGemsTheVersionAndTheFirstSkinChosen) {
  Start();
  EXPECT_EQ(Find("Canvas/Gems/Amount").GetComponent<platform::Label>()->text, "0");
  EXPECT_EQ(Find("Canvas/Version").GetComponent<platform::Label>()->text, "V1.0.0");
  EXPECT_EQ(Find("Canvas/TopBar/Stars/Amount").GetComponent<platform::Label>()->text, "0/300");
  // The fallback of -1 shows that a 0 was really stored by the time the menu is up.
  EXPECT_EQ(DataSaver::Load(DataKeys::kCapybaraType, -1), 0);
}

TEST_F(MenuScene, TheLevelsButtonOpensAGridOfOneHundredCellsWithItsCounters) {
  DataSaver::Save(DataKeys::kPassedLevels, 1);
  Data::LevelProgress progress;
  progress.stars.Add(1, {2, 1});
  DataSaver::Save(DataKeys::kStars, progress);
  Start();
  Click("Canvas/LevelsButton");
  auto* grid = UI::LevelSelectorManager::manager.Get();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->generated());
  // 100 cells make 33 full rows and one more for the last cell.
  EXPECT_EQ(grid->transform().childCount(), 34u);
  EXPECT_EQ(Find("Canvas/LevelGrid/Counters/LevelsLine").GetComponent<platform::Label>()->text,
            "Levels 1/100");
  EXPECT_EQ(Find("Canvas/LevelGrid/Counters/StarsLine").GetComponent<platform::Label>()->text,
            "2/300");
  // Row 0, cell 1 is level 2, which the single passed level has opened.
  auto* second =
      grid->transform().GetChild(0)->GetChild(1)->gameObject().GetComponent<UI::LevelSelector>();
  EXPECT_TRUE(second->content->activeSelf());
  EXPECT_EQ(second->level->text, "2");
  Click("Canvas/LevelGrid/Header/Close");
  EXPECT_FALSE(Find("Canvas/LevelGrid").activeSelf());
}

TEST_F(MenuScene, TheShopSellsEachSkinAtItsCardsPrice) {
  DataSaver::Save(DataKeys::kGems, 100);
  Start();
  Click("Canvas/SkinsButton");
  auto& cards = rt.activeScene().Find("Menu")->GetComponent<UI::SkinSelector>()->skinCards;
  ASSERT_EQ(cards.size(), 9u);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->skinIndex, static_cast<int>(i));
    EXPECT_EQ(cards[i]->isDefault, i == 0);
    EXPECT_TRUE(cards[i]->skin->sprite) << i;
    EXPECT_EQ(cards[i]->priceText->text, std::to_string(cards[i]->price));
  }
  Click("Canvas/SkinPanel/Cards/Row 1/Card 1/Lock");
  EXPECT_EQ(DataSaver::Load(DataKeys::kCapybaraType, -1), 1);
  // The expected balance uses the price on the card, so the scene's prices can change as long as
  // 100 gems still buy card 1.
  EXPECT_EQ(DataSaver::Load(DataKeys::kGems, -1), 100 - cards[1]->price);
  Click("Canvas/SkinPanel/Cards/Row 1/Card 0/Select");
  EXPECT_EQ(DataSaver::Load(DataKeys::kCapybaraType, -1), 0);
  // Paths count rows from 1 and cards from 0, so card 8 is the last of nine. With the gems left
  // after card 1, its press has to open the offer panel.
  Click("Canvas/SkinPanel/Cards/Row 3/Card 8/Lock");
  EXPECT_TRUE(Find("Canvas/Offer").activeSelf());
  Click("Canvas/Offer/Box/Close");
  EXPECT_FALSE(Find("Canvas/Offer").activeSelf());
}

}  // namespace
