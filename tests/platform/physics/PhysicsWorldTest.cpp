/*
 * Builds small scenes, advances simulated time and then checks transforms, velocities, contact
 * logs and spatial queries against the physics layer. Most cases share a fixture that supplies the
 * runtime `rt` and the helpers; contact cases attach a log component to one or both sides and
 * compare its lines in order, so both the number and the sequence of callbacks matter. Two
 * parameterised suites run one scenario with different triggers or removals. Layer names, the
 * collision matrix and the current world are reached through static calls, so they are state
 * shared beyond a single object. The last case manages its own runtime and world to test their
 * lifetimes.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using platform::BodyType;
using platform::BoxCollider;
using platform::ForceMode;
using platform::GameObject;
using platform::PolygonCollider;
using platform::Rigidbody;
using platform::Vector2;
using Lines = std::vector<std::string>;

// The outline of a drawn stroke: a thin V of half width 0.1 m, as a single concave path.
std::vector<Vector2> VStroke() {
  // Lists the top edge left to right, then the bottom edge right to left, so the path closes
  // without crossing itself. (0, 0.1) is the inward corner that makes it concave; (0, -0.1) is its
  // lowest point.
  return {{-2, 1.1f}, {0, 0.1f}, {2, 1.1f}, {2, 0.9f}, {0, -0.1f}, {-2, 0.9f}};
}

TEST_F(PhysicsTest, AThinConcaveStrokeDroppedOnGroundComesToRestOnIt) {
  Ground();
  GameObject& line = Make("DrawingLine", {0, 3});
  line.AddComponent<PolygonCollider>().SetPath(0, VStroke());
  auto& body = line.AddComponent<Rigidbody>();
  Run(4);
  EXPECT_LT(body.velocity().Magnitude(), 0.05f);
  // Resting on its bottom corner (0, -0.1) local, within Box2D's contact skin.
  const Vector2 corner = line.transform().TransformPoint({0, -0.1f}).xy();
  EXPECT_NEAR(corner.y, 0, 0.03f);
  EXPECT_NEAR(corner.x, 0, 0.05f);
  // The outline is symmetric about x = 0, so its mass sits straight above the corner and the
  // stroke can balance there. Pieces that put the mass centre to one side would tip it over and
  // show up here.
  EXPECT_NEAR(line.transform().rotation(), 0, 1.0f);
}

TEST_F(PhysicsTest, CollisionEnterCarriesPointsAndNormalsForBothSides) {
  auto& groundLog = Ground().AddComponent<ContactLog>();
  GameObject& box = DynamicBox("box", {1, 2});
  auto& boxLog = box.AddComponent<ContactLog>();
  Run(2);
  ASSERT_EQ(boxLog.lines, Lines{"collision-enter ground"});
  ASSERT_EQ(groundLog.lines, Lines{"collision-enter box"});
  // otherCollider is the listener's own collider, while rigidbody belongs to the object it
  // touched. The box therefore finds its own BoxCollider here, and a null rigidbody, because the
  // ground has no body.
  EXPECT_EQ(boxLog.last.otherCollider, box.GetComponent<BoxCollider>());
  EXPECT_EQ(groundLog.last.rigidbody, box.GetComponent<Rigidbody>());
  EXPECT_EQ(boxLog.last.rigidbody, nullptr);
  // A flat face lands: two points along the face, at the ground's top.
  ASSERT_EQ(boxLog.lastContacts.size(), 2u);
  for (const auto& p : boxLog.lastContacts) {
    EXPECT_NEAR(p.point.y, 0, 0.02f);
    // The box is one metre wide and centred at x = 1, so its bottom corners land at 0.5 and 1.5.
    // Both are 0.5 from the centre, which keeps the check independent of the order of the points.
    EXPECT_NEAR(std::fabs(p.point.x - 1), 0.5f, 0.02f);
    EXPECT_NEAR(p.normal.x, 0, 1e-5f);
    EXPECT_NEAR(p.normal.y, 1, 1e-5f);  // from the ground toward the box
  }
  ASSERT_EQ(groundLog.lastContacts.size(), 2u);
  // The same contact seen from the ground: the normal is flipped, so it points from the box toward
  // the ground.
  EXPECT_NEAR(groundLog.lastContacts[0].normal.y, -1, 1e-5f);
}

TEST_F(PhysicsTest, ACompoundBodyIsOneIdentityAndTellsTheBodyObjectToo) {
  auto& groundLog = Ground().AddComponent<ContactLog>();
  GameObject& root = Make("root", {0, 2});
  root.AddComponent<Rigidbody>();
  auto& rootLog = root.AddComponent<ContactLog>();
  // Two feet on children, and a comb-shaped polygon whose several pieces land together.
  for (float x : {-1.f, 1.f}) {
    GameObject& foot = rt.activeScene().CreateObject("foot", &root.transform());
    foot.transform().SetLocalPosition({x, 0});
    // Half of 0.5 puts the undersides of the feet at -0.25, level with the comb's lower edge. All
    // three colliders land together and the root comes to rest at y = 0.25.
    foot.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
  }
  auto& comb = root.AddComponent<PolygonCollider>();
  // The comb's base fills y from -0.25 to 0 and so overlaps both feet. The logs checked below
  // leave no room for a contact between them: colliders of one body do not collide with each
  // other.
  comb.SetPath(
      0,
      {{-3, -0.25f}, {3, -0.25f}, {3, 1}, {2.5f, 1}, {2.5f, 0}, {-2.5f, 0}, {-2.5f, 1}, {-3, 1}});
  Run(2);
  // One enter per collider pair: the two feet and the comb, each however many pieces touch.
  EXPECT_EQ(rootLog.lines,
            (Lines{"collision-enter ground", "collision-enter ground", "collision-enter ground"}));
  // The other side sees the body's object, whichever of its colliders touched.
  EXPECT_EQ(groundLog.lines,
            (Lines{"collision-enter root", "collision-enter root", "collision-enter root"}));
  EXPECT_NEAR(root.transform().position().y, 0.25f, 0.03f);
  for (std::size_t i = 0; i < root.transform().childCount(); ++i) {
    auto* c = root.transform().GetChild(i)->gameObject().GetComponent<BoxCollider>();
    // The feet have no Rigidbody of their own, so each must resolve to the one on its parent.
    EXPECT_EQ(c->attachedRigidbody(), root.GetComponent<Rigidbody>());
  }
}

// One direction of the switch: the sensor's state before it, and the lines its log receives after
// it. The exit of the old kind of contact comes before the enter of the new kind.
struct SwitchCase {
  std::string name;
  bool startAsTrigger;
  Lines expected;
};

// PhysicsTest is already a gtest fixture, so the parameter is added through WithParamInterface
// instead of TestWithParam, which would bring in a second ::testing::Test base.
class TriggerSwitch : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TriggerSwitch, SwitchingWithAnOverlapInPlaceReportsTheChange) {
  const SwitchCase& c = GetParam();
  GameObject& sensor = Make("sensor", {0, 0});
  auto& sensorBox = sensor.AddComponent<BoxCollider>();
  sensorBox.size = {2, 2};
  sensorBox.SetTrigger(c.startAsTrigger);
  auto& sensorLog = sensor.AddComponent<ContactLog>();
  // A floating body overlapping the sensor's top edge.
  GameObject& ball = Make("ball", {0, 1.2f});
  ball.AddComponent<platform::CircleCollider>().radius = 0.5f;
  ball.AddComponent<Rigidbody>().gravityScale = 0;
  Run(0.1f);
  // The first enter must already have been reported; clearing it leaves only what the switch
  // causes.
  ASSERT_EQ(sensorLog.lines.size(), 1u);
  sensorLog.lines.clear();

  sensorBox.SetTrigger(!c.startAsTrigger);
  // While the sensor is solid, the overlap pushes the ball outward. Stopping it keeps it from
  // drifting clear before the change is reported.
  ball.GetComponent<Rigidbody>()->SetVelocity({});
  // Two steps of 0.02 s: the exit and the enter have to arrive promptly, not after the ball has
  // moved away.
  Run(0.04f);
  EXPECT_EQ(sensorLog.lines, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSwitch,
    ::testing::Values(
        SwitchCase{"SolidToTrigger", false, {"collision-exit ball", "trigger-enter ball"}},
        SwitchCase{"TriggerToSolid", true, {"trigger-exit ball", "collision-enter ball"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, ABodyFallsThroughGroundSwitchedToTriggerAndExitsItOnce) {
  GameObject& ground = Ground();
  GameObject& box = DynamicBox("box", {0, 0.6f});
  auto& log = box.AddComponent<ContactLog>();
  Run(2);  // asleep on the ground by now
  ASSERT_EQ(log.lines, Lines{"collision-enter ground"});
  // Nothing else disturbs the sleeping box, so the switch itself has to wake it; otherwise it
  // would hang in place above a ground that no longer holds it.
  ground.GetComponent<BoxCollider>()->SetTrigger(true);
  Run(2);
  EXPECT_EQ(log.lines, (Lines{"collision-enter ground", "collision-exit ground",
                              "trigger-enter ground", "trigger-exit ground"}));
  EXPECT_LT(box.transform().position().y, -2);
}

// By the time remove returns, the collider must be out of the simulation, because the exit is
// checked without another Run. The runtime is passed in for removals that need a frame to take
// effect.
struct RemovalCase {
  std::string name;
  std::function<void(GameObject& box, platform::Runtime& rt)> remove;
};

class Removal : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, ExitsAreReportedAtOnceWhenAColliderLeaves) {
  auto& groundLog = Ground().AddComponent<ContactLog>();
  GameObject& box = DynamicBox("box", {0, 0.6f});
  Run(0.5f);
  ASSERT_EQ(groundLog.lines, Lines{"collision-enter box"});
  GetParam().remove(box, rt);
  EXPECT_EQ(groundLog.lines, (Lines{"collision-enter box", "collision-exit box"}));
  Run(0.5f);
  // Still two lines: later steps must not report the same exit again.
  EXPECT_EQ(groundLog.lines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    ::testing::Values(RemovalCase{"Disabled",
                                  [](GameObject& b, platform::Runtime&) {
                                    b.GetComponent<BoxCollider>()->SetEnabled(false);
                                  }},
                      RemovalCase{"Deactivated",
                                  [](GameObject& b, platform::Runtime&) { b.SetActive(false); }},
                      RemovalCase{"Destroyed",
                                  [](GameObject& b, platform::Runtime& rt) {
                                    rt.Destroy(b);
                                    rt.Frame(0);  // destruction takes effect at the end of a frame
                                  }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, AHandlerThatPutsTheOtherSideAwayGetsItsExitAfterTheEnter) {
  GameObject& ground = Ground();
  auto& groundLog = ground.AddComponent<ContactLog>();
  GameObject& bee = DynamicBox("bee", {0, 2});
  auto& beeLog = bee.AddComponent<ContactLog>();
  // Like a pooled object that goes back to its pool on its first contact.
  groundLog.onCollisionEnter = [](const platform::Collision& c) {
    // Deactivates the bee while its own contact is being delivered, so the exit this causes has to
    // be logged after the enter in progress, and neither may be lost.
    c.gameObject().SetActive(false);
  };
  Run(1);
  EXPECT_EQ(groundLog.lines, (Lines{"collision-enter bee", "collision-exit bee"}));
  // The bee may have heard of the enter before the ground's turn came, but never of the exit:
  // it was inactive by then.
  EXPECT_LE(beeLog.lines.size(), 1u);
  EXPECT_EQ(std::count(beeLog.lines.begin(), beeLog.lines.end(), "collision-exit ground"), 0);
  bee.SetActive(true);
  // The bee was put away where it touched the ground. It is lifted and stopped so that it falls
  // again and makes a fresh contact.
  bee.transform().SetPosition({0, 2});
  bee.GetComponent<Rigidbody>()->SetVelocity({});
  // With the handler still set, the second landing would deactivate the bee again and the last
  // line would be an exit.
  groundLog.onCollisionEnter = nullptr;
  Run(1);
  EXPECT_EQ(groundLog.lines.back(), "collision-enter bee");
  EXPECT_NEAR(bee.transform().position().y, 0.5f, 0.03f);
}

// Writes collision exits where they outlive the objects that heard them.
std::vector<std::string>& ExitJournal() {
  // One journal serves the whole process, so a test has to clear it before the part it wants to
  // observe.
  static std::vector<std::string> journal;
  return journal;
}
class ExitJournalLog : public platform::Component {
 public:
  void OnCollisionExit(const platform::Collision& c) override {
    // Both names are copied into the string while the two objects still exist, so the entry holds
    // no reference to either.
    ExitJournal().push_back(gameObject().name() + " left " + c.gameObject().name());
  }
};

TEST_F(PhysicsTest, UnloadingASceneEndsItsOwnContactsSilently) {
  rt.SetSceneList({"Scenes/level"});
  // Runs on each load, so the second LoadSceneNow builds a new ground and box. The ground's top is
  // at -0.5 + 0.5 = 0 and the box's underside at 0.5 - 0.5 = 0, so they touch from the start.
  rt.SetSceneLoader([](platform::Scene& scene) {
    platform::GameObject& ground = scene.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<BoxCollider>().size = {20, 1};
    ground.AddComponent<ExitJournalLog>();
    platform::GameObject& box = scene.CreateObject("box");
    box.transform().SetPosition({0, 0.5f});
    box.AddComponent<BoxCollider>();
    box.AddComponent<Rigidbody>();
    box.AddComponent<ExitJournalLog>();
    return true;
  });
  ASSERT_TRUE(rt.LoadSceneNow(0));
  GameObject& keeper = DynamicBox("keeper", {5, 0.5f});
  keeper.AddComponent<ExitJournalLog>();
  // Takes the keeper out of the fate of the loaded scene: it survives the second load while the
  // ground under it does not.
  rt.DontDestroyOnLoad(keeper);
  Run(0.5f);
  ExitJournal().clear();
  ASSERT_TRUE(rt.LoadSceneNow(0));
  // The ground and the box both go with the scene, so neither reports the other or the keeper.
  // Only the keeper lives on to hear that its contact ended.
  EXPECT_EQ(ExitJournal(), std::vector<std::string>{"keeper left ground"});
}

TEST_F(PhysicsTest, TransformsAndBodiesStayInStep) {
  GameObject& box = DynamicBox("box", {0, 5});
  auto& body = *box.GetComponent<Rigidbody>();
  body.gravityScale = 0;
  body.SetVelocity({1, 0});
  Run(1);
  EXPECT_NEAR(box.transform().position().x, 1, 1e-3f);
  // Moving the object moves the body; the velocity goes on from there.
  box.transform().SetPosition({10, 5});
  box.transform().SetRotation(30);
  Run(0.5f);
  // The new position plus half a second at 1 m/s: 10 + 0.5 = 10.5. A lost velocity would leave it
  // at 10.
  EXPECT_NEAR(box.transform().position().x, 10.5f, 1e-3f);
  EXPECT_NEAR(box.transform().rotation(), 30, 1e-3f);
  // A static collider moved by its transform is found where it now is.
  GameObject& wall = Make("wall", {0, 0});
  wall.AddComponent<BoxCollider>();
  wall.transform().SetPosition({-5, 0});
  // No step runs between the move and the query, so the query itself has to see the new transform.
  EXPECT_EQ(platform::Physics::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(platform::Physics::OverlapPoint({-5, 0}), wall.GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, BodyTypesForcesAndMass) {
  GameObject& a = DynamicBox("a", {0, 0}, {2, 1});  // 2 square metres
  auto& body = *a.GetComponent<Rigidbody>();
  body.gravityScale = 0;
  body.mass = 4;
  body.AddForce({8, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().x, 2, 1e-5f);  // 8 / 4
  // Kinematic: pushes are ignored, velocity is kept.
  body.SetKinematic(true);
  body.AddForce({100, 0}, ForceMode::Impulse);
  body.AddForce({100, 0}, ForceMode::Force);
  Run(0.5f);
  EXPECT_NEAR(body.velocity().x, 2, 1e-5f);
  // The kept 2 m/s over 0.5 s gives 1 m, which shows that a kinematic body still moves by its
  // velocity.
  EXPECT_NEAR(a.transform().position().x, 1, 1e-3f);
  // Back to dynamic: the velocity stays and the mass is the one given, not an area mass.
  body.SetKinematic(false);
  EXPECT_NEAR(body.velocity().x, 2, 1e-5f);
  body.AddForce({-8, 0}, ForceMode::Impulse);
  // With the given mass, -8 / 4 = -2 cancels the 2 m/s. A mass equal to the area of 2 would give
  // -4 and leave -2.
  EXPECT_NEAR(body.velocity().x, 0, 1e-5f);
  // A continuous force over one step of 0.02 s: dv = F / m * dt.
  body.AddForce({200, 0}, ForceMode::Force);
  Run(0.02f);
  // 200 / 4 * 0.02 = 1, starting from the zero velocity reached just above.
  EXPECT_NEAR(body.velocity().x, 1, 1e-4f);
  body.SetFreezeRotation(true);
  body.SetAngularVelocity(90);
  Run(0.2f);
  EXPECT_NEAR(a.transform().rotation(), 0, 1e-4f);
}

// Box2D aborts the process on values like these; the layer must keep them away from it.
TEST_F(PhysicsTest, BadValuesNeverReachBox2D) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Ground();
  GameObject& a = DynamicBox("a", {0, 2});
  auto& body = *a.GetComponent<Rigidbody>();
  // These four are assigned directly, with no setter to refuse a bad value, so they have to be
  // checked when they are passed on to Box2D.
  body.drag = -1;
  body.angularDrag = kNaN;
  body.gravityScale = kNaN;
  body.mass = kNaN;
  body.SetVelocity({kNaN, 0});
  body.AddForce({kInf, 0});
  body.AddForce({0, kNaN}, ForceMode::Impulse);
  body.MovePosition({kNaN, kNaN});
  body.SetAngularVelocity(kInf);
  // Combines a bad transform with a bad value in each of four collider kinds, so every
  // shape-building route meets one.
  GameObject& b = Make("b", {kNaN, kInf});
  b.AddComponent<BoxCollider>().size = {kNaN, 1};
  b.AddComponent<platform::CircleCollider>().radius = kInf;
  b.AddComponent<PolygonCollider>().SetPath(0, {{kNaN, 0}, {1, 0}, {0, 1}});
  b.AddComponent<platform::EdgeCollider>().points = {{0, 0}, {kInf, 0}};
  GameObject& c = DynamicBox("c", {3, 2}, {kNaN, kNaN});
  c.transform().SetRotation(kNaN);
  // Stepping is a check in itself: a bad value that got through would abort the whole test process
  // here.
  Run(1);
  const Vector2 p = a.transform().position().xy();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_EQ(platform::Physics::OverlapPoint({kNaN, 0}), nullptr);
  // Queries with unusable arguments answer as a miss.
  EXPECT_FALSE(platform::Physics::Raycast({0, 5}, {kNaN, -1}));
  EXPECT_FALSE(platform::Physics::CircleCast({0, 5}, kNaN, {0, -1}));
}

TEST_F(PhysicsTest, MovePositionSweepsAKinematicBodyToItsTarget) {
  GameObject& k = DynamicBox("k", {0, 0});
  auto& body = *k.GetComponent<Rigidbody>();
  body.SetBodyType(BodyType::Kinematic);
  body.MovePosition({0.5f, 0.25f});
  Run(0.02f);
  EXPECT_NEAR(k.transform().position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(k.transform().position().y, 0.25f, 1e-4f);
  // Covering 0.5 m in one 0.02 s step means 25 m/s along x during that step. None of it may remain
  // afterwards, or the body would drift past its target.
  EXPECT_NEAR(body.velocity().Magnitude(), 0, 1e-6f);
}

TEST_F(PhysicsTest, PathsReadBackExactlyAndDegeneratePathsGiveNoShape) {
  GameObject& go = Make("poly", {0, 0});
  auto& poly = go.AddComponent<PolygonCollider>();
  // A unit square with a repeated corner and a notch cut from the right edge to the centre. Any
  // tidying for the shapes must leave the stored path alone, since GetPath has to return the
  // repeat as well.
  const std::vector<Vector2> messy = {{0, 0}, {1, 0}, {1, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
  poly.SetPathCount(2);
  poly.SetPath(0, messy);
  poly.SetPath(1, {{5, 5}, {6, 6}});
  EXPECT_EQ(poly.GetPath(0), messy);
  EXPECT_EQ(poly.GetPath(1), (std::vector<Vector2>{{5, 5}, {6, 6}}));
  EXPECT_TRUE(poly.OverlapPoint({0.2f, 0.5f}));
  // At x = 0.9 the notch is open from y = 0.1 to 0.9, so 0.5 falls in the gap although it is
  // inside the square's bounds.
  EXPECT_FALSE(poly.OverlapPoint({0.9f, 0.5f}));  // in the notch
  poly.SetPath(0, {{0, 0}, {1, 1}});
  EXPECT_FALSE(poly.OverlapPoint({0.5f, 0.5f}));
  // Both paths now have only two points, so no shape is left and the bounds shrink to zero size.
  EXPECT_EQ(poly.bounds().size(), Vector2{});
  poly.SetPathCount(0);
  // A collider without any paths must still get through a step.
  Run(0.1f);
}

TEST_F(PhysicsTest, TheCollisionMatrixLetsIgnoredLayersPassThrough) {
  // A name's index is its layer number, which makes Default 0 and Bee 6. The names come before
  // LoadSettings because the file refers to layers by name.
  platform::Layers::SetNames({"Default", "", "", "", "", "UI", "Bee", "Nest"});
  const std::string path = ::testing::TempDir() + "physics_matrix.json";
  {
    // The inner scope closes the stream, so the text is on disk before LoadSettings opens the
    // file.
    std::ofstream out(path);
    out << R"({"ignoredLayerPairs": [["Bee", "Default"]]})";
  }
  ASSERT_TRUE(platform::PhysicsWorld::LoadSettings(path));
  Ground();
  GameObject& bee = DynamicBox("bee", {0, 1});
  bee.SetLayer(platform::Layers::NameToLayer("Bee"));
  GameObject& box = DynamicBox("box", {3, 1});
  Run(1.5f);
  EXPECT_LT(bee.transform().position().y, -2);
  // The box stays on the default layer and lands as the control: only the named pair is ignored,
  // not the ground as a whole.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);

  // A bad file keeps the matrix as it was.
  {
    std::ofstream out(path);
    out << R"({"ignoredLayerPairs": [["Bee", "NoSuchLayer"]]})";
  }
  platform::log::Capture capture;
  platform::log::SetQuiet(true);
  EXPECT_FALSE(platform::PhysicsWorld::LoadSettings(path));
  platform::log::SetQuiet(false);
  // The failed load is reported once, even with quiet output.
  EXPECT_EQ(capture.Lines().size(), 1u);
  // Bee (6) and Default (0) still pass through each other, so the failed load neither cleared nor
  // partly replaced the pairs loaded earlier.
  EXPECT_FALSE(platform::CollisionMatrix::Collides(6, 0));
  std::remove(path.c_str());
}

// The shipped matrix names the shipped layers, which the game sets first.
TEST_F(PhysicsTest, TheShippedSettingsLoad) {
  std::ifstream layers(std::string(INKSHIELD_ASSETS_DIR) + "/settings/layers.json");
  platform::Layers::SetNames(nlohmann::json::parse(layers).get<std::vector<std::string>>());
  EXPECT_TRUE(platform::PhysicsWorld::LoadSettings(std::string(INKSHIELD_ASSETS_DIR) +
                                                   "/settings/physics.json"));
  // The matrix is static, so the loaded pairs are dropped here to keep them from affecting tests
  // that run later in the same process.
  platform::CollisionMatrix::Reset();
}

}  // namespace
}  // namespace physicstest

namespace physicstest {
namespace {

// Works without the fixture because the box and its components have to exist before any world
// does.
TEST(PhysicsWorldLifetime, AWorldMadeLaterTakesInWhatIsAlreadyLive) {
  platform::Runtime rt;
  platform::GameObject& box = rt.activeScene().CreateObject("box");
  box.AddComponent<platform::BoxCollider>();
  auto& body = box.AddComponent<platform::Rigidbody>();
  {
    platform::PhysicsWorld world;
    rt.AddSystem(world);
    // No frame has run yet, so adding the world is enough for existing colliders to be found.
    EXPECT_EQ(platform::Physics::OverlapPoint({0, 0}), box.GetComponent<platform::BoxCollider>());
    rt.Frame(0.1);
    EXPECT_LT(box.transform().position().y, 0);
  }
  // With the world gone the components stay usable and find nothing.
  EXPECT_EQ(platform::PhysicsWorld::Current(), nullptr);
  EXPECT_EQ(platform::Physics::OverlapPoint({0, 0}), nullptr);
  body.SetVelocity({1, 0});
  // With no world to hold a simulated body, the component has to keep the velocity itself.
  EXPECT_EQ(body.velocity(), (platform::Vector2{1, 0}));
  // The runtime outlives the world it was given, so a destroyed world must no longer be among the
  // systems this frame visits.
  rt.Frame(0.1);
}

}  // namespace
}  // namespace physicstest
