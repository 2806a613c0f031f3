/*
 * Runs the same two checks on each level scene named in the scene list. LevelsOfTheSceneList reads
 * that list while the tests are being registered, before any fixture exists, and each number it
 * returns becomes one test parameter. SetUp then loads the scene of that number into a fresh
 * runtime and keeps its GameEngine, and the tests find the other components through All.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Characters/Bee/BeeNest.h"
#include "game/Characters/SkinManager.h"
#include "game/Engine/BorderCollider.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/LevelManager.h"
#include "game/Engine/TimeCounter.h"
#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

// Every level scene of the scene list, loaded as the game loads it: what each one must carry for
// the level to be played to its end.
class LevelScenes : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    settingsDir =
        std::filesystem::path(::testing::TempDir()) / ("level_scene_" + std::to_string(GetParam()));
    // Clears what an interrupted run may have left behind. The folder name holds only the level
    // number, so both tests of a level use the same folder in turn.
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
    // Has to exist before the load, so that messages logged during it can be printed if StartScene
    // fails.
    platform::log::Capture capture;
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
    ASSERT_TRUE(platform::io::StartScene(rt, Path())) << ::testing::PrintToString(capture.Texts());
    for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
    engine = Engine::GameEngine::Engine;
    ASSERT_NE(engine, nullptr);
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }
  std::string Path() const { return "Scenes/Level " + std::to_string(GetParam()); }
  // Searches the tree under each root object, so a test can require exactly one T without knowing
  // where it sits. The scene keeps ownership of the objects returned.
  template <typename T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (platform::GameObject* root : rt.activeScene().rootObjects()) {
      for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    }
    return out;
  }

  platform::Runtime rt;
  std::filesystem::path settingsDir;
  Engine::GameEngine* engine = nullptr;
};

TEST_P(LevelScenes, CarryTheirNumberCapybarasNestsBordersAndHint) {
  ASSERT_EQ(All<Engine::LevelManager>().size(), 1u);
  // The number stored in the scene has to agree with the one in its path.
  EXPECT_EQ(All<Engine::LevelManager>()[0]->level, GetParam());
  EXPECT_GT(engine->time, 0);
  EXPECT_FALSE(engine->capybaras.empty());
  EXPECT_EQ(engine->capybaras.size(), engine->skinManagers.size());
  EXPECT_FALSE(engine->BeeNestManager.Nests.empty());
  EXPECT_EQ(All<Engine::BorderCollider>().size(), 1u);
  EXPECT_NE(engine->deathParticle, nullptr);
  platform::GameObject* hint = engine->hint.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->activeSelf());
  const auto* picture = hint->GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite, nullptr);
}

// The countdown has a picture for each whole second from the level's length down to 0, each the
// picture of its own number.
TEST_P(LevelScenes, TheCountdownShowsEveryWholeSecondOfTheLevel) {
  const auto counters = All<Engine::TimeCounter>();
  ASSERT_EQ(counters.size(), 1u);
  const int seconds = platform::math::RoundToInt(engine->time);
  // Both ends count: a level of 10 seconds needs 11 pictures, digit_0 to digit_10. ASSERT stops
  // here so that the loop cannot index past a shorter list.
  ASSERT_EQ(counters[0]->numbers.size(), static_cast<std::size_t>(seconds + 1));
  for (int i = 0; i <= seconds; ++i) {
    ASSERT_NE(counters[0]->numbers[i], nullptr) << i;
    // Only the end of the name is compared, which leaves the folder open; the "digit_" part keeps
    // 1 from matching "digit_11.svg".
    EXPECT_THAT(counters[0]->numbers[i]->name(),
                ::testing::EndsWith("digit_" + std::to_string(i) + ".svg"));
  }
  const auto* digit = counters[0]->gameObject().GetComponent<platform::Image>();
  ASSERT_NE(digit, nullptr);
  EXPECT_TRUE(digit->preserveAspect);
}

std::vector<int> LevelsOfTheSceneList() {
  std::vector<std::string> paths;
  std::string error;
  platform::io::ReadSceneList(std::filesystem::path(INKSHIELD_ASSETS_DIR) / "scenes" / "index.json",
                              paths, error);
  std::vector<int> levels;
  for (const std::string& p : paths) {
    // Searching backwards from position 0 can match only at the start, so paths such as the menu's
    // never reach stoi. The prefix is 13 characters long: "Scenes/Level 12" leaves "12".
    if (p.rfind("Scenes/Level ", 0) == 0) levels.push_back(std::stoi(p.substr(13)));
  }
  return levels;
}

INSTANTIATE_TEST_SUITE_P(SceneList, LevelScenes, ::testing::ValuesIn(LevelsOfTheSceneList()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // GoogleTest requires these names to be unique, so a level listed twice
                           // would be rejected at registration.
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
