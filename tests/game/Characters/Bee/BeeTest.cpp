/*
 * Tests the steps that bees share through ProbeBee, whose scene-start, frame and physics steps are
 * empty, so a test calls a step itself and reads the outcome from fields such as nextPosition.
 * Coroutines still run with the rig's frames, which is how delayed attacks are tested. InitBee
 * comes first where a test needs registration, the win handler or the pending first attack.
 * Components the bee should use are added before that call.
 */
#include "game/Characters/Bee/Bee.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Characters/Capybara.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using Characters::Capybara;
using Characters::Bee::Bee;
using Characters::Bee::BeeAction;
using platform::Vector2;
using platform::Vector3;

// A bee kind of the tests' own: it sets itself up only when told, and opens the steps that the
// flying kinds call.
class ProbeBee : public Bee {
 public:
  int inits = 0;
  std::vector<platform::Transform*> targetsSet;
  int afterStart = 0;
  int restarts = 0;

  // The three callbacks only record that they were called, so a test can tell a first attack after
  // set-up (afterStart) from a repeated one (restarts).
  ProbeBee() {
    OnTargetSet = [this](platform::Transform& t) { targetsSet.push_back(&t); };
    AfterMovingFromStart = [this] { ++afterStart; };
    OnStartAttacking = [this] { ++restarts; };
  }
  // With these steps empty, nextPosition changes only through a call the test makes, and frames
  // can pass without the bee flying off.
  void OnSceneStart() override {}
  void OnFrame() override {}
  void OnPhysicsStep() override {}

  using Bee::Attack;
  using Bee::CheckPoint;
  using Bee::GoStraightForward;
  using Bee::InitBee;
  using Bee::MoveTowardsTarget;
  void SetHalfSpeed(float v) { halfSpeed = v; }
  void StartReattack(float delay) { StartCoroutine(StartAttacking(delay)); }

 protected:
  // InitBee calls this as its last step, so the count shows whether a set-up ran to its end or
  // stopped early.
  void OnInit() override { ++inits; }
};

class BeeTest : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    // The contact tests find layers by these names, so the names have to be set before any object
    // is given its layer.
    platform::Layers::SetNames({"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Bee",
                                "Nest", "CantDrawOver"});
    Build();
    Frames(2);
  }
  Capybara& MakeCapybara(Vector3 at) {
    platform::GameObject& go = Child("Capybara");
    go.transform().SetPosition(at);
    Capybara& c = go.AddComponent<Capybara>();
    // Entered by hand so that an attack can choose this capybara at once, without waiting for a
    // frame.
    engine->capybaras.emplace_back(&c);
    return c;
  }
  ProbeBee& MakeBee(Vector3 at = {}, float rotation = 0) {
    platform::GameObject& go = Child("Bee 1");
    go.transform().SetPosition(at);
    go.transform().SetRotation(rotation);
    return go.AddComponent<ProbeBee>();
  }
};

struct DistanceCase {
  const char* name;
  Vector3 bee;
  Vector3 target;
  bool hasTarget;
  float distance;
};

class BeeDistance : public BeeTest, public ::testing::WithParamInterface<DistanceCase> {};

// The DepthIgnored case has differences of 3 in x and 4 in y, hence 5; the 27 units between the z
// values do not count. Without a target Distance also answers 5, a fixed value.
TEST_P(BeeDistance, IsPlanarAndFiveWithoutTarget) {
  const DistanceCase& c = GetParam();
  ProbeBee& bee = MakeBee(c.bee);
  if (c.hasTarget) bee.SetTarget(&MakeCapybara(c.target));
  EXPECT_FLOAT_EQ(bee.Distance(), c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeeDistance,
    ::testing::Values(DistanceCase{"ThreeFour", {0, 0, 0}, {3, 4, 0}, true, 5},
                      DistanceCase{"DepthIgnored", {1, 1, -7}, {4, 5, 20}, true, 5},
                      DistanceCase{"Close", {2, 2, 0}, {2.5f, 2, 0}, true, 0.5f},
                      DistanceCase{"NoTarget", {0, 0, 0}, {}, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeeTest, ATargetThatIsGoneCountsAsNone) {
  ProbeBee& bee = MakeBee();
  Capybara& c = MakeCapybara({1, 0, 0});
  bee.SetTarget(&c);
  // While alive this capybara is 1 unit away, so the 5 below can only be the answer for no target.
  rt.Destroy(c.gameObject());
  Frames(1);
  EXPECT_EQ(bee.Target(), nullptr);
  EXPECT_FLOAT_EQ(bee.Distance(), 5);
}

// The first attack that finds a capybara chooses the closest one; every later attack keeps it,
// even when another capybara has come nearer.
TEST_F(BeeTest, TheTargetIsChosenOnce) {
  ProbeBee& bee = MakeBee();
  bee.Attack();
  EXPECT_EQ(bee.Target(), nullptr) << "no capybara yet: the choice waits for the next attack";
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);

  Capybara& far = MakeCapybara({9, 0, 0});
  Capybara& near = MakeCapybara({4, 0, 0});
  bee.Attack();
  EXPECT_EQ(bee.Target(), &near);
  // The capybara that was passed over is now 1 unit away against 4 for the chosen one, so choosing
  // again would change the target.
  far.transform().SetPosition({1, 0, 0});
  bee.Attack();
  EXPECT_EQ(bee.Target(), &near);
  // Three attacks set a target just once: the first found nothing and the third kept what it had.
  EXPECT_THAT(bee.targetsSet, ::testing::ElementsAre(&near.transform()));
}

TEST_F(BeeTest, EveryAttackSwitchesThePushesOnAndFacesTheBeeForward) {
  ProbeBee& bee = MakeBee();
  platform::SpriteRenderer& sprite = bee.gameObject().AddComponent<platform::SpriteRenderer>();
  // The flip and stopExternalMove start in the state opposite to the expected one, so the checks
  // fail if Attack leaves them alone.
  sprite.flipX = true;
  bee.spriteRenderer = &sprite;
  std::vector<bool> told;
  bee.AutoPilotEnabled = [&](bool on) { told.push_back(on); };
  bee.stopExternalMove = true;
  bee.Attack();
  EXPECT_TRUE(bee.useNext);
  EXPECT_FALSE(bee.stopExternalMove);
  EXPECT_FALSE(sprite.flipX);
  EXPECT_THAT(told, ::testing::ElementsAre(true));
}

// The set-up draws the first attack's delay from the bee's spread, registers the bee, subscribes
// it to the win and runs OnInit last; the attack comes once the drawn delay has passed.
TEST_F(BeeTest, TheSetUpRegistersTheBeeAndTheFirstAttackWaitsItsDelay) {
  MakeCapybara({3, 0, 0});
  ProbeBee& bee = MakeBee();
  bee.delay = 0.5f;
  bee.InitBee();
  // The delay is drawn between delay - minAdditionalDelay and delay + maxAdditionalDelay. With 0.5
  // and the default spread of 0.1 and 0.3 that is 0.4 to 0.8.
  EXPECT_GE(bee.attackDelay, 0.4f);
  EXPECT_LE(bee.attackDelay, 0.8f);
  EXPECT_EQ(bee.inits, 1);
  EXPECT_THAT(engine->BeeNestManager.bees, ::testing::ElementsAre(&bee));
  EXPECT_THAT(engine->BeeNestManager.beesTransforms, ::testing::ElementsAre(&bee.transform()));

  const double t0 = platform::Time::time();
  while (bee.currentAction() == BeeAction::Search && platform::Time::time() - t0 < 2) Frames(1);
  // An attack can begin only on a frame, so it may come up to one frame after the drawn delay.
  EXPECT_NEAR(platform::Time::time() - t0, bee.attackDelay, kFrame + 1e-6);
  EXPECT_EQ(bee.afterStart, 1);
  EXPECT_NE(bee.Target(), nullptr);
}

TEST_F(BeeTest, AFirstAttackDelayOfZeroOrLessAttacksInTheNextFrame) {
  ProbeBee& bee = MakeBee();
  // The minimum is subtracted and the maximum added, so 1 and -0.5 put the whole range at or below
  // -0.5, a wait that is over before it begins.
  bee.minAdditionalDelay = 1;
  bee.maxAdditionalDelay = -0.5f;
  bee.InitBee();
  EXPECT_LE(bee.attackDelay, -0.5f);
  EXPECT_EQ(bee.currentAction(), BeeAction::Search);
  Frames(1);
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
}

TEST_F(BeeTest, ABeeSetUpAfterTheEndFreezesAndSkipsItsLastStep) {
  ProbeBee& bee = MakeBee();
  platform::Rigidbody& body = bee.gameObject().AddComponent<platform::Rigidbody>();
  // The body is moving beforehand, so the zero velocity below shows that the set-up stopped it.
  body.SetVelocity({2, 1});
  const std::size_t winHandlers = engine->OnWin.size();
  // The end flag has to be up before InitBee, which then freezes the bee, neither subscribes it to
  // the win nor calls OnInit, but still picks up its body.
  engine->end = true;
  bee.InitBee();
  EXPECT_EQ(body.bodyType(), platform::BodyType::Kinematic);
  EXPECT_EQ(body.velocity(), (Vector2{0, 0}));
  EXPECT_TRUE(body.freezeRotation());
  EXPECT_EQ(bee.inits, 0);
  EXPECT_EQ(engine->OnWin.size(), winHandlers);
  EXPECT_EQ(bee.rigidbody2D.Get(), &body);
}

TEST_F(BeeTest, AWinFreezesEveryBeeThatIsSetUp) {
  ProbeBee& bee = MakeBee();
  // Added before InitBee, because the set-up is what looks up the body that the win later freezes.
  platform::Rigidbody& body = bee.gameObject().AddComponent<platform::Rigidbody>();
  platform::SpriteRenderer& sprite = bee.gameObject().AddComponent<platform::SpriteRenderer>();
  sprite.flipY = true;
  bee.spriteRenderer = &sprite;
  bee.InitBee();
  body.SetVelocity({0, -3});
  engine->Win();
  EXPECT_EQ(body.bodyType(), platform::BodyType::Kinematic);
  EXPECT_EQ(body.velocity(), (Vector2{0, 0}));
  EXPECT_FALSE(sprite.flipY);
  EXPECT_EQ(bee.currentAction(), BeeAction::Search) << "its state is left as it was";
}

TEST_F(BeeTest, RemovalTakesTheBeeOutOfPlay) {
  // Removal has to work for a bee that never chose a target as well. Both passes share one engine,
  // so the empty lists also show that the first bee left nothing behind.
  for (const bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget);
    ProbeBee& bee = MakeBee();
    bee.InitBee();
    if (withTarget) bee.SetTarget(&MakeCapybara({2, 0, 0}));
    bee.RemoveBee();
    EXPECT_FALSE(bee.gameObject().activeSelf());
    EXPECT_TRUE(engine->BeeNestManager.bees.empty());
    EXPECT_TRUE(engine->BeeNestManager.beesTransforms.empty());
  }
}

struct SearchCase {
  const char* name;
  float rotation;
  bool toLeft;
  Vector2 direction;
};

class SearchFlight : public BeeTest, public ::testing::WithParamInterface<SearchCase> {};

// Along the bee's right axis, mirrored for a bee that goes left, at half its speed per second.
TEST_P(SearchFlight, FollowsTheRightAxisAtHalfSpeed) {
  const SearchCase& c = GetParam();
  ProbeBee& bee = MakeBee({}, c.rotation);
  bee.toLeft = c.toLeft;
  bee.SetHalfSpeed(3);
  bee.GoStraightForward();
  // With a half speed of 3 and a frame of 1/60 s the step is 0.05 units. Turned by 90 degrees the
  // right axis points up, so a bee that goes left moves down.
  const float step = 3 * platform::Time::deltaTime();
  EXPECT_NEAR(bee.nextPosition.x, c.direction.x * step, 1e-6f);
  EXPECT_NEAR(bee.nextPosition.y, c.direction.y * step, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchFlight,
                         ::testing::Values(SearchCase{"Right", 0, false, {1, 0}},
                                           SearchCase{"Left", 0, true, {-1, 0}},
                                           SearchCase{"TurnedUp", 90, false, {0, 1}},
                                           SearchCase{"TurnedUpLeft", 90, true, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bee turns its forward axis (its negative x axis) toward the target by at most angularSpeed
// degrees per second, and steers straight at it once it faces it, if it may move.
TEST_F(BeeTest, TheAttackTurnsTowardTheTargetAndSteersOnceFacingIt) {
  Capybara& c = MakeCapybara({0, -5, 0});
  ProbeBee& bee = MakeBee();
  bee.SetTarget(&c);
  bee.move = true;
  bee.angularSpeed = 60;
  // A marker value: it stays as it is unless MoveTowardsTarget writes a new direction.
  bee.nextPosition = {7, 7};
  bee.MoveTowardsTarget();
  const float dt = platform::Time::deltaTime();
  // The target lies straight below, and the negative x axis points down at 90 degrees. At 60
  // degrees per second a frame of 1/60 s turns the bee by just 1 degree.
  EXPECT_NEAR(bee.transform().rotation(), 60 * dt, 1e-4f) << "toward 90 degrees, the short way";
  EXPECT_EQ(bee.nextPosition, (Vector2{7, 7})) << "not facing it yet";

  bee.transform().SetRotation(90);
  bee.MoveTowardsTarget();
  EXPECT_NEAR(bee.nextPosition.x, 0, 1e-6f);
  // The target is 5 units away but the result has length 1, so it is a direction and not the way
  // still to go.
  EXPECT_NEAR(bee.nextPosition.y, -1, 1e-6f);

  // The bee still faces its target here, so only the move flag can keep the marker value in place.
  bee.move = false;
  bee.nextPosition = {7, 7};
  bee.MoveTowardsTarget();
  EXPECT_EQ(bee.nextPosition, (Vector2{7, 7}));
}

TEST_F(BeeTest, AnIntermediatePointComesFirstAndCountsAsReachedAtOneUnit) {
  Capybara& c = MakeCapybara({5, 0, 0});
  ProbeBee& bee = MakeBee({}, 180);  // facing +x, toward the capybara
  bee.SetTarget(&c);
  bee.move = true;
  // Without turning, the bee keeps facing the capybara, which shows that steering to the point
  // does not wait until the bee faces it.
  bee.rotate = false;
  bee.reflect = false;
  bee.toPoint = true;
  bee.targetPoint = {0, 3, 0};
  bee.MoveTowardsTarget();
  EXPECT_NEAR(bee.nextPosition.x, 0, 1e-6f);
  EXPECT_NEAR(bee.nextPosition.y, 1, 1e-6f) << "toward the point, not the capybara";

  // From (0, 2) to the point at (0, 3) is exactly 1, so the limit itself counts as reached.
  // Reaching it clears toPoint and switches reflect on, which was off on the way.
  bee.transform().SetPosition({0, 2, 0});  // exactly one unit away
  bee.CheckPoint();
  EXPECT_FALSE(bee.toPoint);
  EXPECT_TRUE(bee.reflect);
}

// One contact: what the bee meets, its state before and after, and whether its course is mirrored.
struct ContactCase {
  const char* name;
  const char* other;
  const char* layer;
  const char* tag;
  BeeAction state;
  BeeAction after;
  bool bounces;
};

class BaseContact : public BeeTest, public ::testing::WithParamInterface<ContactCase> {};

// A bare bee starts attacking when it meets a wall while searching, and bounces off walls, lines
// and other bees while attacking; screen edges are ignored.
TEST_P(BaseContact, AttacksOrBouncesByWhatItMeets) {
  const ContactCase& c = GetParam();
  ProbeBee& bee = MakeBee();
  bee.delay = 5;  // no first attack during the test
  bee.InitBee();
  bee.speed = 2;
  // Set after InitBee so that each case starts from its own state, whatever the set-up left.
  bee.SetCurrentAction(c.state);
  bee.nextPosition = {1, 0};
  platform::GameObject& other = Child(c.other);
  other.SetLayer(platform::Layers::NameToLayer(c.layer));
  other.SetTag(c.tag);
  platform::Collision hit;
  hit.collider = &other.AddComponent<platform::BoxCollider>();
  // The surface faces against the bee's course: (1, 0) mirrored at the normal (-1, 0) gives (-1,
  // 0). The bounce scales that to speed times the frame time, 2/60 of a unit.
  hit.contacts.push_back({{0.5f, 0}, {-1, 0}});
  Frames(1);  // a frame in: the time step is a frame's
  bee.OnCollisionEnter(hit);
  EXPECT_EQ(bee.currentAction(), c.after);
  if (c.bounces) {
    const float step = 2 * platform::Time::deltaTime();
    EXPECT_NEAR(bee.nextPosition.x, -step, 1e-6f);
    EXPECT_NEAR(bee.nextPosition.y, 0, 1e-6f);
  } else {
    EXPECT_EQ(bee.nextPosition, (Vector2{1, 0}));
  }
}

// Neighbouring cases differ in one property to show what decides. SearchPassesThrough changes only
// the tag of SearchMeetsWall, and SearchIgnoresEdge only the object's name. AttackOffLine and
// AttackThroughGround share a layer, so the line is known by its name, while the other bee has a
// layer of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseContact,
    ::testing::Values(ContactCase{"SearchMeetsWall", "Wall", "CantDrawOver", "Untagged",
                                  BeeAction::Search, BeeAction::Attack, false},
                      ContactCase{"SearchPassesThrough", "Wall", "CantDrawOver", "Through",
                                  BeeAction::Search, BeeAction::Search, false},
                      ContactCase{"SearchIgnoresEdge", "LeftEdge", "CantDrawOver", "Untagged",
                                  BeeAction::Search, BeeAction::Search, false},
                      ContactCase{"AttackOffWall", "Wall", "CantDrawOver", "Untagged",
                                  BeeAction::Attack, BeeAction::Attack, true},
                      ContactCase{"AttackOffLine", "DrawingLine(Clone)", "Default", "Untagged",
                                  BeeAction::Attack, BeeAction::Attack, true},
                      ContactCase{"AttackOffBee", "Bee 2", "Bee", "Untagged", BeeAction::Attack,
                                  BeeAction::Attack, true},
                      ContactCase{"AttackThroughGround", "Ground", "Default", "Untagged",
                                  BeeAction::Attack, BeeAction::Attack, false},
                      ContactCase{"FleeIgnoresWall", "Wall", "CantDrawOver", "Untagged",
                                  BeeAction::Flee, BeeAction::Flee, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The search contact that starts the attack also stops the pending first attack.
TEST_F(BeeTest, AWallMetWhileSearchingReplacesThePendingFirstAttack) {
  ProbeBee& bee = MakeBee();
  bee.delay = 1;
  bee.InitBee();
  platform::GameObject& wall = Child("Wall");
  wall.SetLayer(platform::Layers::NameToLayer("CantDrawOver"));
  platform::Collision hit;
  hit.collider = &wall.AddComponent<platform::BoxCollider>();
  hit.contacts.push_back({{0, 0}, {0, 1}});
  bee.OnCollisionEnter(hit);
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
  // Ninety frames are 1.5 s, beyond the longest first delay of 1 + 0.3 s. A first attack still
  // pending would have run by then and raised afterStart to 1.
  Frames(90);
  EXPECT_EQ(bee.afterStart, 0);
}

TEST_F(BeeTest, TheReattackWaitsItsPauseThenAttacksAgain) {
  ProbeBee& bee = MakeBee();
  bee.SetCurrentAction(BeeAction::Flee);
  bee.StartReattack(0.5f);
  // The pause of 0.5 s is 30 frames: after 29 the bee still flees, and after 31 it has attacked
  // once.
  Frames(29);
  EXPECT_EQ(bee.currentAction(), BeeAction::Flee);
  EXPECT_EQ(bee.restarts, 0);
  Frames(2);
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
  EXPECT_EQ(bee.restarts, 1);
  EXPECT_TRUE(bee.useNext);
}

// A capybara found from a contact sits on the touched collider's object or its nearest ancestor.
TEST_F(BeeTest, TheCapybaraOfAContactIsOnTheColliderOrAnAncestor) {
  // Opens the static lookup to the test, which calls it without any bee.
  struct Probe : ProbeBee {
    using Bee::CapybaraOf;
  };
  Capybara& c = MakeCapybara({});
  platform::GameObject& part = Child("collider", &c.gameObject());
  platform::GameObject& stone = Child("Stone");
  platform::Collision hit;
  hit.collider = &part.AddComponent<platform::BoxCollider>();
  EXPECT_EQ(Probe::CapybaraOf(hit), &c);
  hit.collider = &stone.AddComponent<platform::BoxCollider>();
  EXPECT_EQ(Probe::CapybaraOf(hit), nullptr);
  // A contact can come without a collider; the lookup then answers null, as it does for an object
  // with no capybara above it.
  hit.collider = nullptr;
  EXPECT_EQ(Probe::CapybaraOf(hit), nullptr);
}

}  // namespace
}  // namespace leveltest
