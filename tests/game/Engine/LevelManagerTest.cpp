#include "game/Engine/LevelManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/SoundManager.h"
#include "game/Engine/UIManager.h"
#include "game/GameTypes.h"
#include "game/GoogleAdMobManager.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/support/Files.h"

namespace {

using Engine::DataKeys;
using Engine::DataSaver;
using Engine::LevelManager;
using platform::StoredSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the ad service: records every request. An interstitial request runs onComplete at
// once, as the service does on the next-level road; a rewarded request keeps its actions for the
// test to answer.
class RecordingAds : public GoogleAdMobManager {
 public:
  struct Interstitial {
    bool isNextLevel;
    bool hasFail;
    // The stored settings file as it stood when the request came.
    nlohmann::json savedSettings;
  };
  std::vector<Interstitial> interstitials;
  std::vector<std::pair<AdAction, AdAction>> rewarded;

  void OnCreate() override { googleAdMobManager = this; }
  void OnSceneStart() override {}
  void OnFrame() override {}
  void ShowInterstitialAd(AdAction onComplete, AdAction onFail, bool isNextLevel) override {
    const std::string text = testsupport::ReadWholeFile(StoredSettings::FilePath());
    interstitials.push_back(
        {isNextLevel, static_cast<bool>(onFail), nlohmann::json::parse(text, nullptr, false)});
    onComplete.Run();
  }
  void ShowRewardedAd(AdAction onSuccess, AdAction onFailed) override {
    rewarded.emplace_back(std::move(onSuccess), std::move(onFailed));
  }

  static void Reflect(platform::TypeBuilder<RecordingAds>&) {}
};

// Level scenes made in code for every "Scenes/Level n" the list holds (the controller, its drawer,
// the ink meter and the level progression of template n); other scenes load empty. The ad service
// lives across the loads, as the start scene's does.
class LevelManagerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  ("levelmanager_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(settingsDir);
    StoredSettings::SetDirectory(settingsDir);
    platform::TypeRegistry::Register<RecordingAds>("RecordingAds");
    platform::Random::Seed(17);
    rt.SetSceneLoader([this](platform::Scene& scene) { return Build(scene); });
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }

  // "Scenes/start", "Scenes/menu" (unless `menu` is false), then the levels given.
  void SetLevels(const std::vector<int>& levels, bool menu = true) {
    std::vector<std::string> list{"Scenes/start"};
    if (menu) list.push_back("Scenes/menu");
    for (int n : levels) list.push_back("Scenes/Level " + std::to_string(n));
    rt.SetSceneList(list);
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
  }
  void WithAds() {
    platform::GameObject& go = rt.activeScene().CreateObject("Ads");
    ads = &go.AddComponent<RecordingAds>();
    rt.DontDestroyOnLoad(go);
  }
  // Starts the scene of template `level` at the stored level count `count`.
  void Play(int level, int count) {
    DataSaver::Save(DataKeys::kLevel, count);
    ASSERT_TRUE(rt.LoadSceneNow(rt.BuildIndexOf("Scenes/Level " + std::to_string(level))));
    loads.clear();
    Engine::UIManager::manager = rt.activeScene().Find("UI")->GetComponent<Engine::UIManager>();
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  LevelManager& manager() { return *LevelManager::manager.Get(); }
  void Rate(int stars) { Engine::InkBar::inkBar->currentStar = stars; }
  static std::optional<Data::LevelInfo> Stored(int count) {
    StoredSettings::Reload();  // only what reached the file counts
    Data::LevelProgress progress = DataSaver::Load(DataKeys::kStars);
    const Data::LevelInfo* info = progress.stars.TryGetValue(count);
    return info ? std::optional(*info) : std::nullopt;
  }
  static int StoredInt(const char* key) { return DataSaver::Load(key, -99); }

  platform::Runtime rt;
  std::filesystem::path settingsDir;
  RecordingAds* ads = nullptr;
  // The scene paths loaded since the level started, in order.
  std::vector<std::string> loads;

 private:
  bool Build(platform::Scene& scene) {
    loads.push_back(scene.path());
    constexpr std::string_view kLevel = "Scenes/Level ";
    if (!scene.path().starts_with(kLevel)) return true;
    platform::GameObject& controller = scene.CreateObject("Level");
    auto& engine = controller.AddComponent<Engine::GameEngine>();
    controller.AddComponent<Engine::SoundManager>();
    engine.drawer = &scene.CreateObject("Drawer").AddComponent<Line::LineDrawer>();
    scene.CreateObject("InkBar").AddComponent<Engine::InkBar>();
    scene.CreateObject("UI").AddComponent<Engine::UIManager>();
    auto& progression = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    progression.level = std::stoi(scene.path().substr(kLevel.size()));
    return true;
  }
};

TEST_F(LevelManagerTest, ReadsTheCountAndRecordAtCreationAndJoinsTheController) {
  SetLevels({1, 2, 3});
  Data::LevelProgress progress;
  progress.stars.Add(1, {2, 1});
  DataSaver::Save(DataKeys::kStars, progress);
  Play(3, 12);
  EXPECT_EQ(manager().actualLevel, 12);
  EXPECT_EQ(manager().level, 3);
  EXPECT_EQ(manager().progress.stars.Count(), 1u);
  EXPECT_EQ(Engine::GameEngine::Engine->LevelManager.Get(), &manager());
}

struct RecordCase {
  const char* name;
  std::optional<Data::LevelInfo> before;  // the entry for level count 7
  int passedBefore;
  int rating;
  bool skip;
  Data::LevelInfo after;
  int passedAfter;
};

class Record : public LevelManagerTest, public ::testing::WithParamInterface<RecordCase> {};

// The scene of template 4 at level count 7: a new entry takes this scene's template, an old one
// keeps its own and only ever gains stars; "passedLevels" only ever rises. Both reach the file at
// once, so a win followed by the menu, a restart or a kill keeps its stars.
TEST_P(Record, KeepsTheBestStarsAndStoresThemAtOnce) {
  const RecordCase& c = GetParam();
  SetLevels(Range(1, 9));
  DataSaver::Save(DataKeys::kPassedLevels, c.passedBefore);
  if (c.before) {
    Data::LevelProgress progress;
    progress.stars.Add(7, *c.before);
    DataSaver::Save(DataKeys::kStars, progress);
  }
  Play(4, 7);
  Rate(c.rating);
  int completed = 0;
  manager().SaveAndPrepare(c.skip, AdAction([&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Stored(7), c.after);
  EXPECT_EQ(StoredInt(DataKeys::kPassedLevels), c.passedAfter);
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 7);  // the count moves only with NextLevel
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Record,
    ::testing::Values(
        RecordCase{"FirstWin", std::nullopt, 3, 2, false, {2, 4}, 7},
        RecordCase{"WinRaisesTwoStarsToThree", Data::LevelInfo{2, 9}, 7, 3, false, {3, 9}, 7},
        RecordCase{"WinWithOneStarKeepsTwo", Data::LevelInfo{2, 9}, 12, 1, false, {2, 9}, 12},
        RecordCase{"FirstSkipGivesThreeStars", std::nullopt, 0, 1, true, {3, 4}, 7},
        RecordCase{"SkipRaisesOneStarToTheRating", Data::LevelInfo{1, 9}, 6, 2, true, {2, 9}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  int level;
  int count;
  int nextCount;
  int nextLevel;  // 0: a random template from 1 to 99
};

class NextStep : public LevelManagerTest, public ::testing::WithParamInterface<StepCase> {};

// Templates follow each other up to level count 100; after it they are drawn from 1 to 99. From
// 200 on the move still ends in exactly one load: the next level's.
TEST_P(NextStep, ChoosesTheTemplateAndLoadsItOnce) {
  const StepCase& c = GetParam();
  SetLevels(Range(1, 100));
  Play(c.level, c.count);
  manager().NextLevel(true, false);
  const int template_ = StoredInt(DataKeys::kLevelToPlay);
  if (c.nextLevel != 0) {
    EXPECT_EQ(template_, c.nextLevel);
  } else {
    EXPECT_GE(template_, 1);
    EXPECT_LE(template_, 99);
  }
  EXPECT_EQ(StoredInt(DataKeys::kLevel), c.nextCount);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level " + std::to_string(template_)));
  EXPECT_EQ(manager().actualLevel, c.nextCount);  // the new scene's progression
  EXPECT_EQ(manager().level, template_);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextStep,
                         ::testing::Values(StepCase{1, 1, 2, 2}, StepCase{99, 99, 100, 100},
                                           StepCase{100, 100, 101, 0}, StepCase{37, 150, 151, 0},
                                           StepCase{12, 199, 200, 0}, StepCase{5, 250, 251, 0}),
                         [](const auto& info) {
                           return fmt::format("Count{0}Template{1}", info.param.count,
                                              info.param.level);
                         });

TEST_F(LevelManagerTest, WinRoadStoresEverythingBeforeTheFirstAdAndAsksTwice) {
  SetLevels(Range(1, 9));
  WithAds();
  Play(4, 4);
  Rate(2);
  manager().SaveAndPrepare(false, nullptr);
  platform::Time::SetTimeScale(0.5f);
  manager().NextLevel(true, false);
  ASSERT_EQ(ads->interstitials.size(), 2u);
  EXPECT_TRUE(ads->interstitials[0].isNextLevel);
  EXPECT_TRUE(ads->interstitials[1].isNextLevel);
  EXPECT_TRUE(ads->interstitials[0].hasFail);  // the ad-error panel
  // The first request may show an ad the player kills the game under: by then the move is stored.
  const nlohmann::json& saved = ads->interstitials[0].savedSettings;
  EXPECT_EQ(saved.value(DataKeys::kLevel, 0), 5);
  EXPECT_EQ(saved.value(DataKeys::kLevelToPlay, 0), 5);
  EXPECT_EQ(saved.value(DataKeys::kNextLevel, 0), 1);
  EXPECT_EQ(saved.value(DataKeys::kStars, std::string()),
            R"({"stars":{"keys":[4],"values":[{"stars":2,"level":4}]}})");
  EXPECT_FALSE(ads->interstitials[1].hasFail);
  EXPECT_EQ(platform::Time::timeScale(), 1.f);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 5"));
}

TEST_F(LevelManagerTest, SkipRoadRecordsThreeStarsAndAsksForOneInterstitial) {
  SetLevels(Range(1, 9));
  WithAds();
  Play(6, 6);
  Rate(1);
  manager().SkipLevel();
  ASSERT_EQ(ads->rewarded.size(), 1u);
  EXPECT_THAT(ads->interstitials, IsEmpty());  // nothing moves before the reward
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 6);
  AdAction reward = ads->rewarded[0].first;
  reward.Run();
  EXPECT_EQ(Stored(6), (Data::LevelInfo{3, 6}));
  EXPECT_EQ(StoredInt(DataKeys::kPassedLevels), 6);
  ASSERT_EQ(ads->interstitials.size(), 1u);
  EXPECT_TRUE(ads->interstitials[0].isNextLevel);
  EXPECT_TRUE(ads->interstitials[0].hasFail);
  // A second reward report in the same frame changes nothing: the move has begun.
  reward.Run();
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 7);
  EXPECT_EQ(StoredInt(DataKeys::kPassedLevels), 6);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 7"));
  // After the load the old scene is gone: its late reward does nothing at all.
  EXPECT_FALSE(reward.Run());
  Frames(1);
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 7);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 7"));
}

TEST_F(LevelManagerTest, ASecondMoveInTheSameSceneDoesNothing) {
  SetLevels(Range(1, 9));
  WithAds();
  Play(3, 3);
  manager().SaveAndPrepare(false, nullptr);
  manager().NextLevel(true, false);
  manager().NextLevel(true, false);    // a double tap before the deferred load
  manager().SuccessFullSkipped(true);  // a skip reward that arrives late
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 4);
  EXPECT_EQ(StoredInt(DataKeys::kPassedLevels), 3);
  EXPECT_FALSE(Stored(4).has_value());
  EXPECT_EQ(ads->interstitials.size(), 2u);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 4"));
}

TEST_F(LevelManagerTest, AMissingTemplateLogsAndGoesOnWithARandomOne) {
  std::vector<int> levels = Range(1, 99);
  levels.erase(levels.begin() + 4);  // no "Scenes/Level 5"
  SetLevels(levels);
  Play(4, 4);
  platform::log::Capture log;
  manager().NextLevel(true, false);
  EXPECT_TRUE(log.Contains("There's no 5, -1 index"));
  EXPECT_FALSE(log.Contains("doesntHave == null"));
  const int drawn = StoredInt(DataKeys::kLevelToPlay);
  EXPECT_NE(drawn, 5);  // the seed is fixed: a drawn 5 would have fallen back to 2
  const int index = rt.BuildIndexOf("Scenes/Level " + std::to_string(drawn));
  EXPECT_TRUE(log.Contains(fmt::format("Loading {0}, with {1} index", drawn, index)));
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level " + std::to_string(drawn)));
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 5);
}

TEST_F(LevelManagerTest, WithoutTemplateTwoTheFallbackEndsAtTheMenuOnce) {
  SetLevels({1});
  Play(1, 1);
  platform::log::Capture log;
  manager().NextLevel(true, false);
  const int drawn = StoredInt(DataKeys::kLevelToPlay);
  ASSERT_NE(drawn, 1);  // the seed is fixed; a drawn 1 would load the one level there is
  EXPECT_EQ(log.Count("doesntHave == null"), 2);  // the random template, then template 2
  EXPECT_EQ(log.Count("There's no 2, -1 index"), drawn == 2 ? 3 : 2);
  EXPECT_TRUE(log.Contains("The fallback level 2 has no scene either; back to the menu"));
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/menu"));
}

TEST_F(LevelManagerTest, WithoutTemplateTwoAndWithoutAMenuTheLevelStays) {
  SetLevels({1}, /*menu=*/false);
  Play(1, 1);
  platform::log::Capture log;
  manager().LoadLevel(8, true, false, nullptr);
  EXPECT_TRUE(log.Contains("There's no 8, -1 index"));
  EXPECT_TRUE(log.Contains("There's no Scenes/menu to go back to; the level stays"));
  Frames(1);
  EXPECT_THAT(loads, IsEmpty());
}

TEST_F(LevelManagerTest, WithoutAnAdServiceTheLevelsGoOnAndASkipFails) {
  SetLevels(Range(1, 9));
  Play(2, 2);
  platform::log::Capture log;
  manager().SkipLevel();
  EXPECT_TRUE(log.Contains("There is no ad service for the skip's rewarded ad"));
  EXPECT_EQ(StoredInt(DataKeys::kPassedLevels), -99);
  manager().NextLevel(true, false);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 3"));
}

TEST_F(LevelManagerTest, ReloadLoadsThisSceneAgain) {
  SetLevels(Range(1, 9));
  Play(6, 6);
  manager().ReloadLevel();
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 6);  // nothing recorded: the count stays
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 6"));
  loads.clear();
  Frames(1);
  manager().SaveAndPrepare(false, nullptr);
  manager().ReloadLevel();
  EXPECT_EQ(StoredInt(DataKeys::kLevel), 5);
  EXPECT_EQ(StoredInt(DataKeys::kLevelToPlay), 6);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre("Scenes/Level 6"));
}

}  // namespace
