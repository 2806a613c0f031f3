#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Capybara.h"
#include "game/Characters/CapybaraManager.h"
#include "game/Characters/SensorManager.h"
#include "platform/core/Assets.h"
#include "platform/io/Instantiate.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenSystem.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {

// A level made in code with the first skin's sprite record and one capybara of its template
// placed on it. Bees are stand-ins: objects with a Bee, registered as the nests' bees register.
class CapybaraRig : public LevelRig {
 protected:
  using SpriteRef = Characters::Capybara::SpriteRef;

  void SetUp() override {
    LevelRig::SetUp();
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
    rt.AddSystem(world);
    Build();
  }
  void TearDown() override {
    rt.RemoveSystem(world);
    LevelRig::TearDown();
  }

  static SpriteRef Sprite(const std::string& file) {
    std::string error;
    auto s = platform::Assets::Load<platform::Sprite>("sprites/capybara/Capybara/" + file, error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  static std::vector<SpriteRef> Set(const std::string& mood) {
    std::vector<SpriteRef> out;
    for (int a = 0; a < 7; ++a)
      out.push_back(Sprite("head_" + mood + "_" + std::to_string(a) + ".svg"));
    return out;
  }

  // The skin record, then the capybara at `at`, mirrored when asked; runs its scene start.
  Characters::Capybara& Place(platform::Vector3 at = {0, 0, 0}, bool mirrored = false) {
    if (engine->capybaraSkins.empty()) {
      Characters::CapybaraManager m;
      m.worryAngles = Set("worried");
      m.panicAngles = Set("panic");
      m.panic2Angles = Set("panic2");
      m.cryLeft = Sprite("cry_left.svg");
      m.cryRight = Sprite("cry_right.svg");
      engine->capybaraSkins.push_back(m);
      engine->CapybaraManager = &engine->capybaraSkins[0];
    }
    std::string error;
    const auto t = platform::Assets::Load<platform::Template>("templates/Capybara.json", error);
    EXPECT_TRUE(t) << error;
    platform::GameObject* go = platform::Instantiate(*t, at, 0.f);
    EXPECT_NE(go, nullptr);
    if (mirrored) go->transform().SetLocalScale({-1, 1, 1});
    auto* c = go->GetComponent<Characters::Capybara>();
    engine->capybaras.emplace_back(c);
    Frames(2);
    return *c;
  }

  // A stand-in bee at `at`, registered as a live bee.
  Characters::Bee::Bee& MakeBee(platform::Vector3 at, const char* name = "Bee") {
    platform::GameObject& go = rt.activeScene().CreateObject(name);
    go.transform().SetPosition(at);
    auto& bee = go.AddComponent<Characters::Bee::Bee>();
    engine->BeeNestManager.bees.emplace_back(&bee);
    engine->BeeNestManager.beesTransforms.emplace_back(&go.transform());
    return bee;
  }
  // A bee 3 units from `c` in the direction whose horizontal share is `x` (above it).
  Characters::Bee::Bee& BeeToward(const Characters::Capybara& c, float x) {
    const platform::Vector3 p = c.transform().position();
    return MakeBee({p.x + 3 * x, p.y + 3 * std::sqrt(1 - x * x), 0});
  }

  // The line is finished: the watch begins.
  void FinishLine() { drawer->OnEndedDrawing.Invoke(); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

  static Characters::SensorManager& Sensors(const Characters::Capybara& c) {
    return *c.gameObject().GetComponent<Characters::SensorManager>();
  }
  // The head angles whose objects are shown.
  static std::vector<int> Shown(const Characters::Capybara& c) {
    std::vector<int> out;
    for (int a = 0; a < 7; ++a) {
      if (c.renderers[a]->gameObject().activeSelf()) out.push_back(a);
    }
    return out;
  }
  // The head sensors that are solid.
  static std::vector<int> Solid(const Characters::Capybara& c) {
    std::vector<int> out;
    const auto& m = Sensors(c);
    for (int a = 0; a < 7; ++a) {
      if (!m.sensors[a]->isTrigger()) out.push_back(a);
    }
    return out;
  }

  platform::PhysicsWorld world;
  platform::TweenSystem tweens{rt};
};

}  // namespace leveltest
