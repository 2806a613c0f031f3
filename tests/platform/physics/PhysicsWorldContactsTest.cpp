// The world tracks contacts from what Box2D reports as it goes; these tests hold that tracking to
// a full scan of Box2D's touching contacts after every step, and to the cases where a report can
// be missed or doubled: bodies and pieces that go away or come back while touching, sensor
// switches Box2D says nothing about, and contacts that end and begin again between two steps.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using platform::BoxCollider;
using platform::CircleCollider;
using platform::Collider;
using platform::GameObject;
using platform::Rigidbody;
using platform::Vector2;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- changes while touching

struct TouchingCase {
  std::string name;
  // Done to a box resting on the ground, between two frames.
  std::function<void(GameObject& box, platform::Runtime& rt)> change;
  Lines afterChange;  // what the ground hears in the next 0.1 s
  // Undoes the change (may do nothing); then what the ground hears in the next 0.5 s.
  std::function<void(GameObject& box, platform::Runtime& rt)> undo;
  Lines afterUndo;
};

class ChangeWhileTouching : public PhysicsTest,
                            public ::testing::WithParamInterface<TouchingCase> {};

TEST_P(ChangeWhileTouching, IsToldAsAFullScanWouldSeeIt) {
  const TouchingCase& c = GetParam();
  auto& groundLog = Ground().AddComponent<ContactLog>();
  GameObject& box = DynamicBox("box", {0, 0.5f});
  Run(0.2f);
  ASSERT_EQ(groundLog.lines, Lines{"collision-enter box"});
  groundLog.lines.clear();
  c.change(box, rt);
  Run(0.1f);
  EXPECT_EQ(groundLog.lines, c.afterChange);
  groundLog.lines.clear();
  c.undo(box, rt);
  Run(0.5f);
  EXPECT_EQ(groundLog.lines, c.afterUndo);
}

void Nothing(GameObject&, platform::Runtime&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeWhileTouching,
    ::testing::Values(
        // The box's own body goes: its collider stays where it is, as a static one, and two
        // static shapes never touch; the body's return makes it touch again.
        TouchingCase{"BodyDisabled",
                     [](GameObject& b, platform::Runtime&) {
                       b.GetComponent<Rigidbody>()->SetEnabled(false);
                     },
                     {"collision-exit box"},
                     [](GameObject& b, platform::Runtime&) {
                       b.GetComponent<Rigidbody>()->SetEnabled(true);
                     },
                     {"collision-enter box"}},
        TouchingCase{"BodyDestroyed",
                     [](GameObject& b, platform::Runtime& rt) {
                       rt.Destroy(*b.GetComponent<Rigidbody>());
                       rt.Frame(0);
                     },
                     {"collision-exit box"},
                     Nothing,
                     {}},
        // The pieces are made again in place: Box2D ends the old contacts and begins new ones
        // within the next step, which is no change of the pair.
        TouchingCase{"ResizedInPlace",
                     [](GameObject& b, platform::Runtime&) {
                       b.GetComponent<BoxCollider>()->size = {1.2f, 1};
                     },
                     {},
                     Nothing,
                     {}},
        // Disabled and enabled again before any step: the exit is told at once, the enter at
        // the step.
        TouchingCase{"ColliderOffAndOnBetweenSteps",
                     [](GameObject& b, platform::Runtime&) {
                       b.GetComponent<BoxCollider>()->SetEnabled(false);
                       b.GetComponent<BoxCollider>()->SetEnabled(true);
                     },
                     {"collision-exit box", "collision-enter box"},
                     Nothing,
                     {}},
        // Switched to trigger and back before any step: the step sees a solid pair, as before.
        TouchingCase{"TriggerThereAndBackBetweenSteps",
                     [](GameObject& b, platform::Runtime& rt) {
                       b.GetComponent<BoxCollider>()->SetTrigger(true);
                       b.GetComponent<BoxCollider>()->SetTrigger(false);
                       rt.Frame(0);
                     },
                     {},
                     Nothing,
                     {}},
        // Switched to trigger with a step between: Box2D keeps the contact touching throughout
        // and reports nothing, yet the pair changes kind, and changes back.
        TouchingCase{
            "TriggerForOneStep",
            [](GameObject& b, platform::Runtime& rt) {
              b.GetComponent<Rigidbody>()->gravityScale = 0;
              b.GetComponent<BoxCollider>()->SetTrigger(true);
              rt.Frame(0.02);
              b.GetComponent<BoxCollider>()->SetTrigger(false);
            },
            {"collision-exit box", "trigger-enter box", "trigger-exit box", "collision-enter box"},
            Nothing,
            {}},
        // Moved away and back between two steps: Box2D never sees the gap.
        TouchingCase{"MovedAwayAndBack",
                     [](GameObject& b, platform::Runtime&) {
                       b.transform().SetPosition({0, 5});
                       b.transform().SetPosition({0, 0.5f});
                     },
                     {},
                     Nothing,
                     {}},
        // Lifted clear for a step, then put back: out, then in again.
        TouchingCase{"LiftedForOneStep",
                     [](GameObject& b, platform::Runtime& rt) {
                       b.GetComponent<Rigidbody>()->gravityScale = 0;
                       b.transform().SetPosition({0, 3});
                       rt.Frame(0.02);
                       b.transform().SetPosition({0, 0.5f});
                     },
                     {"collision-exit box", "collision-enter box"},
                     Nothing,
                     {}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- against a full scan

// Notes every enter and exit its object hears, as (own collider, other collider) pairs, into one
// journal shared by all objects, in the order they are told.
struct Told {
  bool enter;
  bool trigger;
  const Collider* own;
  const Collider* other;
};
std::vector<Told>& Journal() {
  static std::vector<Told> journal;
  return journal;
}
class PairLog : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& c) override {
    Journal().push_back({true, false, c.otherCollider, c.collider});
  }
  void OnCollisionExit(const platform::Collision& c) override {
    Journal().push_back({false, false, c.otherCollider, c.collider});
  }
  void OnTriggerEnter(Collider& other) override { Note(true, other); }
  void OnTriggerExit(Collider& other) override { Note(false, other); }

 private:
  // A trigger report does not say which of the object's colliders touched; each object here has
  // one.
  void Note(bool enter, Collider& other) {
    Journal().push_back({enter, true, gameObject().GetComponent<Collider>(), &other});
  }
};

using Pair = std::pair<const Collider*, const Collider*>;
Pair Ordered(const Collider* a, const Collider* b) {
  return a < b ? Pair{a, b} : Pair{b, a};
}

// The collider pairs Box2D has touching now (true: a trigger pair), and the pairs in the order of
// their first touching contact in Box2D's contact list.
struct Scan {
  std::map<Pair, bool> touching;
  std::vector<Pair> order;
};
Scan ScanBox2D(platform::PhysicsWorld& world) {
  Scan scan;
  for (b2Contact* ct = world.box2d().GetContactList(); ct; ct = ct->GetNext()) {
    if (!ct->IsTouching()) continue;
    const Collider* a = platform::PhysicsWorld::ColliderOf(*ct->GetFixtureA());
    const Collider* b = platform::PhysicsWorld::ColliderOf(*ct->GetFixtureB());
    if (!a || !b || a == b) continue;
    const bool sensor = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
    const auto [it, added] = scan.touching.try_emplace(Ordered(a, b), sensor);
    it->second = it->second || sensor;
    if (added) scan.order.push_back(it->first);
  }
  return scan;
}

TEST_F(PhysicsTest, ASwarmUnderRandomChangesIsToldWhatAFullScanSees) {
  std::mt19937 random(2027);
  // A closed box with a shelf and a trigger zone in its middle.
  struct Wall {
    Vector2 at;
    Vector2 size;
  };
  for (const Wall& w :
       {Wall{{0, -0.5f}, {10, 1}}, Wall{{-5.5f, 4}, {1, 10}}, Wall{{5.5f, 4}, {1, 10}},
        Wall{{0, 9.5f}, {10, 1}}, Wall{{-1, 3}, {3, 0.2f}}}) {
    GameObject& go = Make("wall", w.at);
    go.AddComponent<BoxCollider>().size = w.size;
    go.AddComponent<PairLog>();
  }
  GameObject& zone = Make("zone", {2, 2});
  auto& zoneBox = zone.AddComponent<BoxCollider>();
  zoneBox.size = {3, 3};
  zoneBox.SetTrigger(true);
  zone.AddComponent<PairLog>();
  std::vector<GameObject*> balls;
  auto addBall = [&](Vector2 at) {
    GameObject& go = Make("ball", at);
    go.AddComponent<CircleCollider>().radius = 0.3f;
    go.AddComponent<Rigidbody>().SetVelocity({8, -3});
    go.AddComponent<PairLog>();
    balls.push_back(&go);
  };
  std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(0.5f, 8.5f), v(-12, 12);
  for (int i = 0; i < 40; ++i) addBall({x(random), y(random)});
  Journal().clear();

  std::set<Pair> solid, trigger;  // as the journal tells it
  for (int frame = 0; frame < 400; ++frame) {
    // Now and then something changes between steps, as game code would change it.
    const std::size_t before = Journal().size();
    std::uniform_int_distribution<std::size_t> pick(0, balls.size() - 1);
    GameObject& ball = *balls[pick(random)];
    switch (std::uniform_int_distribution<int>(0, 12)(random)) {
      case 0:
        ball.GetComponent<CircleCollider>()->SetTrigger(
            !ball.GetComponent<CircleCollider>()->isTrigger());
        break;
      case 1:
        ball.GetComponent<CircleCollider>()->SetEnabled(
            !ball.GetComponent<CircleCollider>()->enabled());
        break;
      case 2:
        ball.GetComponent<Rigidbody>()->SetEnabled(!ball.GetComponent<Rigidbody>()->enabled());
        break;
      case 3:
        ball.GetComponent<CircleCollider>()->radius =
            ball.GetComponent<CircleCollider>()->radius == 0.3f ? 0.4f : 0.3f;
        break;
      case 4:
        ball.transform().SetPosition({x(random), y(random)});
        break;
      case 5:
        ball.SetActive(!ball.activeSelf());
        break;
      case 6:
        std::erase(balls, &ball);
        rt.Destroy(ball);
        addBall({x(random), y(random)});
        break;
      case 7:
        zoneBox.SetTrigger(!zoneBox.isTrigger());
        break;
      default:
        // Fast throws, so that Box2D's sub-steps begin and end contacts inside a step.
        ball.GetComponent<Rigidbody>()->SetVelocity({v(random) * 3, v(random) * 3});
        break;
    }
    rt.Frame(0.02);
    std::vector<Pair> entered;
    for (std::size_t i = before; i < Journal().size(); ++i) {
      const Told& t = Journal()[i];
      const Pair p = Ordered(t.own, t.other);
      std::set<Pair>& kind = t.trigger ? trigger : solid;
      if (!t.enter) {
        kind.erase(p);
        continue;
      }
      kind.insert(p);
      if (entered.empty() || entered.back() != p) entered.push_back(p);
    }
    const Scan scan = ScanBox2D(world);
    std::set<Pair> scanSolid, scanTrigger;
    for (const auto& [p, isTrigger] : scan.touching)
      (isTrigger ? scanTrigger : scanSolid).insert(p);
    ASSERT_EQ(solid, scanSolid) << "frame " << frame;
    ASSERT_EQ(trigger, scanTrigger) << "frame " << frame;
    for (const auto& [p, isTrigger] : scan.touching) {
      ASSERT_TRUE(world.AreTouching(*p.first, *p.second)) << "frame " << frame;
    }
    // Enters come in the order of the pairs' first touching contacts in Box2D's list (of those
    // still touching: a destroy at the end of the frame may have ended some).
    std::erase_if(entered, [&](const Pair& p) { return !scan.touching.count(p); });
    std::vector<Pair> expected;
    for (const Pair& p : scan.order) {
      if (std::find(entered.begin(), entered.end(), p) != entered.end()) expected.push_back(p);
    }
    ASSERT_EQ(entered, expected) << "frame " << frame;
  }
}

}  // namespace
}  // namespace physicstest
