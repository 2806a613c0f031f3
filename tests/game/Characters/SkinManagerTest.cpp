/*
 * Checks that a level places the stored skin at its spawn points and picks the matching skin
 * record. Make stores the skin number, builds the level with two records and adds the spawn
 * points, and two frames then pass: one for the points to register, one for the placing. The tests
 * read the outcome from the engine's capybara list, its CapybaraManager pointer and the spawn
 * points themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Characters/Capybara.h"
#include "game/Characters/SkinManager.h"
#include "platform/io/Template.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using Characters::Capybara;
using Characters::SkinManager;

// Builds a one-object template whose root carries the given name, which is how the tests tell
// which skin was placed. A parse failure shows its error text.
std::shared_ptr<const platform::Template> CapybaraTemplate(const std::string& name) {
  std::string error;
  auto t = platform::Template::Parse(R"({"objects": [{"name": ")" + name +
                                         R"(", "position": [0, 0.5],
                                         "components": [{"type": "Capybara"}]}]})",
                                     name + ".json", error);
  EXPECT_TRUE(t) << error;
  return t;
}

class SkinSpawn : public LevelRig {
 protected:
  // A level with two skins and `points` spawn points, the stored skin being `stored`.
  void Make(int points, int stored) {
    platform::StoredSettings::SetInt("capybaraType", stored);
    Build();
    // Two records make 0 and 1 the valid skins, so 2 and -1 fall just outside on either side.
    engine->capybaraSkins.resize(2);
    engine->capybaraSkins[1].panicThreshold = 2;
    for (int i = 0; i < points; ++i) {
      platform::GameObject& go = Child(("Spawn " + std::to_string(i)).c_str());
      go.transform().SetPosition({3.f * i, 0, 0});
      SkinManager& point = go.AddComponent<SkinManager>();
      point.capybaras = {CapybaraTemplate("Skin0"), CapybaraTemplate("Skin1")};
      spawns.push_back(&point);
    }
    Frames(1);  // scene starts: the spawn points register, the controller waits
                // a frame
    EXPECT_TRUE(engine->capybaras.empty());
    Frames(1);
  }
  std::vector<SkinManager*> spawns;
};

TEST_F(SkinSpawn, PlacesTheStoredSkinAtEverySpawnPointSharingOneRecord) {
  Make(2, 1);
  ASSERT_EQ(engine->capybaras.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    Capybara* placed = engine->capybaras[i].Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(spawns[i]->activeCapybara.Get(), placed);
    EXPECT_EQ(placed->gameObject().name(), "Skin1");
    EXPECT_EQ(placed->transform().parent(), &spawns[i]->transform());
    // The template's own offset of 0.5 is kept relative to the spawn point, also for the second
    // one at x = 3.
    EXPECT_EQ(placed->transform().localPosition(), (platform::Vector3{0, 0.5f, 0}));
  }
  EXPECT_EQ(engine->CapybaraManager, &engine->capybaraSkins[1]);
}

TEST_F(SkinSpawn, ASpawnPointListedByTheSceneIsPlacedOnce) {
  Build();
  engine->capybaraSkins.resize(1);
  SkinManager& point = Child("Spawn").AddComponent<SkinManager>();
  point.capybaras = {CapybaraTemplate("Skin0")};
  // The point now reaches the engine twice, through this list and by registering itself at scene
  // start, yet must get only one child.
  engine->skinManagers.emplace_back(&point);
  Frames(2);
  EXPECT_EQ(engine->capybaras.size(), 1u);
  EXPECT_EQ(point.transform().childCount(), 1u);
}

TEST_F(SkinSpawn, ALevelWithoutSpawnPointsPlacesNothingAndChoosesNoRecord) {
  Make(0, 1);
  EXPECT_TRUE(engine->capybaras.empty());
  EXPECT_EQ(engine->CapybaraManager, nullptr);
}

TEST_F(SkinSpawn, AStoredSkinWithoutRecordOrTemplateFallsBackToSkinZero) {
  for (int stored : {2, -1}) {
    platform::log::Capture capture;
    // The second pass needs an empty scene. The old pointers are dropped, the roots destroyed, and
    // a frame lets that take effect before Make builds again.
    spawns.clear();
    for (platform::GameObject* root : rt.activeScene().rootObjects()) rt.Destroy(*root);
    Frames(1);
    Make(1, stored);
    ASSERT_EQ(engine->capybaras.size(), 1u) << stored;
    EXPECT_EQ(engine->capybaras[0]->gameObject().name(), "Skin0");
    EXPECT_EQ(engine->CapybaraManager, &engine->capybaraSkins[0]);
    EXPECT_TRUE(capture.Contains("The stored capybaraType " + std::to_string(stored) +
                                 " has no skin; skin 0 is used"));
  }
}

}  // namespace
}  // namespace leveltest
