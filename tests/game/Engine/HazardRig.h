#pragma once

#include <string>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Capybara.h"
#include "platform/core/Assets.h"
#include "platform/core/Layers.h"
#include "platform/io/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {

// A level made in code with physics: hazards, capybaras and bees are built as the level scenes
// build them (a capybara tagged "Player" with its colliders under a child, a bee on the layer
// "Bee") and dropped onto each other.
class HazardRig : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
    platform::Layers::SetNames({"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Bee",
                                "Nest", "CantDrawOver"});
    rt.AddSystem(physics);
    Build();
    std::string error;
    engine->deathParticle = platform::Template::Load(
        std::string(INKSHIELD_ASSETS_DIR) + "/templates/AcidSplash.json", error);
    ASSERT_TRUE(engine->deathParticle) << error;
    engine->OnLost.Add([this] { ++losses; });
    Frames(2);
  }
  void TearDown() override {
    rt.RemoveSystem(physics);
    LevelRig::TearDown();
  }

  // A hazard: a 4 x 1 box centred at `y`, solid or a trigger, with component T.
  template <typename T>
  T& MakeHazard(const char* name, bool trigger, float y = 0) {
    platform::GameObject& go = Child(name);
    go.transform().SetPosition({0, y, 0});
    platform::BoxCollider& box = go.AddComponent<platform::BoxCollider>();
    box.size = {4, 1};
    box.SetTrigger(trigger);
    return go.AddComponent<T>();
  }
  // A falling capybara whose two colliders sit on grandchildren tagged "Player", as in the
  // capybara templates.
  Characters::Capybara& MakeCapybara(const char* name, platform::Vector3 at) {
    platform::GameObject& root = Child(name);
    root.SetTag("Player");
    root.transform().SetPosition(at);
    root.AddComponent<platform::Rigidbody>();
    Characters::Capybara& capybara = root.AddComponent<Characters::Capybara>();
    platform::GameObject& colliders = Child("collider", &root);
    platform::GameObject& body = Child("CapybaraBody", &colliders);
    body.SetTag("Player");
    body.AddComponent<platform::BoxCollider>().size = {0.8f, 0.6f};
    platform::GameObject& head = Child("CapybaraSensor0", &colliders);
    head.SetTag("Player");
    head.transform().SetLocalPosition({0, 0.2f, 0});
    head.AddComponent<platform::CircleCollider>().radius = 0.3f;
    engine->capybaras.emplace_back(&capybara);
    return capybara;
  }
  // A falling bee with a collider on itself and one on a child, listed where nests list theirs.
  Characters::Bee::Bee& MakeBee(const char* name, platform::Vector3 at) {
    const int beeLayer = platform::Layers::NameToLayer("Bee");
    platform::GameObject& go = Child(name);
    go.SetLayer(beeLayer);
    go.transform().SetPosition(at);
    go.AddComponent<platform::Rigidbody>();
    go.AddComponent<platform::CircleCollider>().radius = 0.2f;
    platform::GameObject& wing = Child("Wing", &go);
    wing.SetLayer(beeLayer);
    wing.transform().SetLocalPosition({0.15f, 0.1f, 0});
    wing.AddComponent<platform::CircleCollider>().radius = 0.15f;
    Characters::Bee::Bee& bee = go.AddComponent<Characters::Bee::Bee>();
    engine->bees.emplace_back(&bee);
    engine->BeeNestManager.bees.emplace_back(&bee);
    return bee;
  }
  // The splash objects alive now.
  int Splashes() {
    int n = 0;
    for (platform::GameObject* go : rt.activeScene().rootObjects()) {
      if (go->name() == "AcidSplash" && !go->isDestroyed()) ++n;
    }
    return n;
  }

  platform::PhysicsWorld physics;
  int losses = 0;
};

}  // namespace leveltest
