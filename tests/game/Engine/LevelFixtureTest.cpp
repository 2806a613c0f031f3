#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Engine/GameEngine.h"
#include "game/Engine/SoundManager.h"
#include "game/Engine/TimeCounter.h"
#include "game/GameTypes.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/ui/Image.h"

namespace {

using ::testing::ElementsAre;

// The fixture level, loaded through the scene files as a real level is: the controller with its
// sound component, the drawer, a plank and a nest under the level root, and the countdown with its
// digits.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    // One folder per test: ctest runs the tests of this program side by side.
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  (std::string("level_fixture_") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
    platform::log::Capture capture;
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR))
        << ::testing::PrintToString(capture.Texts());
    ASSERT_TRUE(platform::io::StartScene(rt, INKSHIELD_TEST_DATA_DIR "/LevelFixture.json"))
        << ::testing::PrintToString(capture.Texts());
    engine = Engine::GameEngine::Engine;
    ASSERT_NE(engine, nullptr);
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) rt.Frame(seconds);
  }
  platform::GameObject& Find(const char* path) {
    platform::GameObject* go = rt.activeScene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }

  platform::Runtime rt;
  std::filesystem::path settingsDir;
  Engine::GameEngine* engine = nullptr;
};

TEST_F(LevelFixture, TheSceneWiresTheControllerItsSoundAndTheCountdown) {
  EXPECT_EQ(engine->drawer->gameObject().name(), "Drawer");
  EXPECT_EQ(&engine->environment->gameObject(), &Find("Level/Environment"));
  EXPECT_FLOAT_EQ(engine->time, 3);
  ASSERT_EQ(engine->capybaraSkins.size(), 1u);
  EXPECT_EQ(engine->BeeNestManager.beeAnimations.size(), 4u);
  Engine::SoundManager* sound = Engine::SoundManager::soundManager;
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(&sound->gameObject(), &engine->gameObject());
  EXPECT_EQ(sound->beesAudioSource.Get(),
            Find("Level/Audio/Bees").GetComponent<platform::AudioSource>());
  EXPECT_EQ(sound->gameFailAudios.size(), 3u);
  auto* counter = Find("Canvas/Countdown").GetComponent<Engine::TimeCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->numbers.size(),
            4u);  // read under the former name "sprites"
  EXPECT_EQ(counter->img.Get(), Find("Canvas/Countdown/Fill").GetComponent<platform::Image>());
}

TEST_F(LevelFixture, ALineStartsTheLevelAndTheCountdownWinsIt) {
  int wins = 0;
  double wonAt = 0;
  engine->OnWin.Add([&] {
    ++wins;
    wonAt = platform::Time::time();
  });
  Frames(2);
  EXPECT_FALSE(engine->BeeNestManager.Nests.empty());
  ASSERT_EQ(engine->woods.size(), 1u);
  auto* plank = Find("Level/Environment/Plank").GetComponent<platform::Rigidbody>();
  EXPECT_EQ(plank->bodyType(), platform::BodyType::Kinematic);

  const double start = platform::Time::time();
  engine->drawer->OnEndedDrawing.Invoke();  // the nest has no bees: it reports at once
  auto* digit = Find("Canvas/Countdown").GetComponent<platform::Image>();
  auto* counter = Find("Canvas/Countdown").GetComponent<Engine::TimeCounter>();
  Frames(1);
  EXPECT_EQ(digit->sprite, counter->numbers[3]);
  Frames(29);
  EXPECT_EQ(plank->bodyType(), platform::BodyType::Dynamic);
  Frames(3 * 60);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(engine->end);
  EXPECT_EQ(digit->sprite, counter->numbers[0]);
  // The countdown subtracts single-precision frame times, so it may need one frame more.
  EXPECT_NEAR(wonAt - start, 3.0 + 0.5 / 60, 0.5 / 60 + 1e-9);
}

// A restart reloads the scene while the old controller still has its plank step, its repeated
// check and its win routine pending: they end with the old scene and touch nothing of the new.
TEST_F(LevelFixture, AReloadEndsEverythingTheOldControllerScheduled) {
  Frames(2);
  engine->drawer->OnEndedDrawing.Invoke();
  Frames(3 * 60 + 1);
  ASSERT_TRUE(engine->end);  // won; the win panel waits for its delay
  const int index = static_cast<int>(rt.sceneList().size()) - 1;
  ASSERT_TRUE(rt.LoadSceneNow(index));
  Engine::GameEngine* fresh = Engine::GameEngine::Engine;
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->end);
  Frames(5 * 60);
  EXPECT_FALSE(fresh->end);
  auto* plank = Find("Level/Environment/Plank").GetComponent<platform::Rigidbody>();
  EXPECT_EQ(plank->bodyType(), platform::BodyType::Kinematic);
  ASSERT_EQ(fresh->woods.size(), 1u);
}

}  // namespace
