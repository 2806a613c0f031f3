/*
 * Checks the overlap, ray, segment and circle cast queries against shapes whose positions make
 * every answer easy to work out by hand. The query fixture lines up five shapes on the x axis, and
 * the tests ask the static Physics functions about them, comparing colliders by pointer or by
 * object name. No frame has to run first: queries must see colliders as they stand at the moment
 * of the call. Whether triggers are hit is a setting shared by all queries, so it is restored
 * after each test.
 */
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/EdgeCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using platform::Collider;
using platform::Physics;
using platform::RaycastHit;
using platform::Vector2;

// Serves both as the circle's layer number and as the bit to clear in a query mask.
constexpr int kBeeLayer = 6;

// A row of static shapes along the x axis: a 2 x 2 box at 0, a circle of radius 1 at 5 (on the
// bee layer), a triangle at 10, a vertical edge at 15 and a trigger box at 20.
class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    auto& b = Make("box", {0, 0}).AddComponent<platform::BoxCollider>();
    b.size = {2, 2};
    box = &b;
    platform::GameObject& c = Make("circle", {5, 0});
    c.SetLayer(kBeeLayer);
    auto& round = c.AddComponent<platform::CircleCollider>();
    round.radius = 1;
    circle = &round;
    auto& tri = Make("triangle", {10, 0}).AddComponent<platform::PolygonCollider>();
    tri.SetPath(0, {{-1, -1}, {1, -1}, {0, 1}});
    triangle = &tri;
    auto& e = Make("edge", {15, 0}).AddComponent<platform::EdgeCollider>();
    e.points = {{0, -1}, {0, 1}};
    edge = &e;
    auto& t = Make("trigger", {20, 0}).AddComponent<platform::BoxCollider>();
    t.size = {2, 2};
    t.SetTrigger(true);
    trigger = &t;
  }
  // Runs even when a test fails while triggers are switched off, so the setting cannot leak into
  // the next one.
  ~QueryTest() override { Physics::SetQueriesHitTriggers(true); }

  // A miss has a null collider, which becomes "none" so that tables can list it like a name.
  std::string NameOf(const Collider* c) { return c ? c->gameObject().name() : "none"; }

  // These point to components owned by the scene's objects and are valid as long as those live.
  Collider* box;
  Collider* circle;
  Collider* triangle;
  Collider* edge;
  Collider* trigger;
};

TEST_F(QueryTest, PointAndCircleOverlapsAtAndJustOutsideBoundaries) {
  struct Case {
    Vector2 point;
    float radius;  // 0: a point overlap
    std::string expected;
  };
  // Boundaries belong to the shape: (1, 0) is in the box and 1.001 is out. The edge has no area,
  // so a point on it finds nothing, while a circle of 0.5 finds it from 0.4 away but not from 0.6.
  const std::vector<Case> cases = {
      {{1, 0}, 0, "box"},          {{1.001f, 0}, 0, "none"},     {{6, 0}, 0, "circle"},
      {{6.001f, 0}, 0, "none"},    {{10, 0.99f}, 0, "triangle"}, {{10, 1.01f}, 0, "none"},
      {{15, 0}, 0, "none"},        {{20, 0}, 0, "trigger"},      {{-1.5f, 0}, 0.5f, "box"},
      {{-1.51f, 0}, 0.5f, "none"}, {{6.5f, 0}, 0.5f, "circle"},  {{6.51f, 0}, 0.5f, "none"},
      {{15.4f, 0}, 0.5f, "edge"},  {{15.6f, 0}, 0.5f, "none"},
  };
  for (const Case& c : cases) {
    const Collider* hit =
        c.radius > 0 ? Physics::OverlapCircle(c.point, c.radius) : Physics::OverlapPoint(c.point);
    EXPECT_EQ(NameOf(hit), c.expected) << c.point.x << ", " << c.point.y << " r " << c.radius;
  }
  EXPECT_TRUE(box->OverlapPoint({0.5f, 0.5f}));
  EXPECT_FALSE(circle->OverlapPoint({0.5f, 0.5f}));
  // The circle reaches from 0.9 to 4.1, just past the box's face at 1 and the round shape's side
  // at 4. The order of the result is left open.
  const auto both = Physics::OverlapCircleAll({2.5f, 0}, 1.6f);
  EXPECT_THAT(both, ::testing::UnorderedElementsAre(box, circle));
}

TEST_F(QueryTest, RaysAndSegments) {
  struct Case {
    std::string name;
    RaycastHit hit;
    std::string collider;
    float distance;
    Vector2 normal;
  };
  // A ray that starts inside reports distance 0 and a normal against its direction; without a
  // direction the normal is zero. With the bee layer masked out, the ray from x 3 passes the
  // circle and meets the triangle's left side at x 9.5, 6.5 away. That side runs along (1, 2), so
  // its outward normal is (-2, 1) divided by the root of 5.
  const std::vector<Case> cases = {
      {"ray to the box face", Physics::Raycast({-5, 0}, {1, 0}), "box", 4, {-1, 0}},
      {"ray starting inside", Physics::Raycast({0, 0}, {1, 0}, 3), "box", 0, {-1, 0}},
      {"segment stopping short", Physics::Linecast({-5, 0}, {-1.001f, 0}), "none", 0, {}},
      {"segment reaching in", Physics::Linecast({-5, 0}, {-0.999f, 0}), "box", 4, {-1, 0}},
      {"zero length inside", Physics::Raycast({0.5f, 0}, {0, 0}, 1), "box", 0, {}},
      {"zero length outside", Physics::Raycast({2, 0}, {0, 0}, 1), "none", 0, {}},
      {"mask skips the bee layer",
       Physics::Raycast({3, 0}, {1, 0}, 10, platform::Layers::kAll & ~(1u << kBeeLayer)),
       "triangle",
       6.5f,
       {-0.894427f, 0.447214f}},
      {"ray onto the edge", Physics::Raycast({13, 0.5f}, {1, 0}, 5), "edge", 2, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(c.hit.collider), c.collider);
    // A miss has no meaningful distance or normal; its collider has already been compared with
    // "none".
    if (!c.hit) continue;
    EXPECT_NEAR(c.hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(c.hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(c.hit.normal.y, c.normal.y, 1e-4f);
  }
}

TEST_F(QueryTest, AllHitFormsGiveOneHitPerColliderByDistance) {
  auto names = [&](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(NameOf(h.collider));
    return out;
  };
  using Names = std::vector<std::string>;
  // From x -5 a length of 30 reaches 25, past the trigger's far side at 21.
  EXPECT_EQ(names(Physics::RaycastAll({-5, 0}, {1, 0}, 30)),
            (Names{"box", "circle", "triangle", "edge", "trigger"}));
  // The segment starts inside the box and ends at the circle's centre, and both still count as
  // hits.
  EXPECT_EQ(names(Physics::LinecastAll({0, 0}, {5, 0})), (Names{"box", "circle"}));
  // The switch applies to overlaps as well as casts: the trigger drops off the end of the list,
  // and a point at its centre finds nothing.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(names(Physics::RaycastAll({-5, 0}, {1, 0}, 30)),
            (Names{"box", "circle", "triangle", "edge"}));
  EXPECT_EQ(Physics::OverlapPoint({20, 0}), nullptr);
  Physics::SetQueriesHitTriggers(true);
  EXPECT_EQ(names(Physics::CircleCastAll({-5, 0}, 0.5f, {1, 0}, 30)),
            (Names{"box", "circle", "triangle", "edge", "trigger"}));
}

TEST_F(QueryTest, CircleCasts) {
  // The distance is how far the circle's centre travels: it touches the face at x -1 when the
  // centre is at -1.5, which is 3.5 from the start. The reported point lies on the box, not at the
  // centre.
  const RaycastHit face = Physics::CircleCast({-5, 0}, 0.5f, {1, 0});
  ASSERT_EQ(face.collider, box);
  EXPECT_NEAR(face.distance, 3.5f, 0.01f);
  EXPECT_NEAR(face.point.x, -1, 1e-3f);
  EXPECT_NEAR(face.normal.x, -1, 1e-3f);
  EXPECT_NEAR(face.normal.y, 0, 1e-3f);

  // At -1.4 the circle already reaches to -0.9, inside the box, so the cast hits without moving.
  const RaycastHit start = Physics::CircleCast({-1.4f, 0}, 0.5f, {1, 0}, 1);
  ASSERT_EQ(start.collider, box);
  EXPECT_EQ(start.distance, 0);

  // A cast that stops just short, and one with no direction, test the start alone.
  EXPECT_FALSE(Physics::CircleCast({-5, 0}, 0.5f, {1, 0}, 3.4f));
  // From -2 the circle reaches only to -1.5 and misses; from -1.2 it reaches to -0.7 and overlaps
  // the box.
  EXPECT_FALSE(Physics::CircleCast({-2, 0}, 0.5f, {0, 0}, 1));
  EXPECT_EQ(Physics::CircleCast({-1.2f, 0}, 0.5f, {0, 0}, 1).collider, box);

  // Down onto the circle's top: touching at (5, 1), normal up.
  const RaycastHit top = Physics::CircleCast({5, 4}, 0.5f, {0, -1}, 5);
  // The centres are 1 + 0.5 apart at contact, so the cast stops at y 1.5, having come 2.5 down
  // from 4.
  ASSERT_EQ(top.collider, circle);
  EXPECT_NEAR(top.distance, 2.5f, 0.01f);
  EXPECT_NEAR(top.point.y, 1, 1e-3f);
  EXPECT_NEAR(top.normal.y, 1, 1e-3f);
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformChain) {
  // A parent turned a quarter and scaled by 2, a child 1 m along its local x (so 2 m up in the
  // world) carrying a 1 x 0.5 box, and a mirrored L-shaped polygon on a dynamic body.
  platform::GameObject& parent = Make("parent", {10, 0});
  parent.transform().SetRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  platform::GameObject& child = rt.activeScene().CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0});
  child.AddComponent<platform::BoxCollider>().size = {1, 0.5f};
  platform::GameObject& mirrored = Make("mirrored", {20, 0});
  // Mirroring turns world x into 20 minus local x and reverses the winding of the outline. The
  // point (18.5, 1.5) is local (1.5, 1.5), in the L's notch, while (18.5, 0.5) is local (1.5,
  // 0.5), inside its foot.
  mirrored.transform().SetLocalScale({-1, 1, 1});
  mirrored.AddComponent<platform::PolygonCollider>().SetPath(
      0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // Without gravity nothing should move this body, so the position check at the end can be exact.
  mirrored.AddComponent<platform::Rigidbody>().gravityScale = 0;
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The child's box spans 1 m across (its 0.5 m height scaled by 2, along world x) and 2 m
  // along world y, centred on (10, 2).
  const std::vector<Case> cases = {
      {{10, 2}, true},       {{10.49f, 2.99f}, true}, {{10.51f, 2}, false},   {{10, 3.01f}, false},
      {{19.5f, 0.5f}, true}, {{18.5f, 1.5f}, false},  {{20.5f, 0.5f}, false}, {{18.5f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Physics::OverlapPoint(c.point) != nullptr, c.inside)
        << c.point.x << ", " << c.point.y;
  }
  // Ten frames let the body's pose travel between the simulation and the transform; the mirrored
  // scale must not shift it.
  Run(0.2f);
  EXPECT_EQ(mirrored.transform().position().xy(), (Vector2{20, 0}));
}

TEST_F(QueryTest, CollidersAddedOrMovedThisFrameAreFoundAtOnce) {
  platform::GameObject& late = Make("late", {0, 10});
  late.AddComponent<platform::CircleCollider>();
  EXPECT_EQ(NameOf(Physics::OverlapPoint({0, 10})), "late");
  // Moves the collider with no frame in between: the old place must be empty and the new one
  // filled straight away.
  late.transform().SetPosition({0, 12});
  EXPECT_EQ(NameOf(Physics::OverlapPoint({0, 10})), "none");
  EXPECT_EQ(NameOf(Physics::OverlapPoint({0, 12})), "late");
  const platform::Bounds b = box->bounds();
  EXPECT_NEAR(b.min.x, -1, 1e-5f);
  EXPECT_NEAR(b.max.y, 1, 1e-5f);
  EXPECT_NEAR(circle->bounds().max.x, 6, 1e-5f);
}

}  // namespace
}  // namespace physicstest
