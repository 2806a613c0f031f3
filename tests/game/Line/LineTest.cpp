/*
 * Exercises the line component on a bare object, without a template: which offered points it
 * takes, how it keeps its point list, the renderer and the collider in step, and how it reads
 * points back. DrawnLine wires the line to its renderer, collider and body by hand and gives it a
 * clock that reads the now field. Tests move time by setting now before they offer a point, so the
 * timing rules run without waiting. The last test adds a physics world and a level to check
 * touching.
 */
#include "game/Line/Line.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using Points = std::vector<Vector2>;

struct DrawnLine {
  platform::Runtime rt;
  platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine");
  platform::LineRenderer& renderer = go.AddComponent<platform::LineRenderer>();
  platform::PolygonCollider& collider = go.AddComponent<platform::PolygonCollider>();
  platform::Rigidbody& body = go.AddComponent<platform::Rigidbody>();
  Line::Line& line = go.AddComponent<Line::Line>();
  double now = 100;

  DrawnLine() {
    line._lineRenderer = &renderer;
    line._polygonCollider2D = &collider;
    line.rigidbody2D = &body;
    collider.SetPathCount(0);
    // The lambda captures this and reads now at each call, so a test can change the time later;
    // the fixture must stay where it was built.
    line.SetClock([this] { return now; });
    rt.Frame(1.0 / 60);  // the scene start takes the clock
  }

  std::vector<Vector3> Rendered() const {
    std::vector<Vector3> out;
    for (int i = 0; i < renderer.positionCount(); ++i) out.push_back(renderer.GetPosition(i));
    return out;
  }
};

TEST(Line, SpacingRuleOnTheLinesOwnClock) {
  DrawnLine d;
  d.line.SetPointMinDistance(0.5f);
  d.line.SetPointMinTime(0.25f, 0.1f);
  // From the third point on, a point is taken if it is more than 0.5 from the last one taken, or
  // if at least 0.25 s have passed and it is beyond 0.1. Refused points change neither the
  // reference point nor the timer: the one refused at 100.6 does not stop the next at the same
  // time, which is 0.35 s after the last one taken.
  const struct {
    double at;
    Vector2 point;
    bool taken;
  } steps[] = {
      {100.0, {0, 0}, true},       // the first point, whatever the settings
      {100.0, {0.01f, 0}, true},   // the second one too, least distance being below 10
      {100.0, {0.6f, 0}, true},    // beyond the least distance
      {100.1, {1.0f, 0}, false},   // 0.4 away: needs 0.25 s since the last point
      {100.25, {1.0f, 0}, true},   // now it is late enough
      {100.6, {1.05f, 0}, false},  // late enough but nearer than the timed distance
      {100.6, {1.5f, 0}, true},    // exactly the least distance away is not enough by distance
                                   // alone; the time condition holds
  };
  // Counts the callback, which must run once for each point taken and not for refused ones.
  int added = 0;
  Points expected;
  for (const auto& s : steps) {
    d.now = s.at;
    d.line.AddPoint(s.point, [&] { ++added; });
    if (s.taken) expected.push_back(s.point);
    EXPECT_EQ(d.line.points, expected) << s.at;
  }
  EXPECT_EQ(added, static_cast<int>(expected.size()));
  EXPECT_EQ(d.line.pointsCount, static_cast<int>(expected.size()));
  ASSERT_EQ(d.renderer.positionCount(), d.line.pointsCount);
  EXPECT_EQ(d.renderer.GetPosition(4), Vector3(1.5f, 0, 0));
  // Points offered in 2-D never touch the collider.
  EXPECT_EQ(d.collider.pathCount(), 0);
}

// The first two points are taken at 100, then the same spot is offered every 0.25 s for 3 s. With
// a timed distance of 0, a repeat is taken each 0.5 s, from 100.5 to 103, which makes 6. With 0.1,
// a distance of 0 is too short at any time. Quarter seconds are exact in binary, so rounding
// cannot shift the count.
TEST(Line, RestingFingerAddsARepeatedPointOnlyWithoutTimedDistance) {
  for (float timedDistance : {0.1f, 0.f}) {
    DrawnLine d;
    d.line.SetPointMinTime(0.5f, timedDistance);
    d.line.AddPoint({1, 1}, nullptr);
    d.line.AddPoint({2, 2}, nullptr);
    for (int frame = 1; frame <= 12; ++frame) {
      d.now = 100 + frame * 0.25;
      d.line.AddPoint({2, 2}, nullptr);
    }
    EXPECT_EQ(d.line.pointsCount, timedDistance > 0 ? 2 : 2 + 6) << timedDistance;
  }
}

TEST(Line, ThreeDimensionalPointsSetTheColliderFromTheSecondOn) {
  DrawnLine d;
  d.line.AddPoint(Vector3(1, 2, -1));
  EXPECT_EQ(d.collider.pathCount(), 0);
  d.line.AddPoint(Vector3(3, 4, -1));
  EXPECT_EQ(d.collider.GetPath(0), (Points{{1, 2}, {3, 4}}));
  EXPECT_EQ(d.Rendered(), (std::vector<Vector3>{{1, 2, -1}, {3, 4, -1}}));

  // Moving the far end moves the rendered point only.
  d.line.SetPoint(Vector3(5, 6, -1), 1);
  EXPECT_EQ(d.renderer.GetPosition(1), Vector3(5, 6, -1));
  EXPECT_EQ(d.line.points, (Points{{1, 2}, {3, 4}}));
  // The last point is read from the renderer and not from the point list, which still ends in (3,
  // 4).
  EXPECT_EQ(d.line.GetLastPoint(), Vector2(5, 6));
}

TEST(Line, SetPathReplacesThePointsAndResizesTheRenderer) {
  DrawnLine d;
  d.line.SetPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  // The second path is shorter, so positions left over from the first would show up in the
  // rendered list.
  d.line.SetPath({{5, 5}, {6, 6}});
  EXPECT_EQ(d.line.pointsCount, 2);
  EXPECT_EQ(d.Rendered(), (std::vector<Vector3>{{5, 5, 0}, {6, 6, 0}}));
}

TEST(Line, ReadsPointsBackWithTheirFallbacks) {
  DrawnLine d;
  EXPECT_EQ(d.line.GetPreLastPoint(), Vector2(100, 100));
  EXPECT_EQ(d.line.GetLastPoint(), Vector2(0, 0));
  EXPECT_EQ(d.line.GetPoint(3), Vector2(0, 0));
  d.line.SetPath({{7, 7}});
  EXPECT_EQ(d.line.GetPreLastPoint(), Vector2(7, 7));
  d.line.SetPath({{0, 0}, {1, 0}, {1, 3}, {1, 3.1f}});
  // Index 4 is one past the end and reads as (0, 0), which is also the first point of this path.
  EXPECT_EQ(d.line.GetPoint(4), Vector2(0, 0));
  EXPECT_EQ(d.line.GetPoint(2), Vector2(1, 3));
  EXPECT_EQ(d.line.GetPreLastPoint(), Vector2(1, 3));
  // The search runs back from the last point (1, 3.1): (1, 3) is only 0.1 away, so the next, (1,
  // 0) at 3.1, is the answer. With 5 no point is far enough, the furthest being about 3.26 away,
  // and the last point itself comes back.
  EXPECT_EQ(d.line.GetDistantPoint(0.5f), Vector2(1, 0));
  EXPECT_EQ(d.line.GetDistantPoint(5.f), Vector2(1, 3.1f));
}

TEST(Line, WidthAndPhysicsSwitches) {
  DrawnLine d;
  d.line.SetLineWidth(0.2f);
  EXPECT_EQ(d.renderer.startWidth, 0.2f);
  EXPECT_EQ(d.renderer.endWidth, 0.2f);
  d.line.UsePhysics(false);
  EXPECT_TRUE(d.body.isKinematic());
  d.line.UsePhysics(true);
  EXPECT_FALSE(d.body.isKinematic());
}

TEST(Line, CollidesOnlyWithTheLevelsListedCollidersItTouches) {
  DrawnLine d;
  platform::PhysicsWorld world;
  d.rt.AddSystem(world);
  Engine::GameEngine& engine =
      d.rt.activeScene().CreateObject("GameEngine").AddComponent<Engine::GameEngine>();
  Engine::GameEngine::Engine = &engine;
  auto box = [&](const char* name, Vector2 at) -> platform::Collider& {
    platform::GameObject& go = d.rt.activeScene().CreateObject(name);
    go.transform().SetPosition(at);
    // Without gravity the boxes stay where they are placed while the world steps.
    go.AddComponent<platform::Rigidbody>().gravityScale = 0;
    return go.AddComponent<platform::BoxCollider>();
  };
  platform::Collider& listedFar = box("far", {10, 10});
  // This box lies over the middle of the unit square that the line's collider gets below.
  platform::Collider& unlisted = box("unlisted", {0.5f, 0.5f});
  engine.Colliders = {&listedFar};
  d.body.SetKinematic(true);
  d.rt.Frame(0.02);
  EXPECT_FALSE(d.line.IsColliding()) << "no points yet";

  d.collider.SetPathCount(1);
  d.collider.SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The world has to step once with the new path before a touch can be seen.
  d.rt.Frame(0.02);
  EXPECT_FALSE(d.line.IsColliding()) << "touched only by a collider the level does not list";

  engine.Colliders.push_back(&unlisted);
  // No frame is run after the list grows: the level's list is read at the call, and the touch is
  // already known.
  EXPECT_TRUE(d.line.IsColliding());
  // world is declared after d and destroyed before it, so it has to leave the runtime here.
  d.rt.RemoveSystem(world);
}

}  // namespace
