#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"

namespace physicstest {

// Writes every contact callback of its object as "<kind> <other object>" and keeps the last
// collision report.
class ContactLog : public platform::Component {
 public:
  std::vector<std::string> lines;
  platform::Collision last;
  std::vector<platform::ContactPoint> lastContacts;
  // Runs after an enter has been noted, as a game handler would react to it.
  std::function<void(const platform::Collision&)> onCollisionEnter;

  void OnCollisionEnter(const platform::Collision& c) override {
    Note("collision-enter", c);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionExit(const platform::Collision& c) override { Note("collision-exit", c); }
  void OnTriggerEnter(platform::Collider& other) override {
    lines.push_back("trigger-enter " + other.gameObject().name());
  }
  void OnTriggerExit(platform::Collider& other) override {
    lines.push_back("trigger-exit " + other.gameObject().name());
  }

 private:
  void Note(const std::string& kind, const platform::Collision& c) {
    lines.push_back(kind + " " + c.gameObject().name());
    last = c;
    lastContacts = c.contacts;
  }
};

// A runtime with the physics world as one of its systems, and helpers to build small levels.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { rt.AddSystem(world); }
  ~PhysicsTest() override { platform::CollisionMatrix::Reset(); }

  platform::GameObject& Make(const std::string& name, platform::Vector2 at) {
    platform::GameObject& go = rt.activeScene().CreateObject(name, nullptr);
    go.transform().SetPosition(at);
    return go;
  }
  // A static box whose top face is at y = 0, 20 m wide.
  platform::GameObject& Ground() {
    platform::GameObject& g = Make("ground", {0, -0.5f});
    g.AddComponent<platform::BoxCollider>().size = {20, 1};
    return g;
  }
  platform::GameObject& DynamicBox(const std::string& name, platform::Vector2 at,
                                   platform::Vector2 size = {1, 1}) {
    platform::GameObject& b = Make(name, at);
    b.AddComponent<platform::BoxCollider>().size = size;
    b.AddComponent<platform::Rigidbody>();
    return b;
  }
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 50 + 0.5f);
    for (int i = 0; i < frames; ++i) rt.Frame(0.02);
  }

  platform::Runtime rt;
  platform::PhysicsWorld world;
};

}  // namespace physicstest
