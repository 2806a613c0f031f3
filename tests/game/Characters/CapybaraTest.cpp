/*
 * Drives a capybara frame by frame and checks how it turns to bees, panics, cries when injured and
 * grins on a win, reading back its sprites, sensors, sounds and log. The usual order is to place
 * the capybara, add bees, finish the line, let time pass and compare. Watch checks the head and
 * sensor on every frame it runs, so a whole path of angles is proven and not just its end. The
 * loss tests add sounds and mostly start from TurnedTo, because the angle held at the injury
 * decides what follows.
 */
#include "game/Characters/Capybara.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/GrinEyes.h"
#include "game/Others/OnTriggerDelegation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/game/Characters/CapybaraRig.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace leveltest {
namespace {

using Characters::Capybara;
using Characters::Bee::Bee;
using platform::GameObject;
using platform::Vector3;

class CapybaraTest : public CapybaraRig {
 protected:
  // Runs frames while recording each new shown angle and checking that one head and one solid
  // sensor, the one of the angle being reached, exist at every frame.
  std::vector<int> Watch(const Capybara& c, double seconds) {
    // Holds the angle shown after the first frame and then each change, so a path begins with the
    // angle held on entry. Only consecutive repeats are dropped: a head that goes back is recorded
    // again, as in 3, 2, 3.
    std::vector<int> visited;
    // Rounds because the quotient can land just under a whole number, and truncating it would lose
    // a frame.
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
      Frames(1);
      const std::vector<int> shown = Shown(c);
      EXPECT_EQ(shown.size(), 1u) << "frame " << i;
      // The sensor is compared with currentIndex and not with the shown head, since the head lags
      // behind during a cross-fade.
      EXPECT_THAT(Solid(c), ElementsAre(c.currentIndex)) << "frame " << i;
      // A failed EXPECT does not stop the loop, so the size is tested again before shown[0] is
      // read.
      if (shown.size() == 1 && (visited.empty() || visited.back() != shown[0])) {
        visited.push_back(shown[0]);
      }
    }
    return visited;
  }
  // Lists the angles from one end to the other, both included, in either direction: 0 to 3 gives
  // 0, 1, 2, 3. Equal ends give one entry, because the end test comes before the step.
  static std::vector<int> Path(int from, int to) {
    std::vector<int> out;
    for (int a = from;; a += from < to ? 1 : -1) {
      out.push_back(a);
      if (a == to) return out;
    }
  }
  // A foreign collider reported inside the head sensor of `angle` (or reported gone).
  void Occupy(Capybara& c, int angle, bool inside) {
    // Made on the first call and reused, so a later "gone" report names the same collider as the
    // "inside" report before it. It stands at (50, 50), away from the capybara, and the reports
    // are handed straight to the sensors.
    if (!blocker) {
      GameObject& go = rt.activeScene().CreateObject("plank");
      go.transform().SetPosition({50, 50, 0});
      blocker = &go.AddComponent<platform::BoxCollider>();
    }
    const Others::OnTriggerDelegation d(Sensors(c).sensors[angle].Get(), blocker);
    if (inside) {
      Sensors(c).SensorDetected(d);
    } else {
      Sensors(c).SensorLost(d);
    }
  }

  platform::BoxCollider* blocker = nullptr;
};

TEST(CapybaraAngle, BandsOfTheHorizontalShareAndTheirEdges) {
  // Each edge is listed with a value just inside its neighbour. The edges at 0.2, 0.4, 0.6, -0.6
  // and -0.2 belong to the outer band, but -0.4 belongs to the inner one: -0.41 gives 1 while -0.4
  // gives 2.
  const std::vector<std::pair<float, int>> cases = {
      {-1, 0},    {-0.6f, 0},  {-0.59f, 1}, {-0.41f, 1}, {-0.4f, 2}, {-0.21f, 2},
      {-0.2f, 2}, {-0.19f, 3}, {0, 3},      {0.19f, 3},  {0.2f, 4},  {0.39f, 4},
      {0.4f, 5},  {0.59f, 5},  {0.6f, 6},   {1, 6}};
  for (const auto& [x, angle] : cases) EXPECT_EQ(Capybara::AngleFor(x), angle) << x;
}

struct TurnCase {
  // Becomes the end of the test's name, so gtest needs it to be unique and made of letters, digits
  // or underscores.
  const char* name;
  float x;  // horizontal share of the direction from the capybara to the bee
  // Mirroring turns the expected angle a into 6 - a: a share of -0.5 gives 1 on a plain capybara
  // and 5 on a mirrored one.
  bool mirrored;
  int angle;
};

class CapybaraTurn : public CapybaraTest, public ::testing::WithParamInterface<TurnCase> {};

// Once the line is finished the head turns to the bee one angle per cross-fade, the solid sensor
// moving with it, and the pupils of each shown angle look at the bee.
TEST_P(CapybaraTurn, TurnsOneAngleAtATimeAndItsPupilsFollowTheBee) {
  Capybara& c = Place({0, 0, 0}, GetParam().mirrored);
  Bee& bee = BeeToward(c, GetParam().x);
  FinishLine();
  // The head starts at 0, so a share of 0.3, which is angle 4, must show 0, 1, 2, 3, 4 with none
  // skipped.
  EXPECT_THAT(Watch(c, 2.0), ElementsAreArray(Path(0, GetParam().angle)));
  EXPECT_EQ(c.currentIndex, GetParam().angle);
  EXPECT_THAT(Solid(c), ElementsAre(GetParam().angle));
  EXPECT_EQ(c.noticedBee.Get(), &bee.gameObject());
  EXPECT_TRUE(bee.targeted);

  const Vector3 toBee = bee.transform().position() - c.transform().position();
  for (const auto& ref : c.renderers[GetParam().angle]->eyes) {
    ASSERT_TRUE(ref);
    const GameObject& pupil = *ref->pupil;
    EXPECT_TRUE(pupil.activeInHierarchy());
    const Vector3 off = pupil.transform().position() - ref->eye->transform().position();
    EXPECT_NEAR(off.Magnitude(), ref->eyeRadius, 1e-4f);
    // A negative dot product puts the pupil's offset in the half-plane facing away from the bee.
    // With the length check above it, the pupil lies on the far rim of the eye.
    EXPECT_LT(off.x * toBee.x + off.y * toBee.y, 0) << "the pupil sits away from the bee";
  }
}

INSTANTIATE_TEST_SUITE_P(Bees, CapybaraTurn,
                         ::testing::Values(TurnCase{"FarRight", 1, false, 6},
                                           TurnCase{"FarRightOfAMirroredOne", 1, true, 0},
                                           TurnCase{"Above", 0, false, 3},
                                           TurnCase{"UpLeft", -0.5f, false, 1},
                                           TurnCase{"UpLeftOfAMirroredOne", -0.5f, true, 5},
                                           TurnCase{"UpRight", 0.3f, false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A share of 0.5 asks for angle 5, but the sensor of angle 3 is occupied before the head starts,
// so the head stops at 2. The goal is kept: freeing the sensor is enough to resume, with no new
// search from the test.
TEST_F(CapybaraTest, WaitsBeforeAnOccupiedAngleAndGoesOnOnceItIsFree) {
  Capybara& c = Place();
  BeeToward(c, 0.5f);
  Occupy(c, 3, true);
  FinishLine();
  EXPECT_THAT(Watch(c, 2.0), ElementsAre(0, 1, 2));
  EXPECT_THAT(Solid(c), ElementsAre(2));
  Occupy(c, 3, false);
  EXPECT_THAT(Watch(c, 1.0), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(Solid(c), ElementsAre(5));
}

// The bee at share 1 would draw the head to 6. With angle changes off it stays at 0, and the
// panic's forced step takes it to 1 with no ordinary steps after it.
TEST_F(CapybaraTest, WithoutAngleChangesOnlyForcedStepsMove) {
  Capybara& c = Place();
  engine->capybaraSkins[0].shouldChangeAngle = false;
  Bee& bee = BeeToward(c, 1);
  FinishLine();
  EXPECT_THAT(Watch(c, 1.5), ElementsAre(0));
  c.Panic(&bee);
  EXPECT_THAT(Watch(c, 1.5), ElementsAre(0, 1));
}

struct ClosestCase {
  const char* name;
  std::vector<Vector3> bees;
  int noticed;  // index into bees, -1 for none
};

class ClosestBee : public CapybaraTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestBee, IsTheFirstOfTheStrictlyNearest) {
  Capybara& c = Place();
  std::vector<Bee*> bees;
  for (const Vector3& at : GetParam().bees) bees.push_back(&MakeBee(at));
  FinishLine();
  Seconds(0.5);
  // True even when no bee is noticed, as in TooFarAway, so this flag tells that a search was begun
  // and not that it found something.
  EXPECT_TRUE(c.capybaraStatus.hasTarget);
  const int n = GetParam().noticed;
  EXPECT_EQ(c.noticedBee.Get(), n < 0 ? nullptr : &bees[n]->gameObject());
  // With n at -1 no index matches, so no bee may be marked as targeted.
  for (std::size_t i = 0; i < bees.size(); ++i) EXPECT_EQ(bees[i]->targeted, int(i) == n) << i;
}

// The tie is run in both orders and index 0 wins each time, so the order of creation decides and
// not the side. In DepthCounts the first bee is about 2.83 from the origin and the second 2.5;
// without depth the first would win at 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, ClosestBee,
    ::testing::Values(ClosestCase{"EqualDistances", {{-2, 1, 0}, {2, 1, 0}}, 0},
                      ClosestCase{"EqualDistancesSwapped", {{2, 1, 0}, {-2, 1, 0}}, 0},
                      ClosestCase{"NearerSecond", {{3, 0, 0}, {0, 2, 0}}, 1},
                      ClosestCase{"DepthCounts", {{0, 2, 2}, {0, 2.5f, 0}}, 1},
                      ClosestCase{"TooFarAway", {{320, 0, 0}}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CapybaraTest, NoticesNothingWithoutBeesYetTurnsWhenANestReleasesThem) {
  Capybara& c = Place();
  FinishLine();
  Seconds(1.0);
  EXPECT_FALSE(c.capybaraStatus.hasTarget) << "no bee: no search";
  Bee& bee = BeeToward(c, 1);
  // The line was finished while there was no bee, so this event has to start the search. The bee
  // is made first so that the search can find it.
  engine->OnStart.Invoke();
  Watch(c, 2.0);
  EXPECT_EQ(c.noticedBee.Get(), &bee.gameObject());
  EXPECT_EQ(c.currentIndex, 6);
}

TEST_F(CapybaraTest, ALaterWatchKeepsTheFaceOfTheAngleShown) {
  Capybara& c = Place();
  BeeToward(c, 0.3f);
  FinishLine();
  Watch(c, 2.0);
  ASSERT_EQ(c.currentIndex, 4);
  engine->OnStart.Invoke();  // the nest has released its last bee
  Seconds(0.5);
  // The new search must set the worried face for angle 4, the one on show, and leave the head
  // where it is.
  EXPECT_EQ(c.renderers[4]->renderer->sprite, engine->capybaraSkins[0].worryAngles[4]);
  EXPECT_THAT(Shown(c), ElementsAre(4));
}

TEST_F(CapybaraTest, ACompletionThatStartsTheNextCrossFadeRunsOnce) {
  Capybara& c = Place();
  const SpriteRef a = Sprite("head_panic2_3.svg");
  const SpriteRef b = Sprite("head_panic2_2.svg");
  int first = 0;
  int second = 0;
  // The completion calls Animate on the same capybara while the first cross-fade is just ending.
  // If the old completion were still registered at that point it could run again, and first would
  // pass 1.
  c.Animate(
      a, 0.1f,
      [&] {
        ++first;
        c.Animate(
            b, 0.1f, [&] { ++second; }, 0.05f);
      },
      0);
  Seconds(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  const auto* head = c.renderers[0]->renderer.Get();
  EXPECT_EQ(head->sprite, b);
  EXPECT_EQ(c._fader->color.a, 0);

  // Stopping a cross-fade under way completes it at once, and only once.
  c.Animate(
      a, 1.0f, [&] { ++first; }, 0);
  // No frame has run since the fade began, so the raised count and the new sprite can come only
  // from the stop itself.
  c.StopAnimation();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(head->sprite, a);
  c.StopAnimation();
  // Runs longer than the stopped fade's 1.0 s, so a completion left behind would have shown up in
  // the count.
  Seconds(1.5);
  EXPECT_EQ(first, 2);
}

TEST_F(CapybaraTest, ABeeBackInItsPoolCountsAsGoneWhenTheTargetChanges) {
  Capybara& c = Place();
  Bee& near = MakeBee({1, 1, 0}, "Near");
  Bee& far = MakeBee({3, 3, 0}, "Far");
  FinishLine();
  Seconds(0.5);
  ASSERT_EQ(c.noticedBee.Get(), &near.gameObject());

  c.ChangeTargetBee();
  Seconds(0.3);
  EXPECT_EQ(c.noticedBee.Get(), &near.gameObject()) << "a bee in play stays noticed";

  // A pooled bee is switched off but still exists, so the reference to it does not become empty.
  // Its activity has to be looked at for it to count as gone.
  near.gameObject().SetActive(false);
  c.ChangeTargetBee();
  // The two waits bracket the change: the old bee is still noticed at 0.1 s after the call and the
  // other one is by 0.3 s.
  Seconds(0.1);
  EXPECT_EQ(c.noticedBee.Get(), &near.gameObject()) << "after 0.2 s";
  Seconds(0.2);
  EXPECT_EQ(c.noticedBee.Get(), &far.gameObject());
}

TEST_F(CapybaraTest, APanicStepMovesTheSolidSensorWithTheHead) {
  Capybara& c = Place();
  Bee& bee = BeeToward(c, 0);
  FinishLine();
  Watch(c, 1.5);
  ASSERT_EQ(c.currentIndex, 3);
  c.Panic(&bee);
  // Read before any frame runs: the sensor is already at 2 while the head still shows 3, which is
  // why the path below starts with 3.
  EXPECT_THAT(Solid(c), ElementsAre(2)) << "at once, with the forced step";
  EXPECT_THAT(Watch(c, 1.0), ElementsAre(3, 2, 3)) << "the next ordinary step goes back";
  EXPECT_EQ(c.renderers[2]->renderer->sprite, engine->capybaraSkins[0].panicAngles[2]);
  EXPECT_EQ(c.renderers[3]->renderer->sprite, engine->capybaraSkins[0].panicAngles[3]);
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

// The capybara with the level's sounds: a hurt sound and three fail jingles.
class CapybaraLoss : public CapybaraTest {
 protected:
  void SetUp() override {
    CapybaraTest::SetUp();
    // The order matters: clips[0] is the hurt sound and clips[1] to clips[3] are the jingles, and
    // the tests index them that way.
    for (const char* file : {"hurt.wav", "fail_1.wav", "fail_2.wav", "fail_3.wav"}) {
      std::string error;
      clips.push_back(
          platform::AudioClip::Load(std::string(INKSHIELD_ASSETS_DIR) + "/sounds/" + file, error));
      ASSERT_TRUE(clips.back()) << error;
    }
    sound->hurtAudio = clips[0];
    sound->gameFailAudios = {clips[1], clips[2], clips[3]};
    // The jingle and the hurt sound get a source each, so isPlaying tells which of the two was
    // started.
    gameState = &Child("GameState").AddComponent<platform::AudioSource>();
    capybaraSource = &Child("Capybara sound").AddComponent<platform::AudioSource>();
    sound->gameStateAudioSource = gameState;
    sound->capybaraAudioSource = capybaraSource;
  }
  // The capybara turned to `angle` toward a bee.
  Capybara& TurnedTo(int angle) {
    // One share from inside the band of each angle, indexed by angle, which must be 0 to 6: -0.3
    // gives 2 and 0.3 gives 4.
    static const float kShare[] = {-1, -0.5f, -0.3f, 0, 0.3f, 0.5f, 1};
    Capybara& c = Place();
    bee = &BeeToward(c, kShare[angle]);
    FinishLine();
    // Long enough for the longest turn, the six steps from 0 to 6.
    Seconds(2.0);
    EXPECT_EQ(c.currentIndex, angle);
    return c;
  }

  std::vector<std::shared_ptr<platform::AudioClip>> clips;
  platform::AudioSource* gameState = nullptr;
  platform::AudioSource* capybaraSource = nullptr;
  Bee* bee = nullptr;
};

struct LossCase {
  int angle;
  std::vector<int> roll;  // the injured faces shown after the wait, in order
  bool left;              // ends on cryLeft (else cryRight)
  std::vector<std::string> log;
};

class LosingSequence : public CapybaraLoss, public ::testing::WithParamInterface<LossCase> {};

// The head angle at the injury decides the roll and the crying face; the level is lost at the end.
TEST_P(LosingSequence, RollsToASideCriesAndLosesTheLevel) {
  const LossCase& p = GetParam();
  Capybara& c = TurnedTo(p.angle);
  const auto& m = engine->capybaraSkins[0];
  platform::SpriteRenderer* head = c.renderers[p.angle]->renderer.Get();
  // Starts after the turn, so the log holds only what the injury writes.
  platform::log::Capture log;
  c.Injured();
  // Set by Injured itself, before a frame runs; the end of the level and its panel are checked
  // only after the loop.
  EXPECT_TRUE(engine->lost);
  EXPECT_TRUE(capybaraSource->isPlaying()) << "the hurt sound";

  std::vector<SpriteRef> faces;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    // Keeps changes only. The worried face comes first because the injured face replaces it when
    // its fade is over, not when it begins.
    if (faces.empty() || faces.back() != head->sprite) faces.push_back(head->sprite);
    if (c.capybaraStatus.crying) {
      for (const auto& eye : c.renderers[p.angle]->eyes) EXPECT_FALSE(eye->pupil->activeSelf());
    }
  }
  // An injury at 3 gives six faces: worried 3, injured 3, 2, 1 and 0, then cryLeft.
  std::vector<SpriteRef> expected = {m.worryAngles[p.angle], m.panic2Angles[p.angle]};
  for (int a : p.roll) expected.push_back(m.panic2Angles[a]);
  expected.push_back(p.left ? m.cryLeft : m.cryRight);
  EXPECT_EQ(faces, expected);
  EXPECT_EQ(log.Texts(), p.log);
  EXPECT_THAT(panels->calls, ElementsAre("ShowGameOverPanel"));
  EXPECT_TRUE(engine->end);
  EXPECT_THAT(Shown(c), ElementsAre(p.angle)) << "the roll draws on the head of the injury";
}

// Puts the lines of one branch between those shared by every case. Log(5, ...) with two steps
// gives six lines, the second being "index: 5".
std::vector<std::string> Log(int angle, std::vector<std::string> steps) {
  std::vector<std::string> out = {"Starting to lose 1...", "index: " + std::to_string(angle)};
  for (auto& s : steps) out.push_back(std::move(s));
  out.push_back("losing...");
  out.push_back("Level lost");  // the level controller's own line
  return out;
}

// At 0 and 6 the head is already at a side, so there is no roll. Angles 3 and 4 go down to 0 and
// end on cryLeft, while 5 goes up to 6 and ends on cryRight.
INSTANTIATE_TEST_SUITE_P(
    Angles, LosingSequence,
    ::testing::Values(LossCase{0, {}, true, Log(0, {"starting losing..."})},
                      LossCase{6, {}, false, Log(6, {"starting losing..."})},
                      LossCase{3,
                               {2, 1, 0},
                               true,
                               Log(3, {"Trying to decrease", "Decreasing", "Decreasing",
                                       "Decreasing", "ending losing..."})},
                      LossCase{4,
                               {3, 2, 1, 0},
                               true,
                               Log(4, {"Trying to decrease", "Decreasing", "Decreasing",
                                       "Decreasing", "Decreasing", "ending losing..."})},
                      LossCase{5, {6}, false, Log(5, {"Trying to decrease", "Increasing"})}),
    [](const auto& info) { return "Angle" + std::to_string(info.param.angle); });

// With the default timings an injury at angle 3 runs: injured face over 0.3 s; crying and the roll
// from 0.375 s, 0.14 s a step; the jingle and the crying face from 0.795 s; the loss at 1.545 s.
TEST_F(CapybaraLoss, AtAngleThreeItsStepsComeAtTheirTimes) {
  Capybara& c = TurnedTo(3);
  const auto& m = engine->capybaraSkins[0];
  platform::SpriteRenderer* head = c.renderers[3]->renderer.Get();
  const double start = platform::Time::time();
  c.Injured();
  std::vector<std::pair<SpriteRef, double>> faces;
  double crying = -1;
  double jingle = -1;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const double t = platform::Time::time() - start;
    // The first comparison is with the worried face, so the face held before the injury is not
    // recorded and five changes remain.
    if (head->sprite != (faces.empty() ? m.worryAngles[3] : faces.back().first)) {
      faces.emplace_back(head->sprite, t);
    }
    if (crying < 0 && c.capybaraStatus.crying) crying = t;
    if (jingle < 0 && gameState->isPlaying()) jingle = t;
  }
  const double step = kFrame + 1e-6;
  ASSERT_EQ(faces.size(), 5u);
  // Each time is when a face lands on the head: the roll starts at 0.375 and adds 0.14 a step
  // (0.515, 0.655, 0.795), and the crying face, begun at 0.795, lands 0.3 s later at 1.095.
  const std::pair<SpriteRef, double> expected[] = {{m.panic2Angles[3], 0.3},
                                                   {m.panic2Angles[2], 0.515},
                                                   {m.panic2Angles[1], 0.655},
                                                   {m.panic2Angles[0], 0.795},
                                                   {m.cryLeft, 1.095}};
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(faces[i].first, expected[i].first) << i;
    EXPECT_GE(faces[i].second, expected[i].second - 1e-6) << i;
    // A stage may start up to a frame late and the next one inherits the delay, so the allowance
    // grows by one frame per face: three frames for the third. Nothing may come early beyond
    // rounding.
    EXPECT_LE(faces[i].second, expected[i].second + (i + 1) * step) << i;
  }
  EXPECT_NEAR(crying, 0.375, step);
  EXPECT_GE(jingle, 0.795 - 1e-6);
  EXPECT_LE(jingle, 0.795 + 4 * step);
  ASSERT_EQ(panels->times.size(), 1u);
  EXPECT_GE(panels->times[0] - start, 1.545 - 1e-6);
  EXPECT_LE(panels->times[0] - start, 1.545 + 5 * step);
}

TEST_F(CapybaraLoss, ASecondInjuryOrAPanicAfterItChangesNothing) {
  Capybara& c = TurnedTo(3);
  c.Injured();
  Seconds(0.1);
  // Copies taken between the two injuries. The second injury and the panic are compared with them
  // before another frame runs, so the first sequence cannot account for a difference.
  const auto status = c.capybaraStatus;
  const auto sprites = c.sprites;
  platform::log::Capture log;
  c.Injured();
  c.Panic(bee);
  EXPECT_TRUE(log.Texts().empty());
  EXPECT_EQ(c.sprites, sprites) << "no panic faces";
  EXPECT_FALSE(c.shakeTween().IsActive());
  EXPECT_EQ(c.capybaraStatus.panicking, status.panicking);
  EXPECT_EQ(c.currentIndex, 3);
  Seconds(2.0);
  // A single call over the whole run shows that the second injury did not start a second sequence.
  EXPECT_THAT(panels->calls, ElementsAre("ShowGameOverPanel"));
}

TEST_F(CapybaraLoss, AnInjuryAfterTheLevelHasEndedPlaysNothing) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    Capybara& c = Place();
    if (won) {
      engine->Win();
    } else {
      engine->Lost();
    }
    // Drops what the win or the loss put there, so only calls made after the injury are examined.
    panels->calls.clear();
    c.Injured();
    Seconds(2.0);
    EXPECT_FALSE(c.capybaraStatus.injured);
    EXPECT_FALSE(capybaraSource->isPlaying());
    EXPECT_FALSE(gameState->isPlaying());
    EXPECT_EQ(engine->lost, false);
    EXPECT_THAT(panels->calls, ::testing::Not(::testing::Contains("ShowGameOverPanel")));
    // The fixture is shared by both rounds, so the level is put back in play and the old capybara
    // removed before the next one is placed.
    engine->end = false;
    rt.Destroy(c.gameObject());
    Frames(1);
  }
}

TEST_F(CapybaraLoss, TheFailJingleIsOneOfTheLevelsJingles) {
  Capybara& c = Place();
  std::vector<int> picked(3, 0);
  // If the three jingles are equally likely, one given jingle is absent from sixty picks with a
  // chance of about 3 in 10^11, so the test does not fail by luck in practice.
  for (int i = 0; i < 60; ++i) {
    c.ForceLose();
    ASSERT_TRUE(gameState->isPlaying());
    for (int k = 0; k < 3; ++k) picked[k] += gameState->clip == clips[k + 1];
  }
  for (int k = 0; k < 3; ++k) EXPECT_GT(picked[k], 0) << "jingle " << k << " never played";
  // The three counts add up to the number of calls, so no other clip was ever chosen.
  EXPECT_EQ(picked[0] + picked[1] + picked[2], 60);

  sound->gameFailAudios.clear();
  // The calls above left the source playing with a clip set; both are cleared so that the check
  // below speaks of the next call alone.
  gameState->Stop();
  gameState->clip = nullptr;
  c.ForceLose();
  EXPECT_FALSE(gameState->isPlaying()) << "no jingles: none plays, the sequence goes on";
  Seconds(1.0);
  EXPECT_TRUE(engine->end);
}

TEST_F(CapybaraLoss, WithTheSoundOffNeitherHurtNorJinglePlays) {
  platform::StoredSettings::SetInt("sound", 0);
  Capybara& c = TurnedTo(0);
  // Shows that the stored setting took effect; without it the silence below could have another
  // cause.
  ASSERT_TRUE(sound->soundOff);
  c.Injured();
  Seconds(2.0);
  EXPECT_TRUE(engine->end);
  EXPECT_FALSE(capybaraSource->isPlaying());
  EXPECT_FALSE(gameState->isPlaying());
  EXPECT_EQ(gameState->clip, nullptr);
}

TEST_F(CapybaraLoss, ThePanicShakeEndsWhereItStartedOnAWin) {
  Capybara& c = TurnedTo(3);
  platform::Transform& shaken = *c.transformToShake;
  const Vector3 start = shaken.localPosition();
  c.Panic(bee);
  EXPECT_TRUE(c.capybaraStatus.panicked);
  bool moved = false;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Gathered over all frames, because a shake passes through its start and one reading could
    // miss the movement.
    moved |= shaken.localPosition() != start;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(c.shakeTween().IsActive()) << "it goes on until the win";
  engine->Win();
  // The shake is not cut off but finishes its cycle, which takes up to one shakeDuration, and so
  // it ends exactly on the start position.
  Seconds(c.shakeDuration + 0.05);
  EXPECT_FALSE(c.shakeTween().IsActive());
  EXPECT_EQ(shaken.localPosition(), start);
  c.Panic(bee);
  EXPECT_FALSE(c.shakeTween().IsActive()) << "no panic after the end";
}

TEST_F(CapybaraLoss, AnInjuryStopsThePanicShakeAfterItsCycle) {
  Capybara& c = TurnedTo(3);
  const Vector3 start = c.transformToShake->localPosition();
  c.Panic(bee);
  Seconds(0.5);
  c.Injured();
  Seconds(c.shakeDuration + 0.05);
  EXPECT_FALSE(c.shakeTween().IsActive());
  EXPECT_EQ(c.transformToShake->localPosition(), start);
}

// With angle changes on, the grin has the index of the head angle. With them off there are two:
// angle 3 gives grin 0 and angle 4 gives grin 1.
struct GrinCase {
  bool shouldChangeAngle;
  int angle;
  int grin;
};

class WinGrin : public CapybaraLoss, public ::testing::WithParamInterface<GrinCase> {};

// The grin replaces the head; its eyes glance to one side once and come back: each eye but the
// last at once (the next eye's cross-fade completes the one before), the last after its fade.
TEST_P(WinGrin, ReplacesTheHeadAndItsEyesGlanceOnce) {
  Capybara& c = TurnedTo(GetParam().angle);
  // Set after the turn, because a head that may not change its angle would stay at 0 and never
  // reach the one under test.
  engine->capybaraSkins[0].shouldChangeAngle = GetParam().shouldChangeAngle;
  engine->Win();
  Seconds(0.35);
  GameObject& grin = *c.grins[GetParam().grin];
  EXPECT_TRUE(grin.activeSelf());
  for (int g = 0; g < 7; ++g) EXPECT_EQ(c.grins[g]->activeSelf(), g == GetParam().grin) << g;
  EXPECT_TRUE(Shown(c).empty()) << "the head is hidden";
  const auto& eyes = grin.GetComponent<Characters::GrinEyes>()->eyes;
  // An empty list would let both loops below pass without checking anything.
  ASSERT_FALSE(eyes.empty());
  Seconds(0.45);  // 0.8 s: every eye has reached its other side and not yet left it
  for (const auto& e : eyes) EXPECT_NEAR(e->eye->transform().localPosition().x, e->maxX, 1e-5f);
  Seconds(1.2);
  for (const auto& e : eyes) EXPECT_NEAR(e->eye->transform().localPosition().x, e->minX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Grins, WinGrin,
                         ::testing::Values(GrinCase{true, 4, 4}, GrinCase{false, 4, 1},
                                           GrinCase{false, 3, 0}, GrinCase{true, 0, 0}),
                         [](const auto& info) {
                           return std::string(info.param.shouldChangeAngle ? "PerAngle" : "Two") +
                                  "At" + std::to_string(info.param.angle);
                         });

// Capybaras taken out mid-level (the acid) take everything they scheduled with them: a panic
// shake of an object outside them, a losing sequence, the handlers of the level's events.
TEST_F(CapybaraLoss, NothingCallsIntoACapybaraDestroyedMidLevel) {
  Capybara& shaking = Place({-2, 0, 0});
  Capybara& hurt = Place({2, 0, 0});
  Bee& near = MakeBee({0, 3, 0});
  FinishLine();
  Seconds(1.0);
  GameObject& outside = Child("Outside");
  // The shaken object outlives the capybara, so a shake left running would still move it where the
  // test can see.
  shaking.transformToShake = &outside.transform();
  shaking.Panic(&near);
  hurt.Injured();
  // Both capybaras are removed in the middle of their work: one is shaking, the other has not yet
  // reached its loss.
  Seconds(0.3);
  rt.Destroy(shaking.gameObject());
  rt.Destroy(hurt.gameObject());
  Frames(1);
  const Vector3 left = outside.transform().localPosition();
  // The events are raised by hand because a handler still registered would now run on a destroyed
  // capybara.
  drawer->OnEndedDrawing.Invoke();
  engine->OnStart.Invoke();
  engine->OnWin.Invoke();
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ASSERT_EQ(outside.transform().localPosition(), left) << "frame " << i;
  }
  EXPECT_TRUE(panels->calls.empty()) << "the losing sequence ended with its capybara";
}

}  // namespace
}  // namespace leveltest
