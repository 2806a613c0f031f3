/*
 * Tests simple lines from their collision shape up to drawing by touch. The collision tests build
 * a line object through the fixture, call Add and read the rectangles back from the polygon
 * collider. The Line2 and DrawManager tests build their objects from JSON templates; the last one
 * injects pointer events, steps the runtime a frame at a time and counts the lines and points in
 * the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/Line/DrawManager.h"
#include "game/Line/Line2.h"
#include "game/Line/LineCollision.h"
#include "platform/core/Assets.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerEvent.h"
#include "platform/io/Instantiate.h"
#include "platform/io/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using platform::Vector2;
using platform::Vector3;

namespace {

class SimpleLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    rt.AddSystem(physics);
  }
  // physics is declared after rt and so is destroyed before it; it has to leave the runtime while
  // both still live.
  void TearDown() override { rt.RemoveSystem(physics); }

  // A line object with a renderer, a collider and the per-segment collision.
  Line::LineCollision& Collision(const std::vector<Vector3>& positions, float width) {
    platform::GameObject& go = rt.activeScene().CreateObject("line");
    auto& renderer = go.AddComponent<platform::LineRenderer>();
    renderer.SetPositions(positions);
    renderer.startWidth = width;
    // Each call makes a new object and points collider at its component, so a test reads the paths
    // of the line made last.
    collider = &go.AddComponent<platform::PolygonCollider>();
    return go.AddComponent<Line::LineCollision>();
  }

  platform::Runtime rt;
  platform::PhysicsWorld physics;
  platform::PolygonCollider* collider = nullptr;
};

TEST_F(SimpleLineTest, LineCollisionMakesOneRectanglePerSegment) {
  struct Case {
    std::vector<Vector3> positions;
    int paths;
  };
  // A line of n points has n - 1 segments: none for an empty line or a single point, four for five
  // points.
  for (const Case& c : {Case{{}, 0}, Case{{{1, 1, 0}}, 0},
                        Case{{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 2, 0}}, 4}}) {
    Line::LineCollision& lc = Collision(c.positions, 0.5f);
    lc.Add();
    ASSERT_EQ(collider->pathCount(), c.paths);
    for (int i = 0; i < c.paths; ++i) EXPECT_EQ(collider->GetPath(i).size(), 4u);
  }
}

TEST_F(SimpleLineTest, LineCollisionCornersAreTheSegmentsRectangle) {
  const auto corners = [this](Vector3 a, Vector3 b, float width) {
    Collision({a, b}, width).Add();
    return collider->GetPath(0);
  };
  // Half the width goes to each side: width 1 puts the corners 0.5 above and below, in the order
  // start, end, end, start.
  const std::vector<Vector2> flat = corners({0, 0, 0}, {2, 0, 0}, 1);
  EXPECT_EQ(flat, (std::vector<Vector2>{{0, 0.5f}, {2, 0.5f}, {2, -0.5f}, {0, -0.5f}}));
  // Half of width 2 along the unit normal (-0.7071, 0.7071) gives the first corner; the root is
  // inexact, hence the tolerance.
  const std::vector<Vector2> diagonal = corners({0, 0, 0}, {1, 1, 0}, 2);
  ASSERT_EQ(diagonal.size(), 4u);
  EXPECT_NEAR(diagonal[0].x, -0.7071f, 1e-4f);
  EXPECT_NEAR(diagonal[0].y, 0.7071f, 1e-4f);
  // The slope of a vertical segment is infinite: its rectangle is the limit, with no NaN; a
  // segment of no length has no rectangle.
  EXPECT_EQ(corners({1, 0, 0}, {1, 2, 0}, 1),
            (std::vector<Vector2>{{0.5f, 0}, {0.5f, 2}, {1.5f, 2}, {1.5f, 0}}));
  EXPECT_TRUE(corners({1, 1, 0}, {1, 1, 0}, 1).empty());
}

TEST_F(SimpleLineTest, Line2TakesPointsFartherThanTheResolution) {
  std::string error;
  auto t = platform::Template::Parse(
      R"({"objects": [{"name": "L", "components": [{"type": "LineRenderer"}, {"type": "Line2", "fields": {"_renderer": "L"}}]}]})",
      "line2.json", error);
  ASSERT_TRUE(t) << error;
  platform::GameObject* made = platform::Instantiate(*t);
  ASSERT_TRUE(made);
  auto* line = made->GetComponent<Line::Line2>();
  auto* drawn = made->GetComponent<platform::LineRenderer>();
  line->SetPosition({0, 0});
  line->SetPosition({0.1f, 0});  // exactly the resolution away: refused
  EXPECT_EQ(drawn->positionCount(), 1);
  // The distance counts from the last point taken, (0, 0). Measured from the refused 0.1 it would
  // be only 0.01, and this point would be refused as well.
  line->SetPosition({0.11f, 0});
  EXPECT_EQ(drawn->positionCount(), 2);
  EXPECT_EQ(line->points().size(), 2u);
  EXPECT_EQ(drawn->GetPosition(1), (Vector3{0.11f, 0, 0}));
}

TEST_F(SimpleLineTest, DrawManagerStartsALineWithItsFirstPointWhenTheButtonGoesDown) {
  platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
  platform::InputSystem input;
  input.SetPollSdl(false);
  rt.AddSystem(input);
  platform::Screen::SetSize(540, 960);
  platform::GameObject& cam = rt.activeScene().CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.orthographicSize = 10;
  std::string error;
  auto drawing = platform::Template::Parse(
      R"({"objects": [{"name": "Drawing", "components": [{"type": "DrawManager", "fields": {"_linePrefab": "templates/SimpleLine.json"}}]}]})",
      "drawing.json", error);
  ASSERT_TRUE(drawing) << error;
  ASSERT_TRUE(platform::Instantiate(*drawing));
  rt.Frame(1.0 / 60);
  // Searched anew on each call, since a press adds objects to the scene.
  const auto lines = [this] {
    std::vector<platform::LineRenderer*> out;
    for (const auto& go : rt.activeScene().objects()) {
      if (go->name() == "SimpleLine") out.push_back(go->GetComponent<platform::LineRenderer>());
    }
    return out;
  };
  // Injects one event per frame, so each expectation sees the effect of a single event right after
  // the frame that handled it.
  const auto touch = [&](platform::PointerEvent::Kind kind, Vector2 world) {
    input.Inject({kind, platform::PointerEvent::kMouse,
                  camera.WorldToScreenPoint({world.x, world.y, 0}).xy()});
    rt.Frame(1.0 / 60);
  };
  touch(platform::PointerEvent::Kind::Down, {1, 1});
  ASSERT_EQ(lines().size(), 1u) << "the press makes the line";
  EXPECT_EQ(lines()[0]->positionCount(), 1) << "and gives it its first point in the same frame";
  touch(platform::PointerEvent::Kind::Move, {1.05f, 1});  // closer than the resolution
  touch(platform::PointerEvent::Kind::Move, {1.5f, 1});
  EXPECT_EQ(lines()[0]->positionCount(), 2);
  touch(platform::PointerEvent::Kind::Up, {1.5f, 1});
  touch(platform::PointerEvent::Kind::Move, {3, 1});  // no button held: nothing is drawn
  EXPECT_EQ(lines()[0]->positionCount(), 2);
  touch(platform::PointerEvent::Kind::Down, {-2, -2});
  EXPECT_EQ(lines().size(), 2u) << "every press starts a line of its own";
  // input is local to this test while rt lives on in the fixture, so it has to leave the runtime
  // before it goes out of scope.
  rt.RemoveSystem(input);
}

}  // namespace
