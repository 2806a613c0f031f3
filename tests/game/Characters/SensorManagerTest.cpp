/*
 * Checks how SensorManager counts the colliders inside each of a capybara's seven sensors. Most
 * cases build the Capybara rig and hand SensorDetected and SensorLost a contact made up on the
 * spot, naming the sensor and the other collider, then compare GetCount and infos with the
 * expected number. The last case builds its own scene with a physics world, so that contacts reach
 * the same two methods through forwarders. Both setups fill the manager's sensor list before the
 * first frame runs its scene start.
 */
#include "game/Characters/CharactersTypes.h"
#include "game/Characters/SensorManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Others/OnTrigger2DDelegator.h"
#include "game/Others/OnTriggerDelegation.h"
#include "game/Others/OthersTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using Characters::SensorManager;
using platform::Collider;
using platform::GameObject;
using platform::PolygonCollider;

// A capybara root with seven head sensors under its child "collider", its own body collider
// beside them, and foreign colliders around it.
struct Capybara {
  // Members are initialised in declaration order, so the runtime has to come before the scene and
  // the objects created in it.
  platform::Runtime rt;
  platform::Scene& scene = rt.activeScene();
  GameObject& root = scene.CreateObject("Capy");
  GameObject& colliderGroup = scene.CreateObject("collider", &root.transform());
  std::vector<PolygonCollider*> sensors;
  SensorManager* manager = nullptr;

  // The first `listed` sensors go on the manager's list. With `start` false no frame runs, which
  // lets a test alter the lists before the manager's scene start sees them.
  explicit Capybara(int listed = 7, bool start = true) {
    for (int i = 0; i < 7; ++i) {
      GameObject& s = scene.CreateObject("sensor" + std::to_string(i), &colliderGroup.transform());
      sensors.push_back(&s.AddComponent<PolygonCollider>());
      // Sensor 0 starts solid and active; sensors 1 to 6 start as triggers on inactive objects.
      sensors.back()->SetTrigger(i != 0);
      if (i != 0) s.SetActive(false);
    }
    manager = &root.AddComponent<SensorManager>();
    for (int i = 0; i < listed; ++i) manager->sensors.push_back(sensors[i]);
    // The rig never fills infos, so the seven entries found after this frame come from the manager
    // itself.
    if (start) rt.Frame(1.0 / 60);
  }

  // Creates a collider on a new object, at the scene root when no parent is given. The rig adds no
  // physics world, so the position doesn't matter and only hand-made contacts count.
  Collider& Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    return go.AddComponent<PolygonCollider>();
  }
};

TEST(SensorManager, CountsEachValidColliderOncePerSensorAndNeverBelowZero) {
  Capybara c;
  Collider& line = c.Make("DrawingLine(Clone)");
  Collider& plank = c.Make("plank");
  enum Kind { Enter, Leave };
  // The repeated steps matter: a second Enter of the line keeps the count at 1, and a second Leave
  // of it must not take away the plank's 1. The last step enters sensor 3 and has to leave sensor
  // 4 at 0.
  const struct {
    Kind kind;
    int sensor;
    Collider* other;
    int count;
  } steps[] = {
      {Enter, 4, &line, 1}, {Enter, 4, &line, 1},  {Enter, 4, &plank, 2}, {Leave, 4, &line, 1},
      {Leave, 4, &line, 1}, {Leave, 4, &plank, 0}, {Leave, 4, &plank, 0}, {Enter, 3, &line, 1},
  };
  for (const auto& s : steps) {
    const Others::OnTriggerDelegation d(c.sensors[s.sensor], s.other);
    if (s.kind == Enter) {
      c.manager->SensorDetected(d);
    } else {
      c.manager->SensorLost(d);
    }
    EXPECT_EQ(c.manager->GetCount(s.sensor), s.count);
    // An assertion that stops the test, because the next line indexes infos.
    ASSERT_EQ(c.manager->infos.size(), 7u);
    EXPECT_EQ(c.manager->infos[s.sensor].counted, s.count);
  }
  EXPECT_EQ(c.manager->GetCount(4), 0);
  EXPECT_EQ(c.manager->GetCount(3), 1);
}

TEST(SensorManager, IgnoresTheGroundCapybarasAndItsOwnColliders) {
  Capybara c;
  GameObject& foreignGroup = c.scene.CreateObject("collider");
  GameObject& otherCapybara = c.scene.CreateObject("Capy2");
  GameObject& theirGroup = c.scene.CreateObject("collider", &otherCapybara.transform());
  // The name "ground" is refused only as a whole, while the capybara name is case-sensitive. Being
  // one's own depends on sitting under this root's own "collider" child: a group of the same name
  // elsewhere doesn't count, nor does a direct child of the root.
  const struct {
    const char* what;
    Collider* other;
    int count;
  } cases[] = {
      {"ground", &c.Make("ground"), 0},
      {"a ground piece", &c.Make("ground piece"), 1},
      {"another capybara", &c.Make("CapybaraGirl"), 0},
      {"lower-case capybara", &c.Make("capybara"), 1},
      {"own body collider", &c.Make("body", &c.colliderGroup), 0},
      {"own sensor", c.sensors[1], 0},
      {"under a foreign collider group", &c.Make("piece", &foreignGroup), 1},
      {"under another capybara's group", &c.Make("piece", &theirGroup), 1},
      {"directly under the root", &c.Make("hat", &c.root), 1},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.manager->ValidateCollider(*k.other), k.count == 1) << k.what;
    c.manager->SensorDetected(Others::OnTriggerDelegation(c.sensors[2], k.other));
    EXPECT_EQ(c.manager->GetCount(2), k.count) << k.what;
    // Brings the count back to 0 for the next case. Without it "lower-case capybara" would find 2
    // instead of 1, as the ground piece would still be inside.
    c.manager->SensorLost(Others::OnTriggerDelegation(c.sensors[2], k.other));
  }
}

TEST(SensorManager, ContactsOfCollidersThatAreNoSensorOfItAreIgnored) {
  Capybara c;
  Collider& stranger = c.Make("stranger");
  Collider& line = c.Make("line");
  c.manager->SensorDetected(Others::OnTriggerDelegation(&stranger, &line));
  c.manager->SensorLost(Others::OnTriggerDelegation(&stranger, &line));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c.manager->GetCount(i), 0);
  // 7 and -1 lie just outside the list of seven; such an index reads as 0 rather than failing.
  EXPECT_EQ(c.manager->GetCount(7), 0);
  EXPECT_EQ(c.manager->GetCount(-1), 0);
}

TEST(SensorManager, SwitchesSensorsBetweenSolidAndTrigger) {
  Capybara c;
  // Disable turns a sensor into a trigger and Enable makes it solid. Sensor 0 starts solid and 4
  // starts as a trigger, so both calls have something to change.
  c.manager->Disable(0);
  c.manager->Enable(4);
  EXPECT_TRUE(c.sensors[0]->isTrigger());
  EXPECT_FALSE(c.sensors[4]->isTrigger());
  EXPECT_TRUE(c.sensors[3]->isTrigger());
}

TEST(SensorManager, ActivatesSensorObjectsFromAnIndexOnlyWhileEnabled) {
  Capybara c;
  c.manager->SetEnabled(false);
  c.manager->Activate(1);
  // Starts at 1 because the rig leaves sensor 0 active.
  for (int i = 1; i < 7; ++i) EXPECT_FALSE(c.sensors[i]->gameObject().activeSelf()) << i;

  c.manager->SetEnabled(true);
  c.manager->Activate(3);
  for (int i = 0; i < 7; ++i) {
    // Activate(3) switches on 3 to 6. Sensors 1 and 2 stay off, so the earlier Activate(1) on the
    // disabled manager was dropped, not postponed.
    EXPECT_EQ(c.sensors[i]->gameObject().activeSelf(), i == 0 || i >= 3) << i;
  }
}

TEST(SensorManager, SceneErrorsAreReportedAndCountingGoesOn) {
  platform::log::Capture log;
  // The lists must be broken before the first frame, since the manager checks them at its scene
  // start.
  Capybara c(7, false);
  c.manager->sensors.push_back(c.sensors[5]);  // listed twice
  c.manager->infos.resize(3);                  // a mirror too short for the list
  c.rt.Frame(1.0 / 60);
  EXPECT_TRUE(log.Contains("SensorManager on Capy: sensor 7 (sensor5) is listed twice"));
  EXPECT_TRUE(
      log.Contains("SensorManager on Capy: 3 infos for 8 sensors; adding the missing ones"));
  ASSERT_EQ(c.manager->infos.size(), 8u);

  Collider& line = c.Make("line");
  c.manager->SensorDetected(Others::OnTriggerDelegation(c.sensors[5], &line));
  EXPECT_EQ(c.manager->GetCount(5), 1);
  // Indexes 5 and 7 hold the same sensor, so one contact shows under both.
  EXPECT_EQ(c.manager->GetCount(7), 1);
  EXPECT_EQ(c.manager->infos[5].counted, 1);
}

TEST(SensorManager, ForgetsAColliderDestroyedInsideASensor) {
  Capybara c;
  Collider& line = c.Make("line");
  c.manager->SensorDetected(Others::OnTriggerDelegation(c.sensors[4], &line));
  c.rt.Destroy(line.gameObject());
  c.rt.Frame(1.0 / 60);
  // Once the line is gone the contact can't name it, so the other collider is null. The count must
  // still drop from 1 to 0.
  c.manager->SensorLost(Others::OnTriggerDelegation(c.sensors[4], nullptr));
  EXPECT_EQ(c.manager->GetCount(4), 0);
  EXPECT_EQ(c.manager->infos[4].counted, 0);
}

// The whole road of a contact: the physics step, the forwarder on the sensor's object and the
// listeners bound to it by name.
TEST(SensorManager, CountsRealTriggerContactsThroughTheForwarder) {
  // The bindings below name their listener as text, so the types are registered before any contact
  // happens.
  Characters::RegisterCharactersTypes();
  Others::RegisterOthersTypes();
  platform::Runtime rt;
  platform::PhysicsWorld world;
  rt.AddSystem(world);
  platform::Scene& scene = rt.activeScene();
  GameObject& root = scene.CreateObject("Capy");
  root.AddComponent<platform::Rigidbody>().SetBodyType(platform::BodyType::Kinematic);
  GameObject& group = scene.CreateObject("collider", &root.transform());
  auto& manager = root.AddComponent<SensorManager>();
  for (int i = 0; i < 7; ++i) {
    GameObject& s = scene.CreateObject("sensor" + std::to_string(i), &group.transform());
    // Boxes 2 wide stand 3 apart and don't touch: sensor 4 covers x 11 to 13 and sensor 5 covers
    // 14 to 16. A body dropped at 12 or 15 therefore meets exactly one sensor.
    s.transform().SetPosition({i * 3.f, 0});
    auto& box = s.AddComponent<platform::BoxCollider>();
    box.size = {2, 2};
    box.SetTrigger(i != 0);
    auto& forwarder = s.AddComponent<Others::OnTrigger2DDelegator>();
    forwarder.Enter.AddBinding({&root, "SensorManager", "SensorDetected"});
    forwarder.Exit.AddBinding({&root, "SensorManager", "SensorLost"});
    if (i >= 5) s.SetActive(false);
    manager.sensors.push_back(&box);
  }
  auto drop = [&](const std::string& name, float x) -> GameObject& {
    GameObject& b = scene.CreateObject(name);
    b.transform().SetPosition({x, 0});
    b.AddComponent<platform::BoxCollider>().size = {0.5f, 0.5f};
    // Without gravity the body stays inside its sensor however many frames run.
    b.AddComponent<platform::Rigidbody>().gravityScale = 0;
    return b;
  };
  GameObject& plank = drop("plank", 12);
  drop("bee", 15);
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  EXPECT_EQ(manager.GetCount(4), 1);
  EXPECT_EQ(manager.GetCount(5), 0) << "an inactive sensor senses nothing";

  // The bee has been lying at 15 all along, so a sensor switched on over a body must still report
  // it.
  manager.Activate(5);
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  EXPECT_EQ(manager.GetCount(5), 1);

  // Nothing here calls SensorLost; destroying the plank has to be enough to clear the count.
  rt.Destroy(plank);
  for (int i = 0; i < 5; ++i) rt.Frame(0.02);
  EXPECT_EQ(manager.GetCount(4), 0);
  // The world is declared after the runtime and so is destroyed before it; it has to be taken out
  // while both exist.
  rt.RemoveSystem(world);
}

}  // namespace
