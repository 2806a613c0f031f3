/*
 * Builds physics components from JSON through the type registry, then steps the world to show that
 * the filled-in components really simulate. A helper looks the type up by name, creates the
 * component, reads every JSON member through its registered field and hands the result to a game
 * object. The fixture registers the types before each test body, because the lookup depends on it.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/core/Reflect.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/RecordingLoadContext.h"

namespace physicstest {
namespace {

// Reads fields with no references; any error fails the test.
using PlainContext = testsupport::RecordingLoadContext;

// Makes a registered component from scene-style JSON on a new object of the test's scene.
template <typename T>
T& FromData(platform::GameObject& go, const char* type, const char* json, PlainContext& ctx) {
  const platform::TypeInfo* info = platform::TypeRegistry::Find(type);
  EXPECT_NE(info, nullptr) << type;
  auto c = info->create();
  const nlohmann::json data = nlohmann::json::parse(json);
  for (const auto& [name, value] : data.items()) {
    const platform::FieldInfo* field = info->FindField(name);
    EXPECT_NE(field, nullptr) << type << "." << name;
    // An unknown name fails the test but is then skipped, so the remaining members are still read.
    if (field) field->read(c.get(), value, ctx);
  }
  // T must be the class registered under this type name, because the cast is not checked at run
  // time.
  return static_cast<T&>(go.AddComponent(std::move(c), info));
}

class RegisteredTypes : public PhysicsTest {
 protected:
  RegisteredTypes() { platform::RegisterPhysicsTypes(); }
};

TEST_F(RegisteredTypes, SceneDataBuildsWorkingBodiesAndColliders) {
  PlainContext ctx;
  platform::GameObject& ground = Make("ground", {0, 0});
  FromData<platform::EdgeCollider>(ground, "EdgeCollider",
                                   R"({"points": [[-5, 0], [5, 0]], "friction": 0.5})", ctx);
  // The box covers x 2.5 to 3.5 and y 0 to 1. The ball dropped at x 3 must enter it, while the
  // line, spanning x -3 to -1, stays clear.
  platform::GameObject& sensor = Make("sensor", {3, 0.5f});
  auto& box = FromData<platform::BoxCollider>(
      sensor, "BoxCollider", R"({"size": [1, 1], "offset": [0, 0], "isTrigger": true})", ctx);
  platform::GameObject& line = Make("line", {-2, 2});
  auto& poly = FromData<platform::PolygonCollider>(
      line, "PolygonCollider",
      R"({"paths": [[[-1, -0.1], [1, -0.1], [1, 0.1], [-1, 0.1]]], "bounciness": 0})", ctx);
  auto& body = FromData<platform::Rigidbody>(
      line, "Rigidbody",
      R"({"bodyType": 0, "mass": 2, "gravityScale": 1, "drag": 0, "angularDrag": 0.05,
          "freezeRotation": true})",
      ctx);
  platform::GameObject& ball = Make("ball", {3, 3});
  FromData<platform::CircleCollider>(ball, "CircleCollider", R"({"radius": 0.25})", ctx);
  FromData<platform::Rigidbody>(ball, "Rigidbody", R"({"bodyType": 0})", ctx);
  auto& log = sensor.AddComponent<ContactLog>();
  // One context serves every FromData call above, so this single check covers all the components.
  ASSERT_TRUE(ctx.errors.empty());

  EXPECT_TRUE(box.isTrigger());
  EXPECT_EQ(poly.pathCount(), 1);
  EXPECT_TRUE(body.freezeRotation());
  Run(2);
  // The line lands flat on the edge; the ball falls through the trigger onto the edge.
  EXPECT_NEAR(line.transform().position().y, 0.1f, 0.03f);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);
  // The ball comes to rest with its centre at 0.25, still inside the box, so there is an enter and
  // no exit.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"trigger-enter ball"}));
}

}  // namespace
}  // namespace physicstest
