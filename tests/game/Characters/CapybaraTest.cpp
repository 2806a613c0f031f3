#include "game/Characters/Capybara.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Others/OnTriggerDelegation.h"
#include "platform/physics/BoxCollider.h"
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
    std::vector<int> visited;
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
      Frames(1);
      const std::vector<int> shown = Shown(c);
      EXPECT_EQ(shown.size(), 1u) << "frame " << i;
      EXPECT_THAT(Solid(c), ElementsAre(c.currentIndex)) << "frame " << i;
      if (shown.size() == 1 && (visited.empty() || visited.back() != shown[0])) {
        visited.push_back(shown[0]);
      }
    }
    return visited;
  }
  static std::vector<int> Path(int from, int to) {
    std::vector<int> out;
    for (int a = from;; a += from < to ? 1 : -1) {
      out.push_back(a);
      if (a == to) return out;
    }
  }
  // A foreign collider reported inside the head sensor of `angle` (or reported gone).
  void Occupy(Capybara& c, int angle, bool inside) {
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
  const std::vector<std::pair<float, int>> cases = {
      {-1, 0},    {-0.6f, 0},  {-0.59f, 1}, {-0.41f, 1}, {-0.4f, 2}, {-0.21f, 2},
      {-0.2f, 2}, {-0.19f, 3}, {0, 3},      {0.19f, 3},  {0.2f, 4},  {0.39f, 4},
      {0.4f, 5},  {0.59f, 5},  {0.6f, 6},   {1, 6}};
  for (const auto& [x, angle] : cases) EXPECT_EQ(Capybara::AngleFor(x), angle) << x;
}

struct TurnCase {
  const char* name;
  float x;  // horizontal share of the direction from the capybara to the bee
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
  EXPECT_TRUE(c.capybaraStatus.hasTarget);
  const int n = GetParam().noticed;
  EXPECT_EQ(c.noticedBee.Get(), n < 0 ? nullptr : &bees[n]->gameObject());
  for (std::size_t i = 0; i < bees.size(); ++i) EXPECT_EQ(bees[i]->targeted, int(i) == n) << i;
}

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
  engine->OnStart.Invoke();
  Watch(c, 2.0);
  EXPECT_EQ(c.noticedBee.Get(), &bee.gameObject());
  EXPECT_EQ(c.currentIndex, 6);
}

TEST_F(CapybaraTest, ACompletionThatStartsTheNextCrossFadeRunsOnce) {
  Capybara& c = Place();
  const SpriteRef a = Sprite("head_panic2_3.svg");
  const SpriteRef b = Sprite("head_panic2_2.svg");
  int first = 0;
  int second = 0;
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
  c.StopAnimation();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(head->sprite, a);
  c.StopAnimation();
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

  near.gameObject().SetActive(false);
  c.ChangeTargetBee();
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
  EXPECT_THAT(Solid(c), ElementsAre(2)) << "at once, with the forced step";
  EXPECT_THAT(Watch(c, 1.0), ElementsAre(3, 2, 3)) << "the next ordinary step goes back";
  EXPECT_EQ(c.renderers[2]->renderer->sprite, engine->capybaraSkins[0].panicAngles[2]);
  EXPECT_EQ(c.renderers[3]->renderer->sprite, engine->capybaraSkins[0].panicAngles[3]);
}

}  // namespace
}  // namespace leveltest
