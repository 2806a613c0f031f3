/*
 * Drops a capybara or a bee onto each kind of hazard and checks what one second of physics leads
 * to. Each row of the table picks a hazard and a faller; the test builds both through HazardRig,
 * steps 60 frames and compares losses, panels, splashes and the faller's own state. A capybara is
 * judged by being destroyed or injured, a bee by being inactive and struck off the controller's
 * list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Engine/Acid.h"
#include "game/Engine/Spikes.h"
#include "game/Engine/WaterBottom.h"
#include "tests/game/Engine/HazardRig.h"

namespace leveltest {
namespace {

// Both water kinds use WaterBottom and differ only in the trigger flag, so collisions and trigger
// contacts must lead to the same result.
enum class Hazard { Acid, Spikes, SolidWater, WaterTrigger };
enum class Faller { Capybara, Bee };

struct HazardCase {
  const char* name;
  Hazard hazard;
  Faller faller;
  // After one second of falling from just above the hazard:
  int losses;                       // OnLost raised
  // Empty for the acid although OnLost is raised, because its panel comes only with the delayed
  // loss, after the second that is stepped.
  std::vector<std::string> panels;  // the level's panels asked for
  bool fallerGone;                  // the capybara destroyed, or the bee out of play
  bool injured;                     // the capybara hurt
  int splashes;
};

class HazardTable : public HazardRig, public ::testing::WithParamInterface<HazardCase> {};

// Each capybara and bee has two colliders, so each case also shows that a faller is taken once.
TEST_P(HazardTable, ActsOnCapybarasAndBeesAsEachHazardShould) {
  const HazardCase& c = GetParam();
  switch (c.hazard) {
    case Hazard::Acid:
      MakeHazard<Engine::Acid>("Acid", true);
      break;
    case Hazard::Spikes:
      MakeHazard<Engine::Spikes>("Spikes", false);
      break;
    case Hazard::SolidWater:
      MakeHazard<Engine::WaterBottom>("Water", false);
      break;
    case Hazard::WaterTrigger:
      MakeHazard<Engine::WaterBottom>("Water", true);
      break;
  }
  Characters::Capybara* capybara = nullptr;
  Characters::Bee::Bee* bee = nullptr;
  // Reads as null once the object is destroyed. The plain capybara pointer doesn't, so it may be
  // followed only while this reference is set.
  platform::Ref<platform::GameObject> faller;
  if (c.faller == Faller::Capybara) {
    // The hazard's top is at y = 0.5. The capybara's body box reaches down to 1.2 and the bee's
    // own circle to 1.0, so neither touches at the start.
    capybara = &MakeCapybara("Capybara", {0, 1.5f, 0});
    faller = &capybara->gameObject();
  } else {
    bee = &MakeBee("Bee", {0, 1.2f, 0});
    faller = &bee->gameObject();
  }
  Frames(60);

  EXPECT_EQ(losses, c.losses);
  EXPECT_EQ(panels->calls, c.panels);
  EXPECT_EQ(Splashes(), c.splashes);
  if (capybara) {
    EXPECT_EQ(faller.Get() == nullptr, c.fallerGone);
    if (faller) {
      EXPECT_EQ(capybara->capybaraStatus.injured, c.injured);
    }
  } else {
    // A bee taken by a hazard is switched off, not destroyed, so its object must still exist in
    // each bee case.
    ASSERT_TRUE(faller);
    EXPECT_EQ(!faller->activeInHierarchy(), c.fallerGone);
    const bool listed = std::ranges::any_of(
        engine->bees, [&](const platform::Ref<Characters::Bee::Bee>& b) { return b.Get() == bee; });
    // Out of play means both: inactive, and no longer in the controller's bees.
    EXPECT_EQ(!listed, c.fallerGone);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HazardTable,
    ::testing::Values(
        // The acid's own loss comes after delayToLose; OnLost is raised at once.
        HazardCase{"CapybaraIntoAcid", Hazard::Acid, Faller::Capybara, 1, {}, true, false, 1},
        HazardCase{"CapybaraOntoSpikes", Hazard::Spikes, Faller::Capybara, 0, {}, false, true, 0},
        HazardCase{"CapybaraOntoWater",
                   Hazard::SolidWater,
                   Faller::Capybara,
                   1,
                   {"ShowGameOverPanel"},
                   false,
                   false,
                   0},
        HazardCase{"CapybaraIntoWater",
                   Hazard::WaterTrigger,
                   Faller::Capybara,
                   1,
                   {"ShowGameOverPanel"},
                   false,
                   false,
                   0},
        HazardCase{"BeeIntoAcid", Hazard::Acid, Faller::Bee, 0, {}, true, false, 1},
        HazardCase{"BeeOntoSpikes", Hazard::Spikes, Faller::Bee, 0, {}, false, false, 0},
        HazardCase{"BeeOntoWater", Hazard::SolidWater, Faller::Bee, 0, {}, false, false, 0},
        HazardCase{"BeeIntoWater", Hazard::WaterTrigger, Faller::Bee, 0, {}, false, false, 0}),
    [](const ::testing::TestParamInfo<HazardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
