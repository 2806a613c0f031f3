/*
 * Presses the menu's play button and checks which level it starts. The result is read from the
 * values stored under kLevel and kLevelToLoad and from the scene names gathered in loads. Progress
 * is saved before Menu() builds the scene, and one frame runs after Play() before anything is
 * compared.
 */
#include "game/UI/PlayButton.h"

#include <limits>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/Score.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/game/UI/MenuRig.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

class PlayButtonTest : public menutest::MenuRig {
 protected:
  // The menu with its star counter and play button, started.
  UI::PlayButton& Menu() {
    platform::GameObject& menu = Object("Menu");
    menu.AddComponent<UI::MenuUIScript>();
    menu.AddComponent<UI::Score>();
    auto& play = Object("Play").AddComponent<UI::PlayButton>();
    Frames(1);
    return play;
  }
};

TEST_F(PlayButtonTest, PlaysTheLevelAfterTheHighestPassedUpToOneHundred) {
  struct Case {
    int passed;  // -1: absent
    int plays;
  };
  // The level played is passed + 1, held at 100: 41 gives 42, while 100 and 150 both give 100. For
  // the largest int a plain passed + 1 would overflow.
  for (const Case c : {Case{-1, 1}, Case{0, 1}, Case{41, 42}, Case{99, 100}, Case{100, 100},
                       Case{150, 100}, Case{std::numeric_limits<int>::max(), 100}}) {
    SCOPED_TRACE(c.passed);
    // The previous round left its own values behind, and the -1 case needs the key to be absent.
    platform::StoredSettings::DeleteAll();
    if (c.passed >= 0) DataSaver::Save(DataKeys::kPassedLevels, c.passed);
    loads.clear();
    platform::log::Capture log;
    Menu().Play();
    Frames(1);
    EXPECT_TRUE(log.Contains(fmt::format("Loading level: {0}", c.plays)));
    EXPECT_EQ(DataSaver::Load(DataKeys::kLevel, 0), c.plays);
    EXPECT_EQ(DataSaver::Load(DataKeys::kLevelToLoad, 0), c.plays);
    EXPECT_EQ(loads, (std::vector<std::string>{fmt::format("Scenes/Level {0}", c.plays)}));
  }
}

TEST_F(PlayButtonTest, StoresTheTemplateOfTheLevelsRecordButLoadsTheLevelItself) {
  DataSaver::Save(DataKeys::kPassedLevels, 41);
  Data::LevelProgress progress;
  // With this record kLevelToLoad becomes 17, while kLevel and the scene name stay at 42. Without
  // a record, as in the test above, both keys hold the same number.
  progress.stars.Add(42, {2, 17});
  DataSaver::Save(DataKeys::kStars, progress);
  Menu().Play();
  Frames(1);
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevel, 0), 42);
  EXPECT_EQ(DataSaver::Load(DataKeys::kLevelToLoad, 0), 17);
  EXPECT_EQ(loads, (std::vector<std::string>{"Scenes/Level 42"}));
}

}  // namespace
