/*
 * Drives the level controller through whole outcomes and its timed work. A test calls Win or Lost
 * directly, or raises the drawer's OnEndedDrawing as a finished line would, then steps frames and
 * looks at the events, panel calls, bodies and capybaras. Time moves only through Frames, at 60
 * frames to the second, so delays can be checked to the frame. GameEngineTest builds the level in
 * SetUp and counts wins and losses, while Planks builds its own because a setting has to be stored
 * first. Bees and capybaras must be listed in the controller by hand, which the Make helpers do.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Bee/BeeNest.h"
#include "game/Characters/Capybara.h"
#include "game/Engine/Wood.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/game/Engine/LevelRig.h"

using ::testing::ElementsAre;

namespace leveltest {
namespace {

using Characters::Capybara;
using Characters::Bee::Bee;
using platform::BodyType;
using platform::Rigidbody;
using platform::Vector3;

class GameEngineTest : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    // The controller exists only after Build, so the listeners can't be added earlier. They go in
    // before the first frames, so an outcome raised during the start would be counted too.
    Build();
    engine->OnWin.Add([this] { ++wins; });
    engine->OnLost.Add([this] { ++losses; });
    Frames(2);  // the scene start, and the frame that the start routine waits
  }
  Capybara& MakeCapybara(const char* name, Vector3 at) {
    platform::GameObject& go = Child(name);
    go.transform().SetPosition(at);
    Capybara& c = go.AddComponent<Capybara>();
    // Adding the component doesn't replace this step: the tests list each capybara themselves, and
    // the order of the calls becomes the order of the list, which decides ties in GetClosest.
    engine->capybaras.emplace_back(&c);
    return c;
  }
  Bee& MakeBee(const char* name, Vector3 at, Capybara* target) {
    platform::GameObject& go = Child(name);
    go.transform().SetPosition(at);
    Bee& b = go.AddComponent<Bee>();
    // The target may be null; the NoTarget case below depends on that.
    b.SetTarget(target);
    engine->BeeNestManager.bees.emplace_back(&b);
    return b;
  }

  int wins = 0;
  int losses = 0;
};

// One ending: what is done to the controller, then how often each event must have been raised and
// which panel calls must have been made, in order.
struct EndCase {
  const char* name;
  std::function<void(Engine::GameEngine&)> play;
  int wins;
  int losses;
  std::vector<std::string> panels;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelEnd : public GameEngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, EndsOnceWhicheverWayItEnds) {
  const EndCase& c = GetParam();
  // The capture has to exist before play runs, as the outcome lines are logged during those calls.
  platform::log::Capture log;
  c.play(*engine);
  // One line per outcome, which whole-game runs read.
  EXPECT_EQ(log.Count("Level won"), c.wins);
  // The condition groups as (end and no win) ? 1 : 0. A refused win leaves end false and expects
  // no line, while the acid case expects one line although the event was raised outside Lost.
  EXPECT_EQ(log.Count("Level lost"), engine->end && c.wins == 0 ? 1 : 0);
  EXPECT_EQ(wins, c.wins);
  EXPECT_EQ(losses, c.losses);
  // No frame runs after play, so a won case lists only ShowTick; OpenPanel would follow a second
  // later.
  EXPECT_EQ(panels->calls, c.panels);
  // The level has ended exactly when some outcome was counted: 0 + 0 leaves it open, as after the
  // refused win.
  EXPECT_EQ(engine->end, c.wins + c.losses > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEnd,
                         ::testing::Values(EndCase{"HurtCapybaraThenWin",
                                                   [](Engine::GameEngine& e) {
                                                     // With lost already set, Win must do nothing at all:
                                                     // no event, no panel, and the level isn't ended.
                                                     e.lost = true;
                                                     e.Win();
                                                   },
                                                   0,
                                                   0,
                                                   {}},
                                           EndCase{"WinThenWater",
                                                   [](Engine::GameEngine& e) {
                                                     // The first outcome stands. A Lost after the win
                                                     // raises no event and shows no game over panel.
                                                     e.Win();
                                                     e.Lost();
                                                   },
                                                   1,
                                                   0,
                                                   {"ShowTick"}},
                                           EndCase{"LostTwice",
                                                   [](Engine::GameEngine& e) {
                                                     e.Lost();
                                                     e.Lost();
                                                   },
                                                   0,
                                                   1,
                                                   {"ShowGameOverPanel"}},
                                           EndCase{"LostThenALateNestsWin",
                                                   [](Engine::GameEngine& e) {
                                                     e.Lost();
                                                     e.Win();
                                                   },
                                                   0,
                                                   1,
                                                   {"ShowGameOverPanel"}},
                                           EndCase{"WinTwice",
                                                   [](Engine::GameEngine& e) {
                                                     e.Win();
                                                     e.Win();
                                                   },
                                                   1,
                                                   0,
                                                   {"ShowTick"}},
                                           // The acid raises OnLost itself and marks it raised; its
                                           // delayed loss only shows the panel.
                                           EndCase{"AcidThenDelayedLoss",
                                                   [](Engine::GameEngine& e) {
                                                     // The mark is what keeps Lost from raising OnLost a
                                                     // second time: losses stays at 1, yet the panel is
                                                     // still asked for.
                                                     e.lostInvoked = true;
                                                     e.OnLost.Invoke();
                                                     e.Lost();
                                                   },
                                                   0,
                                                   1,
                                                   {"ShowGameOverPanel"}}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // suite and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(GameEngineTest, WinPanelOpensAfterTheWinDelayInGameTime) {
  const double start = platform::Time::time();
  engine->Win();
  // At scale 0 game time stands still, so 120 frames, two seconds of real time, must not bring the
  // panel.
  platform::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_THAT(panels->calls, ElementsAre("ShowTick"));
  platform::Time::SetTimeScale(1);
  // One second takes 60 frames; the 61st is room to spare, since the recorded time below fixes the
  // delay itself.
  Frames(61);
  ASSERT_THAT(panels->calls, ElementsAre("ShowTick", "OpenPanel"));
  EXPECT_DOUBLE_EQ(panels->times[1] - start, 1.0);
}

TEST_F(GameEngineTest, NearBeeCheckRunsTwoSecondsAfterTheLineThenEverySecond) {
  // The capybaras stand 10 apart, far more than the threshold of 1, so a bee can only be near its
  // own.
  Capybara* capybaras[] = {&MakeCapybara("C1", {0, 0, 0}), &MakeCapybara("C2", {10, 0, 0}),
                           &MakeCapybara("C3", {20, 0, 0})};
  // B1 is in reach from the start and is caught by the first check. B2 and B3 wait 3 above their
  // capybaras, out of reach until the loop moves them.
  MakeBee("B1", {0.5f, 0, 0}, capybaras[0]);
  Bee& b2 = MakeBee("B2", {10, 3, 0}, capybaras[1]);
  Bee& b3 = MakeBee("B3", {20, 3, 0}, capybaras[2]);
  // Times are kept as whole ticks, so the comparison at the end can be exact.
  const int64_t start = platform::Time::GameTicks();
  drawer->OnEndedDrawing.Invoke();
  // -1 stands for not panicked yet; only the first sighting is stored.
  std::vector<int64_t> panicAt(3, -1);
  for (int frame = 1; frame <= 5 * 60; ++frame) {
    Frames(1);
    // Each later bee comes within reach half a second before the check that catches it.
    if (frame == 150) b2.transform().SetPosition({10, 0.5f, 0});
    if (frame == 210) b3.transform().SetPosition({20, 0.5f, 0});
    for (int i = 0; i < 3; ++i) {
      if (panicAt[i] < 0 && capybaras[i]->capybaraStatus.panicked) {
        panicAt[i] = platform::Time::GameTicks() - start;
      }
    }
  }
  constexpr int64_t kSecond = platform::Time::kTicksPerSecond;
  EXPECT_THAT(panicAt, ElementsAre(2 * kSecond, 3 * kSecond, 4 * kSecond));
}

struct NearCase {
  const char* name;
  float beeX;  // the capybara stands at the origin; the default threshold is 1
  // The distance that counts is the one to the bee's target: without one, a bee 0.1 away from a
  // capybara causes no panic.
  bool withTarget;
  bool levelEnded;
  bool panics;
};

class NearBee : public GameEngineTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(NearBee, PanicsOnlyWithinTheThresholdOfALiveLevel) {
  const NearCase& c = GetParam();
  Capybara& capybara = MakeCapybara("C", {0, 0, 0});
  MakeBee("B", {c.beeX, 0, 0}, c.withTarget ? &capybara : nullptr);
  drawer->OnEndedDrawing.Invoke();
  // Set after the line has been drawn, so the check is already scheduled and has to respect the
  // end when its time comes.
  engine->end = c.levelEnded;
  // 121 frames take in the first check at frame 120 but not the second at 180, so a single check
  // decides the case.
  Frames(2 * 60 + 1);
  EXPECT_EQ(capybara.capybaraStatus.panicked, c.panics);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearBee,
    ::testing::Values(NearCase{"WellWithin", 0.5f, true, false, true},
                      NearCase{"ExactlyAtTheThreshold", 1.0f, true, false, true},
                      NearCase{"JustBeyond", 1.001f, true, false, false},
                      NearCase{"NoTarget", 0.1f, false, false, false},
                      NearCase{"LevelEnded", 0.1f, true, true, false}),
    [](const ::testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

TEST_F(GameEngineTest, ABeeWhoseCapybaraIsGoneHasNoTarget) {
  Capybara& gone = MakeCapybara("Gone", {0, 0, 0});
  Bee& bee = MakeBee("B", {0.1f, 0, 0}, &gone);
  // The bee still holds its reference here; the test expects it to read as null rather than lead
  // to a destroyed capybara.
  rt.Destroy(gone.gameObject());
  drawer->OnEndedDrawing.Invoke();
  // Three seconds cover the checks at 2 s and 3 s, which must cope with a bee that has lost its
  // target.
  Frames(3 * 60);
  EXPECT_EQ(bee.Target(), nullptr);
  // Without a target the distance reads 5, not the 0.1 to where the capybara stood, which keeps it
  // beyond the threshold of 1.
  EXPECT_FLOAT_EQ(bee.Distance(), 5);
}

TEST_F(GameEngineTest, GetClosestKeepsTheFirstOfEqualDistancesAndSkipsTheGone) {
  // With no capybaras listed the answer is null, so callers have to allow for it.
  EXPECT_EQ(engine->GetClosest({0, 0, 0}), nullptr);
  // Left and Right are both 2 away from the origin. Left is listed first and must win the tie once
  // Deep, at 1.5, is gone.
  Capybara& left = MakeCapybara("Left", {-2, 0, 0});
  Capybara& right = MakeCapybara("Right", {2, 0, 0});
  Capybara& deep = MakeCapybara("Deep", {0, 0, 1.5f});  // z counts too
  EXPECT_EQ(engine->GetClosest({0, 0, 0}), &deep);
  rt.Destroy(deep.gameObject());
  // Being destroyed already counts as gone, before the end of the frame.
  EXPECT_EQ(engine->GetClosest({0, 0, 0}), &left);
  // From x = 1.9 Right is 0.1 away and Left 3.9, so the list order matters only for equal
  // distances.
  EXPECT_EQ(engine->GetClosest({1.9f, 0, 0}), &right);
  Frames(1);
  rt.Destroy(left.gameObject());
  rt.Destroy(right.gameObject());
  Frames(1);
  EXPECT_EQ(engine->GetClosest({0, 0, 0}), nullptr);
}

TEST_F(GameEngineTest, EndOfDrawingFreesTaggedBodiesUnderTheLevelRootOnly) {
  // Bodies start kinematic so that being freed shows as a change to Dynamic.
  auto kinematicBody = [](platform::GameObject& go) -> Rigidbody& {
    Rigidbody& body = go.AddComponent<Rigidbody>();
    body.SetBodyType(BodyType::Kinematic);
    return body;
  };
  platform::GameObject& group = Child("Group");
  // Placed inside a group, so the search has to go deeper than the direct children of the level
  // root.
  platform::GameObject& tagged = Child("Tagged", &group);
  tagged.SetTag("Player");
  Rigidbody& taggedBody = kinematicBody(tagged);
  Rigidbody& plainBody = kinematicBody(Child("Plain"));
  // A tagged object without a body must be passed over without stopping the others from being
  // freed.
  Child("TaggedWithoutBody", &group).SetTag("Player");
  // Created straight in the scene, beside the level root: the tag alone isn't enough to free a
  // body.
  platform::GameObject& outside = rt.activeScene().CreateObject("Outside");
  outside.SetTag("Player");
  Rigidbody& outsideBody = kinematicBody(outside);
  drawer->OnEndedDrawing.Invoke();
  EXPECT_EQ(taggedBody.bodyType(), BodyType::Dynamic);
  EXPECT_EQ(plainBody.bodyType(), BodyType::Kinematic);
  EXPECT_EQ(outsideBody.bodyType(), BodyType::Kinematic);
}

TEST_F(GameEngineTest, EndOfDrawingActivatesEveryNestWhichStartsTheCountdownEvent) {
  int starts = 0;
  engine->OnStart.Add([&] { ++starts; });
  Child("Nest A").AddComponent<Characters::Bee::BeeNest>();
  Child("Nest B").AddComponent<Characters::Bee::BeeNest>();
  // The nests enter the controller's list by themselves during this frame; drawing must not end
  // before that.
  Frames(1);
  ASSERT_EQ(engine->BeeNestManager.Nests.size(), 2u);
  // At 60 frames a second a wait of 0.04 s is 2.4 frames and so ends on the third; four waits take
  // the 12 frames stepped below.
  drawer->OnEndedDrawing.Invoke();
  // Each nest waits delayToSpawn (0.04 s) after each of its 4 entries before it reports.
  Frames(12);
  // OnStart is raised once for each nest, not once for the level, so its listeners must bear
  // repeats.
  EXPECT_EQ(starts, 2);
}

// The stored sound switch is read when the level starts, so it is stored before the level is made.
class Planks : public LevelRig, public ::testing::WithParamInterface<int> {
 protected:
  // GameEngineTest can't serve as the base here: its SetUp builds the level straight away and
  // leaves no room to store the setting.
  void SetUp() override {
    LevelRig::SetUp();
    platform::StoredSettings::SetInt("sound", GetParam());
    Build();
    Frames(2);
  }
};

// With the sound off the planks still fall after 0.5 s of real time, even with the game paused by a
// time scale of 0; only the buzz depends on the switch.
TEST_P(Planks, BecomeDynamicHalfASecondAfterTheLineWhateverTheSoundAndTimeScale) {
  const int storedSound = GetParam();
  platform::GameObject& plank = Child("Plank");
  Rigidbody& body = plank.AddComponent<Rigidbody>();
  body.SetBodyType(BodyType::Kinematic);
  plank.AddComponent<Engine::Wood>();
  platform::AudioSource& buzz = Child("Buzz").AddComponent<platform::AudioSource>();
  std::string error;
  sound->beesAudioSource = &buzz;
  sound->beesAudioClip = platform::AudioClip::Load(
      std::string(INKSHIELD_ASSETS_DIR) + "/sounds/bee_buzz_loop.wav", error);
  ASSERT_TRUE(sound->beesAudioClip) << error;
  // The plank joins the controller's woods during this frame, and only then can the end of the
  // line schedule its fall.
  Frames(1);
  ASSERT_EQ(engine->woods.size(), 1u);

  platform::Time::SetTimeScale(0);
  drawer->OnEndedDrawing.Invoke();
  // 29 frames are about 0.483 s, just short of the delay; the next frame reaches 0.5 s.
  Frames(29);
  EXPECT_EQ(body.bodyType(), BodyType::Kinematic);
  Frames(1);
  EXPECT_EQ(body.bodyType(), BodyType::Dynamic);
  // Any value but 0 counts as on, which is why 2 is among the parameters.
  EXPECT_EQ(buzz.isPlaying(), storedSound != 0);
  // With the sound off the source isn't even given the clip.
  EXPECT_EQ(buzz.clip != nullptr, storedSound != 0);
  platform::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, Planks, ::testing::Values(0, 1, 2));

TEST_F(GameEngineTest, EverythingScheduledEndsWithTheController) {
  Capybara& capybara = MakeCapybara("C", {0, 0, 0});
  MakeBee("B", {0.1f, 0, 0}, &capybara);
  platform::GameObject& plank = Child("Plank");
  Rigidbody& body = plank.AddComponent<Rigidbody>();
  body.SetBodyType(BodyType::Kinematic);
  plank.AddComponent<Engine::Wood>();
  Frames(1);
  drawer->OnEndedDrawing.Invoke();
  // Win shows the tick at once and leaves the opening of the panel pending, next to the planks'
  // fall.
  engine->Win();
  rt.Destroy(engine->gameObject());
  Frames(1);
  EXPECT_EQ(Engine::GameEngine::Engine.Get(), nullptr);
  // Five seconds outlast every delay involved: 0.5 s for the planks, 1 s for the panel and 2 s for
  // the first bee check.
  Frames(5 * 60);
  EXPECT_EQ(body.bodyType(), BodyType::Kinematic);
  EXPECT_FALSE(capybara.capybaraStatus.panicked);
  EXPECT_THAT(panels->calls, ElementsAre("ShowTick"));
}

}  // namespace
}  // namespace leveltest
