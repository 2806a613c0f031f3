/*
 * Moves a plank into a sensor's trigger and out again, one physics step per position, and counts
 * the messages the sensor logs.
 */
#include "game/Characters/CapybaraSensor.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::GameObject;

TEST(CapybaraSensor, LogsWhatEntersAndLeavesItsTrigger) {
  platform::Runtime rt;
  platform::PhysicsWorld world;
  rt.AddSystem(world);
  GameObject& sensor = rt.activeScene().CreateObject("CapybaraSensor3");
  auto& trigger = sensor.AddComponent<platform::BoxCollider>();
  trigger.size = {1, 1};
  trigger.SetTrigger(true);
  sensor.AddComponent<Characters::CapybaraSensor>();

  GameObject& plank = rt.activeScene().CreateObject("Plank");
  plank.transform().SetPosition({5, 0});
  // A dynamic body without gravity: static and kinematic bodies never touch a static trigger.
  plank.AddComponent<platform::Rigidbody>().gravityScale = 0;
  plank.AddComponent<platform::BoxCollider>().size = {1, 1};

  // Capturing starts after the set-up, so the final total of two lines covers the three frames
  // alone and also proves that the first one, with the plank 5 units away, logs nothing.
  platform::log::Capture capture;
  rt.Frame(0.02);
  plank.transform().SetPosition({0.2f, 0});
  rt.Frame(0.02);
  EXPECT_EQ(capture.Count("Started 2nd triggering: Plank"), 1);
  plank.transform().SetPosition({5, 0});
  rt.Frame(0.02);
  EXPECT_EQ(capture.Count("Ended 2nd triggering: Plank"), 1);
  EXPECT_EQ(capture.Lines().size(), 2u);
  // Locals are destroyed in reverse order, so the world goes before the runtime and has to be
  // taken out of it first.
  rt.RemoveSystem(world);
}

}  // namespace
