/*
 * Checks how a drawn line becomes a physics shape: the band that the line renderer lays out is
 * baked to a mesh, and its outline or its raw vertices end up as path zero of the polygon
 * collider. A Stroke holds one line object in its own runtime and physics world. A test draws
 * points into the renderer, calls MakeCollisions or Convert, then reads the collider, the log and
 * the optimizer back. OutlineCount repeats the bake and the outline trace separately, so the
 * expected count does not come from the component being tested.
 */
#include "game/Line/LinePolygonCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/Engine/GameEngine.h"
#include "game/Line/OutlineBuilder.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "game/UI/PathThinner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using Points = std::vector<Vector2>;

constexpr float kWidth = 0.2f;

// A line object as the line template makes it, in a world with physics.
struct Stroke {
  // Members are initialised in this order and the references are bound through earlier members, so
  // rt must stay above go, and go above its components.
  platform::Runtime rt;
  platform::PhysicsWorld world;
  platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine(Clone)");
  platform::LineRenderer& renderer = go.AddComponent<platform::LineRenderer>();
  platform::PolygonCollider& collider = go.AddComponent<platform::PolygonCollider>();
  platform::Rigidbody& body = go.AddComponent<platform::Rigidbody>();
  UI::ManualColliderOptimizer& optimizer = go.AddComponent<UI::ManualColliderOptimizer>();
  Line::LinePolygonCollider& outline = go.AddComponent<Line::LinePolygonCollider>();

  explicit Stroke(Vector3 at = {}, float rotation = 0) {
    rt.AddSystem(world);
    go.transform().SetPosition(at);
    go.transform().SetRotation(rotation);
    renderer.startWidth = renderer.endWidth = kWidth;
    renderer.numCornerVertices = 3;
    renderer.numCapVertices = 3;
    // With no path at the start, a later path count of one shows that MakeCollisions set it.
    collider.SetPathCount(0);
    body.SetBodyType(platform::BodyType::Kinematic);
    outline.optimizer = &optimizer;
    rt.Frame(0.02);
  }
  // world is declared after rt and so is destroyed before it; removing it first keeps the runtime
  // from holding a destroyed system.
  ~Stroke() { rt.RemoveSystem(world); }

  void Draw(const Points& points) {
    std::vector<Vector3> p;
    for (Vector2 q : points) p.emplace_back(q.x, q.y, 0);
    renderer.SetPositions(p);
  }
  // The outline point count, from a bake of our own.
  int OutlineCount() const {
    platform::Mesh mesh;
    renderer.BakeMesh(mesh, true);
    mesh.Optimize();
    // Points are summed over all loops, so an outline in several pieces is counted whole.
    int n = 0;
    const auto boundary = Line::OutlineBuilder::FindBoundary(
        Line::OutlineBuilder::GetEdges(mesh.triangles), mesh.vertices);
    for (const auto& loop : Line::OutlineBuilder::Loops(boundary, mesh.vertices)) {
      n += static_cast<int>(loop.size());
    }
    return n;
  }
};

// A finger's wobbly stroke: `n` points along an arc.
Points Arc(int n, Vector2 from, float length, float bend) {
  // n must be at least 2, because t divides by n - 1. Both ends lie at from.y and the middle is
  // displaced by bend, so a negative bend sags.
  Points p;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    p.push_back({from.x + length * t, from.y + bend * std::sin(3.14159265f * t)});
  }
  return p;
}

// Projects p onto each segment and keeps the least distance. Clamping t to 0..1 measures a point
// beyond an end to that end, which the rounded caps need. Neighbouring points must differ, since
// the squared segment length is a divisor; fewer than two points give 1e9.
float DistanceToPolyline(Vector2 p, const Points& line) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector2 a = line[i], b = line[i + 1];
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.SqrMagnitude(), 0.f, 1.f);
    best = std::min(best, Vector2::Distance(p, a + ab * t));
  }
  return best;
}

// An L: `legs` points along x, then up from the corner.
Points L(int legs) {
  // Gives 2 * legs - 1 points: the second loop starts at 1 so that the corner is not repeated. 25
  // legs make 49 points with the corner at x = 0.4.
  Points p;
  for (int i = 0; i < legs; ++i) p.push_back({-2.f + 0.1f * i, 0});
  for (int i = 1; i < legs; ++i) p.push_back({-2.f + 0.1f * (legs - 1), 0.1f * i});
  return p;
}

TEST(LinePolygonCollider, ThinsLongOutlinesByPointCountAndStopsTheRescanFrom250) {
  // Flat ends; each L's outline count follows from its legs and its corner's fan.
  const struct {
    // In these cases n is two outline points per line point, plus cornerVertices + 1. For 25 legs
    // and 1 corner vertex that is 2 * 49 + 2 = 100; for 62 legs and 3 it is 2 * 123 + 4 = 250. The
    // cases sit on both sides of the limits: 100 stays whole and 101 is thinned, 249 leaves the
    // scan on and 250 turns it off.
    int legs, cornerVertices, n;
    bool thinned, stopsScan;
  } cases[] = {
      {25, 1, 100, false, false},
      {25, 2, 101, true, false},
      {62, 2, 249, true, false},
      {62, 3, 250, true, true},
  };
  for (const auto& c : cases) {
    Stroke s;
    platform::GameObject& level = s.rt.activeScene().CreateObject("GameEngine");
    Engine::GameEngine& engine = level.AddComponent<Engine::GameEngine>();
    // The static pointer is set again for each case, because the engine belongs to that case's own
    // runtime.
    Engine::GameEngine::Engine = &engine;
    engine.shouldScan = true;
    s.renderer.numCapVertices = 0;
    s.renderer.numCornerVertices = c.cornerVertices;
    s.Draw(L(c.legs));
    ASSERT_EQ(s.OutlineCount(), c.n) << "the line band's layout changed";

    // The capture starts after drawing and counting, so it holds only what MakeCollisions logs.
    platform::log::Capture log;
    s.outline.MakeCollisions();
    ASSERT_EQ(s.collider.pathCount(), 1) << c.n;
    const Points path = s.collider.GetPath(0);
    std::vector<std::string> expected = {"before 2: " + std::to_string(c.n)};
    if (c.thinned) expected.push_back("after 2: " + std::to_string(path.size()));
    EXPECT_EQ(log.Texts(), expected) << c.n;
    EXPECT_EQ(path.size() < static_cast<std::size_t>(c.n), c.thinned) << c.n;
    // The expected tolerance is a float widened to double; a plain double 0.03 would not compare
    // equal. An outline that is not thinned leaves the tolerance at 0.
    EXPECT_EQ(s.optimizer.tolerance, c.thinned ? static_cast<double>(c.n > 200 ? 0.03f : 0.01f) : 0)
        << c.n;
    EXPECT_EQ(engine.shouldScan, !c.stopsScan) << c.n;
    EXPECT_TRUE(UI::PathThinner::Problem(path, path).empty()) << c.n;
  }
}

TEST(LinePolygonCollider, OutlineLiesUnderTheDrawnBandInTheObjectsOwnFrame) {
  // Placed and turned away from the origin: the collider's points are local, like the
  // renderer's, so the physics shape sits where the band is drawn.
  Stroke s({2, 3, 0}, 30);
  const Points stroke = Arc(40, {-1, 0}, 2, 0.6f);
  s.Draw(stroke);
  s.outline.MakeCollisions();
  ASSERT_EQ(s.collider.pathCount(), 1);
  const Points path = s.collider.GetPath(0);
  // Without a least size, an empty path would pass the loop below unchecked.
  ASSERT_GE(path.size(), 10u);
  for (Vector2 p : path) {
    // The stroke's points are unmoved and unturned, so a path in world coordinates would be far
    // off. Each outline point must lie half the width, 0.1, from the centre line.
    EXPECT_NEAR(DistanceToPolyline(p, stroke), kWidth / 2, 1e-3f) << p.x << ", " << p.y;
  }
}

TEST(LinePolygonCollider, BakedStrokeFallsAndRestsOnTheGround) {
  Stroke s;
  platform::GameObject& ground = s.rt.activeScene().CreateObject("ground");
  ground.transform().SetPosition({0, -0.5f});
  // The box is 1 high and centred at y = -0.5, so its top is at y = 0, where the stroke must come
  // to rest.
  ground.AddComponent<platform::BoxCollider>().size = {20, 1};
  // A sagging stroke of 60 points, 2 m above the ground, thinned on the way.
  s.Draw(Arc(60, {-1.5f, 2}, 3, -0.5f));
  s.outline.MakeCollisions();
  ASSERT_EQ(s.collider.pathCount(), 1);
  EXPECT_LT(s.collider.GetPath(0).size(), static_cast<std::size_t>(s.OutlineCount()));

  // The body stays kinematic until the collider has its shape, so the fall starts with the
  // finished outline. 200 frames of 0.02 s then give it 4 s to settle.
  s.body.SetBodyType(platform::BodyType::Dynamic);
  for (int i = 0; i < 200; ++i) s.rt.Frame(0.02);
  EXPECT_NEAR(s.collider.bounds().min.y, 0.f, 0.02f);
  EXPECT_LT(s.body.velocity().Magnitude(), 0.05f);
}

// A single point spans no band, so the outline is empty. The path count still goes from 0 to 1,
// and no "after" line is logged because nothing is thinned.
TEST(LinePolygonCollider, AStrokeWithoutABandGetsOneEmptyPath) {
  Stroke s;
  s.Draw({{1, 1}});
  platform::log::Capture log;
  s.outline.MakeCollisions();
  EXPECT_EQ(s.collider.pathCount(), 1);
  EXPECT_TRUE(s.collider.GetPath(0).empty());
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"before 2: 0"});
}

TEST(LinePolygonCollider, ConvertSetsEveryBakedVertexAsPathZeroInTheObjectsOwnFrame) {
  Stroke s({2, 3, 0}, 30);
  s.Draw(Arc(8, {-1, 0}, 2, 0.4f));
  const Points second = {{5, 5}, {6, 5}, {6, 6}};
  // A second path is filled beforehand to show that Convert replaces path zero and leaves the
  // others as they are.
  s.collider.SetPathCount(2);
  s.collider.SetPath(1, second);
  s.outline.Convert();

  // The band as the renderer lays it out in its own space, vertex for vertex and unreordered.
  platform::Mesh local;
  s.renderer.BakeMesh(local, false);
  const Points path = s.collider.GetPath(0);
  // The sizes must match before the loop, which indexes both lists with the same i.
  ASSERT_EQ(path.size(), local.vertices.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR(path[i].x, local.vertices[i].x, 1e-4f) << i;
    EXPECT_NEAR(path[i].y, local.vertices[i].y, 1e-4f) << i;
  }
  EXPECT_EQ(s.collider.pathCount(), 2);
  EXPECT_EQ(s.collider.GetPath(1), second);
}

}  // namespace
