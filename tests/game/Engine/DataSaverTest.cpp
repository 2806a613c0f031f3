/*
 * Checks that DataSaver stores truth values, numbers, text and the level record through
 * StoredSettings and reads them back. Each test works in a directory of its own, set before
 * anything is saved. Calling Reload between saving and loading shows what really reached the file.
 * The record tests also cover what happens when the stored text can't be read: it loads as empty,
 * and the text is kept under a second key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "platform/core/Log.h"
#include "platform/prefs/StoredSettings.h"

using Engine::DataKeys;
using Engine::DataSaver;
using platform::StoredSettings;

namespace {

class DataSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so no test sees another's settings. The removal below clears
    // what an interrupted run may have left.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("datasaver_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    StoredSettings::SetDirectory(dir);
    platform::log::SetQuiet(true);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(DataSaverTest, TruthValuesAreTrueOnlyForAStoredOne) {
  EXPECT_TRUE(DataSaver::Load("toggle", true));
  EXPECT_FALSE(DataSaver::Load("toggle", false));
  DataSaver::Save("toggle", false);
  // The fallback 7 is neither 0 nor 1, so a missing value can't pass for a stored one.
  EXPECT_EQ(StoredSettings::GetInt("toggle", 7), 0);
  EXPECT_FALSE(DataSaver::Load("toggle", true));
  DataSaver::Save("toggle", true);
  EXPECT_EQ(StoredSettings::GetInt("toggle", 7), 1);
  struct Case {
    int stored;
    bool reads;
  };
  // The key exists in every case, so the default true must not show through: 2 and -1 read as
  // false.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    DataSaver::Save("toggle", c.stored);
    EXPECT_EQ(DataSaver::Load("toggle", true), c.reads) << c.stored;
    // The type of the default chooses the reading: an int default returns the stored number
    // unchanged.
    EXPECT_EQ(DataSaver::Load("toggle", 5), c.stored);
  }
}

TEST_F(DataSaverTest, EverySaveReachesTheFileBeforeItReturns) {
  DataSaver::Save(DataKeys::kGems, 40);
  DataSaver::Save("name", "capy");  // a text literal is stored as text, not as a truth value
  Data::LevelProgress progress;
  progress.stars.Add(1, {3, 1});
  DataSaver::Save(DataKeys::kStars, progress);
  StoredSettings::Reload();  // drops anything held only in memory
  EXPECT_EQ(DataSaver::Load(DataKeys::kGems, DataKeys::kGemsDefault), 40);
  EXPECT_EQ(DataSaver::Load("name", "none"), "capy");
  EXPECT_EQ(DataSaver::Load(DataKeys::kStars).GetStars(), 3);
  // The level was never saved, so its default comes back.
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevel, DataKeys::kLevelDefault), 1);
}

TEST_F(DataSaverTest, RecordRoundTripKeepsEntriesInOrder) {
  Data::LevelProgress progress;
  // key % 3 + 1 keeps the stars between 1 and 3: keys 5 and 2 give 3, and key 9 gives 1.
  for (int key : {5, 2, 9}) progress.stars.Add(key, {key % 3 + 1, key});
  DataSaver::Save(DataKeys::kStars, progress);
  std::vector<int> order;
  for (const auto& [key, info] : DataSaver::Load(DataKeys::kStars).stars) {
    order.push_back(key);
    EXPECT_EQ(info.level, key);
  }
  EXPECT_EQ(order, (std::vector<int>{5, 2, 9}));
}

TEST_F(DataSaverTest, AbsentOrEmptyRecordIsAnEmptyMapAndWritesNothing) {
  EXPECT_EQ(DataSaver::Load(DataKeys::kStars).stars.Count(), 0u);
  // Loading must not write the default back.
  EXPECT_FALSE(StoredSettings::HasKey(DataKeys::kStars));
  DataSaver::Save(DataKeys::kStars, "");
  EXPECT_EQ(DataSaver::Load(DataKeys::kStars).GetStars(), 0);
}

TEST_F(DataSaverTest, UnreadableRecordIsLoggedKeptAsideAndReadsEmpty) {
  // Each unreadable text gets a copy of its own; reading the same text again makes no new one.
  const std::string base = DataKeys::Unreadable(DataKeys::kStars);
  // The fourth text repeats the second and is expected under the same ".2" key, so an existing
  // copy is recognised by its content.
  const struct {
    std::string text;
    std::string keptAs;
  } cases[] = {
      {"{broken", base},
      {R"({"stars":{"keys":[1,2],"values":[{}]}})", base + ".2"},
      {R"({"stars":{"keys":[3,3],"values":[{},{}]}})", base + ".3"},
      {R"({"stars":{"keys":[1,2],"values":[{}]}})", base + ".2"},
  };
  for (const auto& c : cases) {
    DataSaver::Save(DataKeys::kStars, c.text);
    // Starts after the save, so the single expected error line comes from the load.
    platform::log::Capture capture;
    EXPECT_EQ(DataSaver::Load(DataKeys::kStars).stars.Count(), 0u) << c.text;
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, platform::log::Level::Error);
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetString(c.keptAs), c.text);
    // The unreadable text also stays under its original key; it is copied, not moved.
    EXPECT_EQ(StoredSettings::GetString(DataKeys::kStars), c.text);
  }
  EXPECT_EQ(StoredSettings::GetString(base), "{broken") << "the first copy is never overwritten";
  // Four loads saw only three different texts, so there is no fourth copy.
  EXPECT_FALSE(StoredSettings::HasKey(base + ".4"));
}

}  // namespace
