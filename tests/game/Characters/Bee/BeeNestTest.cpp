/*
 * Takes nests through creation, activation and release in a built level, using the engine's start
 * event to learn when a nest has finished. MakeNest applies a test's settings before creation
 * runs, because the bee types and the pooled copies are ready by the time it returns. Spawn then
 * activates the nest and steps time until the event comes. The tests compare beeTypes, the two
 * pools and engine->bees with each other. The counters add up over a test, so a test spawns at
 * most once.
 */
#include "game/Characters/Bee/BeeNest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "platform/core/Log.h"
#include "platform/io/Template.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using Characters::Bee::Bee;
using Characters::Bee::BeeNest;

// The given name becomes the name of the template's one object, which is how Released later tells
// plain bees from smart ones.
std::shared_ptr<const platform::Template> BeeTemplate(const std::string& name) {
  std::string error;
  auto t = platform::Template::Parse(
      R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Bee"}]}]})",
      name + ".json", error);
  EXPECT_TRUE(t) << error;
  return t;
}

class BeeNestTest : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    Build();
    // Records the absolute time of the event; Spawn later makes it relative to the activation.
    engine->OnStart.Add([this] {
      ++starts;
      startedAt = platform::Time::time();
    });
    Frames(2);
  }

  // A nest with both templates, configured before its creation runs.
  BeeNest& MakeNest(const std::function<void(BeeNest&)>& configure = {}) {
    // The batch holds back the creation of the nest until EndCreationBatch, so the templates and
    // the settings from configure are in place when it runs.
    rt.BeginCreationBatch();
    platform::GameObject& go = Child("Nest");
    go.transform().SetPosition({3, 6, 0});
    BeeNest& nest = go.AddComponent<BeeNest>();
    nest.beePrefab = BeeTemplate("Bee Plain");
    nest.intelegentBeePrefab = BeeTemplate("Bee Smart");
    if (configure) configure(nest);
    rt.EndCreationBatch();
    Frames(1);  // its scene start registers it
    return nest;
  }
  // Activates the nest and steps 0.01 s frames until it reports (at most `limit` seconds),
  // noting when each bee left, relative to the activation.
  void Spawn(BeeNest& nest, double limit = 2) {
    const double t0 = platform::Time::time();
    nest.Activate();
    // The first pass comes before any frame, so a bee released inside Activate is noted at 0.
    // Releases are noted before the exit check, so a bee that left in the same frame as the report
    // still counts.
    for (std::size_t seen = 0;;) {
      for (; seen < engine->bees.size(); ++seen) releases.push_back(platform::Time::time() - t0);
      if (starts > 0 || platform::Time::time() - t0 > limit) break;
      rt.Frame(0.01);
    }
    // Only meaningful when the event came. After a timeout startedAt was still 0 and turns into
    // -t0, which the time checks reject.
    startedAt -= t0;
  }
  int Released(const std::string& name) const {
    // A reference whose bee is gone is skipped, not followed.
    return static_cast<int>(std::count_if(engine->bees.begin(), engine->bees.end(),
                                          [&](const auto& b) { return b && b->name() == name; }));
  }

  int starts = 0;
  double startedAt = 0;
  std::vector<double> releases;
};

// Uses the nest's default settings: four bees 0.04 s apart, which is four of Spawn's 0.01 s
// frames. The last bee leaves at 0.12 and the report follows one more delay later, at 0.16.
TEST_F(BeeNestTest, ReleasesOneBeeEveryDelayToSpawnAndReportsAfterTheLast) {
  BeeNest& nest = MakeNest();
  ASSERT_EQ(engine->BeeNestManager.Nests.size(), 1u);
  EXPECT_EQ(engine->BeeNestManager.Nests[0].Get(), &nest);
  Spawn(nest);
  EXPECT_THAT(releases, ::testing::Pointwise(::testing::DoubleNear(1e-6),
                                             std::vector<double>{0, 0.04, 0.08, 0.12}));
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(startedAt, 0.16, 1e-6);
}

TEST_F(BeeNestTest, ANestWithoutBeesReportsAtOnce) {
  BeeNest& nest = MakeNest([](BeeNest& n) { n.beeCount = 0; });
  EXPECT_TRUE(nest.beeTypes.empty());
  EXPECT_TRUE(nest.dumbBeePooler->_availableObjectsPool.empty());
  EXPECT_TRUE(nest.smartBeePooler->_availableObjectsPool.empty());
  // No frame is stepped between this call and the checks, so the report has to come from inside
  // Activate itself.
  nest.Activate();
  EXPECT_EQ(starts, 1) << "raised in the routine's first step";
  EXPECT_TRUE(engine->bees.empty());
}

TEST_F(BeeNestTest, TheCopiesWaitInactiveUnderTheirOwnRootObject) {
  platform::log::Capture capture;
  BeeNest& nest = MakeNest();
  // With default settings all four entries are plain, which also gives the four copies counted
  // below.
  EXPECT_THAT(capture.Texts(), ::testing::Contains("dumbBeeCount: 4 ?intgBeeCount: 0"));
  platform::Transform* keeper = nest.beeKeeper;
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->gameObject().name(), "Bees");
  EXPECT_EQ(keeper->parent(), nullptr);
  ASSERT_EQ(keeper->childCount(), 4u);
  for (platform::Transform* copy : keeper->children()) {
    EXPECT_FALSE(copy->gameObject().activeSelf());
  }
}

struct ModeCase {
  const char* name;
  int beeCount;
  int maxIntelegentBees;
  bool justIntelegentBees;
  bool lastIntelegentBee;
  int entries;     // length of beeTypes
  int smartFloor;  // smart entries at least (the draws decide the rest)
  int smartCeiling;
  // Expected engine->shouldScan once the nest is created, before it is activated. In the cases
  // below it is true just where one of the two smart-bee flags is set; bees drawn as smart under a
  // cap alone do not cause it.
  bool scans;
};

class NestModes : public BeeNestTest, public ::testing::WithParamInterface<ModeCase> {};

// Each pool holds one copy per entry of its kind, so every entry releases a bee of its kind: an
// only-smart nest releases beeCount smart bees, and a nest with a last smart bee releases it
// exactly once, after the drawn ones.
TEST_P(NestModes, EachEntryReleasesABeeOfItsKind) {
  const ModeCase& c = GetParam();
  BeeNest& nest = MakeNest([&](BeeNest& n) {
    n.beeCount = c.beeCount;
    n.maxIntelegentBees = c.maxIntelegentBees;
    n.justIntelegentBees = c.justIntelegentBees;
    n.lastIntelegentBee = c.lastIntelegentBee;
  });
  const int smart = static_cast<int>(std::count(nest.beeTypes.begin(), nest.beeTypes.end(), 1));
  const int plain = static_cast<int>(std::count(nest.beeTypes.begin(), nest.beeTypes.end(), 0));
  EXPECT_EQ(static_cast<int>(nest.beeTypes.size()), c.entries);
  // An entry is 1 for a smart bee and 0 for a plain one; the sum shows that no other value occurs.
  EXPECT_EQ(smart + plain, c.entries);
  EXPECT_GE(smart, c.smartFloor);
  EXPECT_LE(smart, c.smartCeiling);
  if (c.lastIntelegentBee) {
    EXPECT_EQ(nest.beeTypes.back(), 1);
  }
  // The pools are measured before Spawn, because releasing a bee takes its copy off the free list.
  EXPECT_EQ(static_cast<int>(nest.dumbBeePooler->_availableObjectsPool.size()), plain);
  EXPECT_EQ(static_cast<int>(nest.smartBeePooler->_availableObjectsPool.size()), smart);
  EXPECT_EQ(engine->shouldScan, c.scans);

  Spawn(nest);
  EXPECT_EQ(Released("Bee Plain"), plain);
  EXPECT_EQ(Released("Bee Smart"), smart);
  // The set merges repeated pointers, so its size equals the entry count only if no copy was
  // released twice.
  const std::set<Bee*> distinct(engine->bees.begin(), engine->bees.end());
  EXPECT_EQ(static_cast<int>(distinct.size()), c.entries);
  if (c.lastIntelegentBee) {
    EXPECT_EQ(engine->bees.back()->name(), "Bee Smart");
  }
  // The report comes one delay after the last release, so four entries give 0.16 s and an empty
  // nest gives 0.
  EXPECT_NEAR(startedAt, 0.04 * c.entries, 1e-6);
}

// A last smart bee is added on top of beeCount, so 3 becomes 4 entries, and it is there even when
// the cap is 0. It also counts towards a larger cap: with 5 bees and a cap of 3 there are 6
// entries, of which 1 to 3 are smart. A cap above the count, such as 10 for 6 bees, is limited by
// the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestModes,
    ::testing::Values(ModeCase{"MixedWithoutSmartCap", 4, 0, false, false, 4, 0, 0, false},
                      ModeCase{"MixedCapAboveCount", 6, 10, false, false, 6, 0, 6, false},
                      ModeCase{"MixedCapOfTwo", 6, 2, false, false, 6, 0, 2, false},
                      ModeCase{"OnlySmart", 3, 0, true, false, 3, 3, 3, true},
                      ModeCase{"LastSmart", 3, 0, false, true, 4, 1, 1, true},
                      ModeCase{"LastSmartWithPicks", 5, 3, false, true, 6, 1, 3, true},
                      ModeCase{"OnlySmartAndLast", 2, 0, true, true, 3, 3, 3, true},
                      ModeCase{"None", 0, 0, false, false, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A bee taken out while its nest is still spawning goes to the back of its free list; the
// remaining entries take the copies ahead of it, so it is not released again.
TEST_F(BeeNestTest, ABeeRemovedDuringSpawningIsNotReleasedAgain) {
  BeeNest& nest = MakeNest();
  nest.Activate();
  // Activation releases the first bee at once, leaving three copies on the free list for the three
  // entries still to come.
  ASSERT_EQ(engine->bees.size(), 1u);
  Bee* first = engine->bees[0];
  Frames(1);  // its set-up
  first->RemoveBee();
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(nest.dumbBeePooler->_availableObjectsPool.back().Get(), first);
  // Thirty frames are 0.5 s, well beyond the 0.16 s a nest of four needs, so a nest that never
  // reports ends the loop instead of hanging the test.
  for (int i = 0; i < 30 && starts == 0; ++i) Frames(1);
  ASSERT_EQ(engine->bees.size(), 4u);
  const std::set<Bee*> distinct(engine->bees.begin(), engine->bees.end());
  EXPECT_EQ(distinct.size(), 4u);
  // A second release would have switched the removed bee on again.
  EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST_F(BeeNestTest, AReleasedBeeTakesTheNestsPlaceTiltAndSettings) {
  platform::GameObject* spawn = nullptr;
  platform::GameObject* point = nullptr;
  BeeNest& nest = MakeNest([&](BeeNest& n) {
    // Both points are created inside the configure step, so the nest already refers to them when
    // its creation runs. The spawn point differs from the nest's own position (3, 6, 0), which
    // shows which of the two the bees take.
    spawn = &Child("Spawn");
    spawn->transform().SetPosition({1, 2, 0});
    point = &Child("Point");
    point->transform().SetPosition({-3, 4, 0});
    n.spawnPoint = &spawn->transform();
    n.targetPoint = &point->transform();
    n.beeCount = 12;
    n.toLeft = false;
    n.reflectOnCollision = false;
    n.overrideDelay = true;
    n.delay = 0.5f;
    n.beeToPoint = true;
  });
  Spawn(nest);
  ASSERT_EQ(engine->bees.size(), 12u);
  for (const auto& ref : engine->bees) {
    const Bee& bee = *ref;
    EXPECT_EQ(bee.transform().position(), (platform::Vector3{1, 2, 0}));
    const float tilt = bee.transform().rotation();
    // Tilts are whole degrees from -10 to 9, so 10 itself is never drawn; twelve bees give the
    // check several draws.
    EXPECT_EQ(tilt, std::round(tilt));
    EXPECT_GE(tilt, -10);
    EXPECT_LE(tilt, 9);
    EXPECT_FALSE(bee.reflect);
    EXPECT_FALSE(bee.toLeft);
    EXPECT_EQ(bee.beeNest.Get(), &nest);
    EXPECT_FLOAT_EQ(bee.delay, 0.5f);
    // The nest replaces the spread of a plain bee as well as its delay; the smart bee in the next
    // test keeps 0.1 and 0.3.
    EXPECT_FLOAT_EQ(bee.minAdditionalDelay, 0.04f);
    EXPECT_FLOAT_EQ(bee.maxAdditionalDelay, 0.1f);
    EXPECT_TRUE(bee.toPoint);
    EXPECT_EQ(bee.targetPoint, (platform::Vector3{-3, 4, 0}));
  }
}

// Smart bees take only the nest's delay; they keep their own spread and flight.
TEST_F(BeeNestTest, SmartBeesTakeOnlyTheNestsDelay) {
  BeeNest& nest = MakeNest([](BeeNest& n) {
    n.justIntelegentBees = true;
    n.beeCount = 1;
    n.overrideDelay = true;
    n.delay = 0.7f;
    n.beeToPoint = true;
  });
  Spawn(nest);
  ASSERT_EQ(engine->bees.size(), 1u);
  const Bee& bee = *engine->bees[0];
  EXPECT_FLOAT_EQ(bee.delay, 0.7f);
  EXPECT_FLOAT_EQ(bee.minAdditionalDelay, 0.1f);
  EXPECT_FLOAT_EQ(bee.maxAdditionalDelay, 0.3f);
  EXPECT_FALSE(bee.toPoint);
}

// A huge count is cut to 256 entries and a negative one gives none, so a bad setting can neither
// exhaust memory nor wrap around.
TEST_F(BeeNestTest, BadCountsMakeABoundedNest) {
  BeeNest& nest = MakeNest([](BeeNest& n) { n.beeCount = 1'000'000'000; });
  EXPECT_EQ(nest.beeTypes.size(), 256u);
  BeeNest& negative = MakeNest([](BeeNest& n) { n.beeCount = -3; });
  EXPECT_TRUE(negative.beeTypes.empty());
}

}  // namespace
}  // namespace leveltest
