/*
 * Checks that a trigger delegator passes physics enter and exit events on to its listeners
 * together with both colliders. A visitor is placed inside a sensor and later moved away, with a
 * few frames run after each change so that the physics world can notice it. Listeners are attached
 * in two ways, by method name to a probe component and as plain functions, and both must be
 * called.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Others/OnTrigger2DDelegator.h"
#include "game/Others/OthersTypes.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

using Others::OnTrigger2DDelegator;
using Others::OnTriggerDelegation;
using platform::Collider;

namespace {

// A listener bound the way scene data binds one: by object, component type and method name.
class SensorProbe : public platform::Component {
 public:
  std::vector<std::pair<Collider*, Collider*>> detected;
  std::vector<std::pair<Collider*, Collider*>> lost;

  // The caller is the sensor's own collider and the other one is the visitor's, so a swapped pair
  // would fail the checks.
  void Detected(OnTriggerDelegation d) { detected.emplace_back(d.Caller(), d.Other()); }
  void Lost(OnTriggerDelegation d) { lost.emplace_back(d.Caller(), d.Other()); }

  static void Reflect(platform::TypeBuilder<SensorProbe>& t) {
    // Bindings find the methods by these strings, which must match the names passed to AddBinding.
    t.Method("Detected", &SensorProbe::Detected);
    t.Method("Lost", &SensorProbe::Lost);
  }
};

TEST(OnTrigger2DDelegator, ForwardsEnterAndExitWithBothColliders) {
  platform::RegisterPhysicsTypes();
  Others::RegisterOthersTypes();
  platform::TypeRegistry::Register<SensorProbe>("SensorProbe");
  platform::Runtime rt;
  platform::PhysicsWorld world;
  rt.AddSystem(world);

  platform::GameObject& sensor = rt.activeScene().CreateObject("Sensor");
  auto& own = sensor.AddComponent<platform::BoxCollider>();
  own.SetTrigger(true);
  // Added after the collider, which it takes at its creation.
  auto& delegator = sensor.AddComponent<OnTrigger2DDelegator>();
  SensorProbe& probe = rt.activeScene().CreateObject("Probe").AddComponent<SensorProbe>();
  delegator.Enter.AddBinding({&probe.gameObject(), "SensorProbe", "Detected"});
  delegator.Exit.AddBinding({&probe.gameObject(), "SensorProbe", "Lost"});
  std::vector<std::string> order;
  delegator.Enter.AddListener([&](OnTriggerDelegation) { order.push_back("enter"); });
  delegator.Exit.AddListener([&](OnTriggerDelegation) { order.push_back("exit"); });

  platform::GameObject& visitor = rt.activeScene().CreateObject("Visitor");
  visitor.transform().SetPosition({0.2f, 0, 0});
  auto& body = visitor.AddComponent<platform::Rigidbody>();
  // Without gravity the visitor stays at 0.2, inside the sensor, instead of falling out of it and
  // causing an early exit.
  body.gravityScale = 0;
  auto& other = visitor.AddComponent<platform::BoxCollider>();

  for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
  // The overlap lasts through the three frames, yet the enter event must arrive once and not once
  // a frame.
  ASSERT_EQ(probe.detected.size(), 1u);
  EXPECT_EQ(probe.detected[0].first, &own);
  EXPECT_EQ(probe.detected[0].second, &other);
  EXPECT_TRUE(probe.lost.empty());

  visitor.transform().SetPosition({5, 0, 0});
  for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60);
  ASSERT_EQ(probe.lost.size(), 1u);
  EXPECT_EQ(probe.lost[0].first, &own);
  EXPECT_EQ(probe.lost[0].second, &other);
  EXPECT_EQ(order, (std::vector<std::string>{"enter", "exit"}));
  // The world was declared after the runtime and is destroyed before it, so it is taken off first.
  rt.RemoveSystem(world);
}

}  // namespace
