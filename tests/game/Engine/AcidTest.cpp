#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/Engine/Acid.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/Engine/HazardRig.h"

using ::testing::ElementsAre;

namespace leveltest {
namespace {

class AcidTest : public HazardRig {
 protected:
  void SetUp() override {
    HazardRig::SetUp();
    acid = &MakeHazard<Engine::Acid>("Acid", true);
    // Out of the way of what the tests drop: they call its contact handler themselves.
    acid->transform().SetPosition({100, 0, 0});
    Frames(1);  // the acid's scene start
  }
  // What the physics step reports when a capybara's (or bee's) collider enters the acid.
  void Enter(platform::GameObject& go) {
    platform::Collider* collider = go.GetComponentInChildren<platform::Collider>();
    ASSERT_NE(collider, nullptr);
    acid->OnTriggerEnter(*collider);
  }
  platform::GameObject& BodyOf(Characters::Capybara& c) {
    return *rt.activeScene().Find("Environment/" + c.name() + "/collider/CapybaraBody");
  }

  Engine::Acid* acid = nullptr;
};

// Two capybaras in the acid: each raises OnLost and splashes; the first delayed loss ends the
// level after delayToLose of game time and the second does nothing.
TEST_F(AcidTest, EachCapybaraRaisesOnLostAndTheFirstDelayedLossEndsTheLevel) {
  engine->delayToLose = 0.75f;
  Characters::Capybara& first = MakeCapybara("First", {0, 5, 0});
  Characters::Capybara& second = MakeCapybara("Second", {2, 5, 0});
  const double start = platform::Time::time();
  Enter(BodyOf(first));
  Frames(15);
  Enter(BodyOf(second));
  EXPECT_EQ(losses, 2);
  EXPECT_TRUE(engine->lostInvoked);
  EXPECT_EQ(Splashes(), 2);
  EXPECT_TRUE(panels->calls.empty());
  Frames(60);
  ASSERT_THAT(panels->calls, ElementsAre("ShowGameOverPanel"));
  EXPECT_NEAR(panels->times[0] - start, 0.75, 1.0 / 60);
  EXPECT_EQ(losses, 2);
  EXPECT_EQ(engine->GetClosest({0, 0, 0}), nullptr);
}

// A capybara whose colliders enter one after another, within a frame or before its destruction
// has taken effect, is taken once.
TEST_F(AcidTest, ACapybaraAlreadyTakenIsIgnored) {
  Characters::Capybara& capybara = MakeCapybara("C", {0, 5, 0});
  Enter(BodyOf(capybara));
  Enter(*rt.activeScene().Find("Environment/C/collider/CapybaraSensor0"));
  Enter(capybara.gameObject());
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(Splashes(), 1);
}

// After a win the acid still takes a capybara and raises OnLost, but its delayed loss changes
// nothing: the level stays won.
TEST_F(AcidTest, AfterTheEndTheCapybaraIsTakenButTheLevelStaysWon) {
  platform::Ref<Characters::Capybara> capybara = &MakeCapybara("C", {0, 5, 0});
  engine->Win();
  Enter(BodyOf(*capybara));
  Frames(2 * 60);
  EXPECT_EQ(capybara.Get(), nullptr);
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(panels->calls, ElementsAre("ShowTick", "OpenPanel"));
}

// The capybara's splash keeps the template's scale, a bee's is set to 1; both are played at the
// faller's position and removed after 4 s.
TEST_F(AcidTest, SplashesAtTheFallerAndGoesAfterFourSeconds) {
  std::string error;
  engine->deathParticle = platform::Template::Parse(
      R"({"objects": [{"name": "AcidSplash", "scale": [2, 2],
          "components": [{"type": "ParticleSystem"}]}]})",
      "splash", error);
  ASSERT_TRUE(engine->deathParticle) << error;
  acid->OnSceneStart();
  Characters::Capybara& capybara = MakeCapybara("C", {1, 3, 0});
  Characters::Bee::Bee& bee = MakeBee("B", {-1, 4, 0});
  Enter(BodyOf(capybara));
  Enter(bee.gameObject());
  std::vector<platform::GameObject*> splashes;
  for (platform::GameObject* go : rt.activeScene().rootObjects()) {
    if (go->name() == "AcidSplash") splashes.push_back(go);
  }
  ASSERT_EQ(splashes.size(), 2u);
  EXPECT_EQ(splashes[0]->transform().position(), (platform::Vector3{1, 3, 0}));
  EXPECT_EQ(splashes[0]->transform().localScale(), (platform::Vector3{2, 2, 1}));
  EXPECT_EQ(splashes[1]->transform().position(), (platform::Vector3{-1, 4, 0}));
  EXPECT_EQ(splashes[1]->transform().localScale(), (platform::Vector3{1, 1, 1}));
  EXPECT_TRUE(splashes[0]->GetComponent<platform::ParticleSystem>()->isPlaying());
  Frames(4 * 60 - 1);
  EXPECT_EQ(Splashes(), 2);
  Frames(2);
  EXPECT_EQ(Splashes(), 0);
}

// Tagged objects without a capybara, and untagged objects off the bee layer, are ignored; the
// entering object's name goes to the log.
TEST_F(AcidTest, IgnoresWhatIsNeitherCapybaraNorBee) {
  platform::GameObject& stray = Child("Stray");
  stray.SetTag("Player");
  stray.AddComponent<platform::BoxCollider>();
  platform::GameObject& line = Child("DrawingLine");
  line.AddComponent<platform::BoxCollider>();
  platform::log::Capture log;
  Enter(stray);
  Enter(line);
  Frames(2 * 60);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(Splashes(), 0);
  EXPECT_TRUE(panels->calls.empty());
  EXPECT_THAT(log.Texts(), ElementsAre("Stray"));
}

}  // namespace
}  // namespace leveltest
