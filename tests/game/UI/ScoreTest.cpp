/*
 * Checks the star total shown by Score. The component has the stored progress as soon as it is
 * added, its labels carry the total after the first frame, and ReScore switches to the progress
 * held by the level manager. Progress is therefore stored before a Score is created.
 */
#include "game/UI/Score.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "game/Engine/DataSaver.h"
#include "game/Engine/LevelManager.h"
#include "platform/core/GameObject.h"
#include "tests/game/Engine/LevelRig.h"

namespace {

using UI::Score;

// Only the rig's runtime and stored settings; no level is built.
class ScoreTest : public leveltest::LevelRig {
 protected:
  static void Store(std::initializer_list<std::pair<int, int>> levelStars) {
    Data::LevelProgress progress;
    // The second value repeats the level's own number, so the pair {1, 3} becomes level 1 with 3
    // stars and 1 as its template.
    for (auto [level, stars] : levelStars) progress.stars.Add(level, {stars, level});
    Engine::DataSaver::Save("stars", progress);
  }
  platform::Label& NewLabel(const char* name) {
    return rt.activeScene().CreateObject(name).AddComponent<platform::Label>();
  }
  Score& NewScore(platform::Label* plain, platform::Label* ofAll, int count) {
    Score& s = rt.activeScene().CreateObject("Score").AddComponent<Score>();
    // The fields are filled in after AddComponent, so no text can reach the labels while the
    // component is being added.
    s.scoreInGamePlayText = plain;
    s.starsText = ofAll;
    s.count = count;
    return s;
  }
};

TEST_F(ScoreTest, ShowsTheStoredTotalWhenItsSceneStarts) {
  Store({{1, 3}, {2, 2}, {3, 1}});
  platform::Label& plain = NewLabel("Plain");
  platform::Label& ofAll = NewLabel("OfAll");
  Score& score = NewScore(&plain, &ofAll, 20);
  EXPECT_EQ(Score::score.Get(), &score);
  EXPECT_EQ(score.progress.GetStars(), 6);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(plain.text, "6");
  // The stars add up to 3 + 2 + 1 = 6, and 20 levels with 3 stars each make 60.
  EXPECT_EQ(ofAll.text, "6/60");
}

TEST_F(ScoreTest, LabelsMayBeAbsent) {
  Store({{1, 2}});
  Score& score = NewScore(nullptr, nullptr, 5);
  rt.Frame(1.0 / 60);
  score.ReScore();
  EXPECT_EQ(score.progress.GetStars(), 2);
}

TEST_F(ScoreTest, ReScoreTakesTheLevelsRecordWithTheStarsJustEarned) {
  Store({{1, 3}});
  auto& progression = rt.activeScene().CreateObject("Level").AddComponent<Engine::LevelManager>();
  Engine::LevelManager::manager = &progression;
  progression.progress = Engine::DataSaver::Load("stars");
  platform::Label& plain = NewLabel("Plain");
  platform::Label& ofAll = NewLabel("OfAll");
  Score& score = NewScore(&plain, &ofAll, 10);
  rt.Frame(1.0 / 60);

  progression.progress.stars.Add(2, {2, 2});  // the win, recorded in memory only
  score.ReScore();
  // The 3 stored stars and the 2 added above make 5. Storage still holds only 3, so the sum can
  // only come from the manager's progress. The 30 is 10 levels times 3.
  EXPECT_EQ(ofAll.text, "5/30");
  EXPECT_EQ(plain.text, "3") << "the plain total is not refreshed";
  EXPECT_EQ(score.progress.GetStars(), 5);
}

}  // namespace
