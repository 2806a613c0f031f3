#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Characters/SensorManager.h"
#include "game/GameTypes.h"
#include "game/Others/OnTrigger2DDelegator.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/io/Instantiate.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// The capybara template of the first skin, placed on a ground as a spawn point places it.
class CapybaraTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
    rt.AddSystem(world);
    std::string error;
    const auto t = platform::Assets::Load<platform::Template>("templates/Capybara.json", error);
    ASSERT_TRUE(t) << error;
    platform::log::Capture log;
    root = platform::Instantiate(*t, platform::Vector3{0, 0.8f, 0}, 0.f);
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log.Texts());
    GameObject& ground = rt.activeScene().CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<platform::BoxCollider>().size = {20, 1};
    rt.Frame(0.02);
    manager = root->GetComponent<Characters::SensorManager>();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override { rt.RemoveSystem(world); }

  GameObject& At(const std::string& path) {
    GameObject* go = rt.activeScene().Find("Capybara/" + path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }

  platform::Runtime rt;
  platform::PhysicsWorld world;
  GameObject* root = nullptr;
  Characters::SensorManager* manager = nullptr;
};

TEST_F(CapybaraTemplate, HasSevenHeadAnglesAndSevenSensorsUnderItsColliderChild) {
  EXPECT_EQ(root->tag(), "Player");
  for (int a = 0; a < 7; ++a) {
    const std::string n = std::to_string(a);
    GameObject& angle = At("head/angle" + n);
    EXPECT_EQ(angle.activeSelf(), a == 0) << a;
    ASSERT_NE(angle.GetComponent<platform::SpriteRenderer>(), nullptr) << a;
    EXPECT_NE(angle.GetComponent<platform::SpriteRenderer>()->sprite, nullptr) << a;
    EXPECT_GE(angle.transform().childCount(), 1u) << "eye centres of angle " << a;

    GameObject& sensor = At("collider/sensor" + n);
    auto* collider = sensor.GetComponent<platform::PolygonCollider>();
    ASSERT_NE(collider, nullptr) << a;
    EXPECT_EQ(collider->isTrigger(), a != 0) << "only the angle shown is solid";
    EXPECT_EQ(sensor.activeSelf(), a == 0) << "the others wake when the watch begins";
    ASSERT_EQ(manager->sensors.size(), 7u);
    EXPECT_EQ(manager->sensors[a].Get(), collider) << a;

    auto* forwarder = sensor.GetComponent<Others::OnTrigger2DDelegator>();
    ASSERT_NE(forwarder, nullptr) << a;
    ASSERT_EQ(forwarder->Enter.bindings().size(), 1u);
    EXPECT_EQ(forwarder->Enter.bindings()[0].target.Get(), root);
    EXPECT_EQ(forwarder->Enter.bindings()[0].method, "SensorDetected");
    ASSERT_EQ(forwarder->Exit.bindings().size(), 1u);
    EXPECT_EQ(forwarder->Exit.bindings()[0].method, "SensorLost");
  }
  EXPECT_EQ(manager->infos.size(), 7u);
}

TEST_F(CapybaraTemplate, SensorsCountWhatOverlapsThemButNotTheGroundOrTheCapybaraItself) {
  manager->Activate(1);
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  for (int a = 0; a < 7; ++a) EXPECT_EQ(manager->GetCount(a), 0) << a;

  // A small piece below the right of the head at angle 0, where the muzzle turned to the right
  // would be.
  const Vector2 spot = {0.5f, 1.0f};
  ASSERT_FALSE(manager->sensors[0]->OverlapPoint(spot)) << "the spot must lie beside the head";
  GameObject& plank = rt.activeScene().CreateObject("plank");
  plank.transform().SetPosition(spot);
  plank.AddComponent<platform::BoxCollider>().size = {0.1f, 0.1f};
  plank.AddComponent<platform::Rigidbody>().gravityScale = 0;
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  int occupied = 0;
  for (int a = 0; a < 7; ++a) {
    const bool inside = manager->sensors[a]->OverlapPoint(spot);
    occupied += inside;
    EXPECT_EQ(manager->GetCount(a), inside ? 1 : 0) << a;
  }
  EXPECT_GT(occupied, 0);
}

}  // namespace
