/*
 * Loads the capybara and ground templates from the assets and checks that their objects, sensors
 * and eyes agree with each other and with the art's layout file. The fixture stands one capybara
 * on a ground box, and the tests reach its parts by path or through its SensorManager. Tests of
 * the counts first activate the sensors and then run physics frames, since overlaps are found only
 * while the world steps. Tests over several skins place each one away from the first capybara and
 * remove it before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Characters/Capybara.h"
#include "game/Characters/EyeInfo.h"
#include "game/Characters/GrinEyes.h"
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
#include "tests/support/Files.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// The capybara template of the first skin, placed on a ground as a spawn point places it.
class CapybaraTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    // The template holds game components, so their types are registered before it is instantiated.
    RegisterGameTypes();
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
    rt.AddSystem(world);
    root = Place("templates/Capybara.json", {0, 0.8f});
    // A failed assertion in SetUp makes the test framework skip the test body, so the tests can
    // use root and manager without checking them again.
    ASSERT_NE(root, nullptr);
    GameObject& ground = rt.activeScene().CreateObject("ground");
    // A box of height 1 centred at -0.5 has its top at y = 0, with the capybara placed above it at
    // 0.8.
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<platform::BoxCollider>().size = {20, 1};
    rt.Frame(0.02);
    manager = root->GetComponent<Characters::SensorManager>();
    ASSERT_NE(manager, nullptr);
  }
  // The world is declared after the runtime and so is destroyed before it; removing it here keeps
  // the runtime from holding a system that is gone.
  void TearDown() override { rt.RemoveSystem(world); }

  GameObject* Place(const std::string& file, Vector2 at) {
    std::string error;
    const auto t = platform::Assets::Load<platform::Template>(file, error);
    EXPECT_TRUE(t) << error;
    // EXPECT_TRUE lets the function go on after a failure, so this return keeps the lines below
    // from using a missing template.
    if (!t) return nullptr;
    // Collects what is logged while the template is instantiated, so that a failure message can
    // show the reason.
    platform::log::Capture log;
    GameObject* go = platform::Instantiate(*t, platform::Vector3{at.x, at.y, 0}, 0.f);
    EXPECT_NE(go, nullptr) << ::testing::PrintToString(log.Texts());
    return go;
  }

  // Inactive objects must be found as well: of the head angles looked up this way only angle 0 is
  // active.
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

    GameObject& sensor = At("collider/CapybaraSensor" + n);
    auto* collider = sensor.GetComponent<platform::PolygonCollider>();
    ASSERT_NE(collider, nullptr) << a;
    // Index a stands for the same angle in the head objects, the sensors and the counts, so a
    // template with its sensors in another order would fail at the comparison with the manager's
    // list.
    EXPECT_EQ(collider->isTrigger(), a != 0) << "only the angle shown is solid";
    EXPECT_EQ(sensor.activeSelf(), a == 0) << "the others wake when the watch begins";
    ASSERT_EQ(manager->sensors.size(), 7u);
    EXPECT_EQ(manager->sensors[a].Get(), collider) << a;

    auto* forwarder = sensor.GetComponent<Others::OnTrigger2DDelegator>();
    ASSERT_NE(forwarder, nullptr) << a;
    ASSERT_EQ(forwarder->Enter.bindings().size(), 1u);
    EXPECT_EQ(forwarder->Enter.bindings()[0].target.Get(), root);
    // The template names the methods as text, which no compiler checks, so a changed name is
    // noticed here. Enter and Exit each have one binding, to a matching pair of methods.
    EXPECT_EQ(forwarder->Enter.bindings()[0].method, "SensorDetected");
    ASSERT_EQ(forwarder->Exit.bindings().size(), 1u);
    EXPECT_EQ(forwarder->Exit.bindings()[0].method, "SensorLost");
  }
  EXPECT_EQ(manager->infos.size(), 7u);
}

TEST_F(CapybaraTemplate, SensorsCountWhatOverlapsThemButNotTheGroundOrTheCapybaraItself) {
  manager->Activate(1);
  // The capybara and the ground box already reach the sensors' surroundings here, so counts of
  // zero after these frames show that both are ignored.
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  for (int a = 0; a < 7; ++a) EXPECT_EQ(manager->GetCount(a), 0) << a;

  // A small piece below the right of the head at angle 0, where the muzzle turned to the right
  // would be.
  const Vector2 spot = {0.5f, 1.0f};
  // The sensor of angle 0 is solid, so a plank inside it would be pushed away instead of staying
  // at the spot.
  ASSERT_FALSE(manager->sensors[0]->OverlapPoint(spot)) << "the spot must lie beside the head";
  GameObject& plank = rt.activeScene().CreateObject("plank");
  plank.transform().SetPosition(spot);
  plank.AddComponent<platform::BoxCollider>().size = {0.1f, 0.1f};
  // A dynamic body is needed for the triggers to notice the plank, and without gravity it stays
  // where it was put.
  plank.AddComponent<platform::Rigidbody>().gravityScale = 0;
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  int occupied = 0;
  for (int a = 0; a < 7; ++a) {
    // The expected count comes from the sensor's own shape and not from a fixed list of angles.
    // The plank is only 0.1 wide, so its centre can stand for the whole of it.
    const bool inside = manager->sensors[a]->OverlapPoint(spot);
    occupied += inside;
    EXPECT_EQ(manager->GetCount(a), inside ? 1 : 0) << a;
  }
  // Without this the loop would also pass if no sensor covered the spot and every count were 0.
  EXPECT_GT(occupied, 0);
}

TEST_F(CapybaraTemplate, ANeighbouringCapybaraNeverOccupiesASensor) {
  // Close enough for its body and head to reach into this one's sensors.
  GameObject* other = Place("templates/Capybara.json", {1.2f, 0.8f});
  ASSERT_NE(other, nullptr);
  manager->Activate(1);
  for (int i = 0; i < 10; ++i) rt.Frame(0.02);
  const auto* otherBody = other->transform()
                              .Find("collider")
                              ->Find("CapybaraBody")
                              ->gameObject()
                              .GetComponent<platform::PolygonCollider>();
  ASSERT_NE(otherBody, nullptr);
  // The point halfway between the capybaras at x = 0 and x = 1.2 must lie in the neighbour's body
  // and in sensor 6. Only a real overlap gives the zero counts below a meaning.
  ASSERT_TRUE(otherBody->OverlapPoint({0.6f, 1.0f}));
  ASSERT_TRUE(manager->sensors[6]->OverlapPoint({0.6f, 1.0f})) << "the two must overlap";
  for (int a = 0; a < 7; ++a) EXPECT_EQ(manager->GetCount(a), 0) << a;
}

TEST_F(CapybaraTemplate, EverySkinHasTheSameHeadAndSensors) {
  // The first skin is checked by the test of the seven head angles; these are the other eight.
  const char* skins[] = {"CapybaraGirl", "FrenchCapybara", "Clown", "Doctor",
                         "Dracula",      "Faraon",         "Pirat", "Santa"};
  for (const char* skin : skins) {
    GameObject* go = Place(std::string("templates/") + skin + ".json", {5, 0.8f});
    ASSERT_NE(go, nullptr) << skin;
    auto* m = go->GetComponent<Characters::SensorManager>();
    ASSERT_NE(m, nullptr) << skin;
    ASSERT_EQ(m->sensors.size(), 7u) << skin;
    for (int a = 0; a < 7; ++a) {
      ASSERT_TRUE(m->sensors[a]) << skin << " " << a;
      EXPECT_EQ(m->sensors[a]->gameObject().transform().parent()->gameObject().name(), "collider");
      EXPECT_EQ(m->sensors[a]->isTrigger(), a != 0) << skin << " " << a;
    }
    // The removal and the frame after it clear the place, since every skin is put at the same
    // position.
    rt.Destroy(*go);
    rt.Frame(0.02);
  }
}

// Every head angle of every skin carries pupils that are shown, sit on the eye centres of the
// art's layout and stay inside the eye white of both the worried and the panic face; every angle
// has its grin with eyes resting where the layout puts them.
TEST_F(CapybaraTemplate, EveryAngleOfEverySkinShowsItsPupilsInsideTheEyeWhites) {
  const auto layout = nlohmann::json::parse(testsupport::ReadWholeFile(
      std::string(INKSHIELD_ASSETS_DIR) + "/sprites/capybara/layout.json"));
  const char* skins[] = {"Capybara", "CapybaraGirl", "FrenchCapybara", "Clown", "Doctor",
                         "Dracula",  "Faraon",       "Pirat",          "Santa"};
  for (const char* skin : skins) {
    GameObject* go = Place(std::string("templates/") + skin + ".json", {5, 0.8f});
    ASSERT_NE(go, nullptr) << skin;
    const auto* capybara = go->GetComponent<Characters::Capybara>();
    ASSERT_NE(capybara, nullptr) << skin;
    ASSERT_TRUE(capybara->_fader) << skin;
    EXPECT_EQ(capybara->_fader->color.a, 0) << skin;
    ASSERT_TRUE(capybara->transformToShake) << skin;
    ASSERT_EQ(capybara->renderers.size(), 7u) << skin;
    ASSERT_EQ(capybara->grins.size(), 7u) << skin;
    for (int a = 0; a < 7; ++a) {
      // Keys of a JSON object are text, so the angle number is turned into a string.
      const auto& lay = layout["angles"][std::to_string(a)];
      const Characters::EyeInfo* info = capybara->renderers[a].Get();
      ASSERT_NE(info, nullptr) << skin << " " << a;
      EXPECT_EQ(info->renderer.Get(), info->gameObject().GetComponent<platform::SpriteRenderer>());
      // Eye k of the template is compared with entry k of the layout, so the number and the order
      // of the eyes both have to match.
      ASSERT_EQ(info->eyes.size(), lay["worried"].size()) << skin << " " << a;
      for (std::size_t k = 0; k < info->eyes.size(); ++k) {
        const Characters::Eye* eye = info->eyes[k].Get();
        ASSERT_NE(eye, nullptr) << skin << " " << a << " " << k;
        const auto& worried = lay["worried"][k];
        const auto& panic = lay["panic"][k];
        const platform::Vector3 at = eye->eye->transform().localPosition();
        EXPECT_NEAR(at.x, static_cast<float>(worried["x"]), 1e-4f) << skin << " " << a << " " << k;
        EXPECT_NEAR(at.y, static_cast<float>(worried["y"]), 1e-4f) << skin << " " << a << " " << k;
        ASSERT_TRUE(eye->pupil) << skin << " " << a << " " << k;
        EXPECT_TRUE(eye->pupil->activeSelf()) << skin << " " << a << " " << k;
        EXPECT_NE(eye->pupil->GetComponent<platform::SpriteRenderer>()->sprite, nullptr);
        // The distance between the centres of the same eye on the worried and the panic face. The
        // pupil is placed for the worried face, so on the panic face it is off centre by this
        // much.
        const float gap =
            std::hypot(static_cast<float>(panic["x"]) - static_cast<float>(worried["x"]),
                       static_cast<float>(panic["y"]) - static_cast<float>(worried["y"]));
        EXPECT_GT(eye->eyeRadius, 0) << skin << " " << a << " " << k;
        EXPECT_LE(eye->eyeRadius, static_cast<float>(worried["eyeRadius"]) + 1e-6f);
        // The farthest reach from the panic centre is the pupil's own range plus the offset. With
        // a range of 0.05 and an offset of 0.02, for example, the panic eye needs a radius of at
        // least 0.07, give or take the rounding tolerance.
        EXPECT_LE(eye->eyeRadius + gap, static_cast<float>(panic["eyeRadius"]) + 1e-4f)
            << "the pupil would leave the panic face's eye white: " << skin << " " << a << " " << k;
      }
      const GameObject* grin = capybara->grins[a].Get();
      ASSERT_NE(grin, nullptr) << skin << " " << a;
      EXPECT_FALSE(grin->activeSelf());
      const auto* grinEyes = grin->GetComponent<Characters::GrinEyes>();
      ASSERT_NE(grinEyes, nullptr);
      ASSERT_EQ(grinEyes->eyes.size(), lay["grinEyes"].size()) << skin << " " << a;
      for (std::size_t k = 0; k < grinEyes->eyes.size(); ++k) {
        const Characters::GrinEye* e = grinEyes->eyes[k].Get();
        ASSERT_NE(e, nullptr);
        EXPECT_LT(e->minX, e->maxX);
        // The grin's eye rests at the lower end of its range, and minX below maxX leaves it room
        // to move.
        EXPECT_NEAR(e->eye->transform().localPosition().x, e->minX, 1e-6f);
      }
    }
    rt.Destroy(*go);
    rt.Frame(0.02);
  }
}

// A sloped or stepped ground beside the head must never block a head angle: every collider of the
// levels' ground is one the sensors ignore.
TEST_F(CapybaraTemplate, TheLevelsGroundNeverCountsInASensor) {
  GameObject* ground = Place("templates/Ground.json", {0, 0.2f});
  ASSERT_NE(ground, nullptr);
  const auto colliders = ground->GetComponentsInChildren<platform::Collider>(true);
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(colliders.empty());
  for (const platform::Collider* c : colliders) {
    // Asks the manager's filter directly, so the result does not depend on which parts of the
    // ground happen to touch a sensor.
    EXPECT_FALSE(manager->ValidateCollider(*c)) << c->gameObject().name();
  }
}

}  // namespace
