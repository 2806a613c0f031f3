/*
 * Runs a countdown frame by frame and checks the digit picture, the fill image and the win. Make
 * builds the level with its length and pictures, counts wins through OnWin and runs two frames;
 * the count moves only after a test invokes OnStart. Shown turns the current sprite back into a
 * number, so a test can compare it with the seconds left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Engine/TimeCounter.h"
#include "platform/core/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using ::testing::ElementsAreArray;

// A countdown of `length` seconds with one distinct picture per whole second up to `digits`.
class Countdown : public LevelRig {
 protected:
  // A count from 10 needs 11 pictures, for 0 to 10; with fewer, the highest seconds have none.
  void Make(float length, int digits) {
    platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
    Build();
    engine->time = length;
    platform::GameObject& go = rt.activeScene().CreateObject("Countdown");
    counterImage = &go.AddComponent<platform::Image>();
    counter = &go.AddComponent<Engine::TimeCounter>();
    fill = &rt.activeScene().CreateObject("Fill").AddComponent<platform::Image>();
    counter->img = fill;
    for (int i = 0; i < digits; ++i) {
      std::string error;
      // Ten digit pictures exist; a star stands for 10.
      const std::string file =
          i < 10 ? "sprites/ui/digit_" + std::to_string(i) + ".svg" : "sprites/ui/star.svg";
      counter->numbers.push_back(platform::Assets::Load<platform::Sprite>(file, error));
      ASSERT_NE(counter->numbers.back(), nullptr) << error;
    }
    engine->OnWin.Add([this] { ++wins; });
    Frames(2);
  }
  // Finds the sprite by pointer and gives its index, or -1 when none matches, as while the sprite
  // is still null.
  int Shown() const {
    for (std::size_t i = 0; i < counter->numbers.size(); ++i) {
      if (counterImage->sprite == counter->numbers[i]) return static_cast<int>(i);
    }
    return -1;
  }

  Engine::TimeCounter* counter = nullptr;
  platform::Image* counterImage = nullptr;
  platform::Image* fill = nullptr;
  int wins = 0;
};

TEST_F(Countdown, ShowsTheSecondsLeftRoundedHalvesToEvenAndWinsAtZero) {
  Make(10, 11);
  engine->OnStart.Invoke();
  // Frames of half a second land on every half: 9.5 shows 10, 2.5 and 1.5 show 2, 0.5 shows 0.
  std::vector<int> shown;
  std::vector<float> fills;
  // After 19 half seconds 0.5 s is left, so the fill ends at 0.5 / 10 = 0.05 and the win needs one
  // more frame.
  for (int i = 0; i < 19; ++i) {
    rt.Frame(0.5);
    shown.push_back(Shown());
    fills.push_back(fill->fillAmount);
  }
  EXPECT_THAT(shown, ElementsAreArray({10, 9, 8, 8, 8, 7, 6, 6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0}));
  EXPECT_FLOAT_EQ(fills.front(), 0.95f);
  EXPECT_FLOAT_EQ(fills.back(), 0.05f);
  EXPECT_EQ(wins, 0);
  rt.Frame(0.5);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Shown(), 0);  // the winning frame changes nothing on screen
  Frames(120);
  EXPECT_EQ(wins, 1);
}

TEST_F(Countdown, StandsStillBeforeTheStartAndWhileTheGameIsPaused) {
  Make(3, 4);
  counterImage->sprite = nullptr;
  Frames(120);
  EXPECT_EQ(counterImage->sprite, nullptr);
  engine->OnStart.Invoke();
  engine->OnStart.Invoke();  // a second nest does not restart the count
  platform::Time::SetTimeScale(0);
  // Ten seconds of frames, far more than the 3 s count, so any leak through the pause would win.
  Frames(600);
  platform::Time::SetTimeScale(1);
  EXPECT_EQ(wins, 0);
  Frames(3 * 60 + 1);
  EXPECT_EQ(wins, 1);
}

TEST_F(Countdown, AHurtCapybaraStopsItAndTheLevelIsNotWon) {
  Make(3, 4);
  engine->OnStart.Invoke();
  Frames(60);
  engine->lost = true;
  // The flag gets one frame to take effect before the fill is sampled.
  Frames(1);
  const float frozen = fill->fillAmount;
  Frames(5 * 60);
  EXPECT_EQ(wins, 0);
  EXPECT_FLOAT_EQ(fill->fillAmount, frozen);
  EXPECT_FALSE(engine->end);
}

TEST_F(Countdown, AMissingDigitSkipsTheDisplayButNotTheCount) {
  Make(5, 4);  // no pictures for 4 and 5
  counterImage->sprite = nullptr;
  engine->OnStart.Invoke();
  // Leaves 4 s, which has no picture; the next frame leaves 3 s, the highest of the four pictures.
  rt.Frame(1);
  EXPECT_EQ(counterImage->sprite, nullptr);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);  // untouched with the digit
  rt.Frame(1);
  EXPECT_EQ(Shown(), 3);
  for (int i = 0; i < 3; ++i) rt.Frame(1);
  EXPECT_EQ(wins, 1);
}

TEST_F(Countdown, ALoseStopsItUntilTheNextStart) {
  Make(3, 4);
  engine->OnStart.Invoke();
  Frames(60);
  engine->OnLost.Invoke();
  Frames(5 * 60);
  EXPECT_EQ(wins, 0);
  engine->OnStart.Invoke();
  // The count goes on from where it stopped: one of its 3 seconds was used, so two more and a
  // frame are enough. A count begun again at 3 would not have won yet.
  Frames(2 * 60 + 1);
  EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace leveltest
