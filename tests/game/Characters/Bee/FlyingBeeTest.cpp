/*
 * Checks the flying bees by setting their state by hand, feeding them built contacts or running
 * single physics steps, and reading the velocity, action and path agent state that result. The
 * fixture gives the bee a body without gravity, so a step from rest shows what the bee itself
 * added. Most tests write nextPosition and the gate flags directly and call OnCollisionEnter
 * themselves, so that one input varies at a time. The later tests add the path components beside
 * the bee and end with a whole flight around an obstacle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Characters/Bee/GravitalBee.h"
#include "game/Characters/Bee/PhysicalBee.h"
#include "game/Characters/Bee/VirtualBee.h"
#include "platform/core/Layers.h"
#include "platform/pathfind/DestinationSetter.h"
#include "platform/pathfind/PathAgent.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/pathfind/PathSeeker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/Characters/CapybaraRig.h"

namespace leveltest {
namespace {

using Characters::Bee::BeeAction;
using platform::Vector2;

// The flying kinds with their inner state open to the tests.
template <typename Kind>
class Open : public Kind {
 public:
  using Kind::forceUpdate;
  using Kind::Multiply;
  using Kind::OnCollideWall;
  using Kind::OnStartAttacking;
  using Kind::reversed;
  using Kind::through;
};
using OpenGravital = Open<Characters::Bee::GravitalBee>;
using OpenPhysical = Open<Characters::Bee::PhysicalBee>;

class FlyingBeeTest : public CapybaraRig {
 protected:
  void SetUp() override {
    CapybaraRig::SetUp();
    // Layers are named by index: Bee is layer 6, which MakeBee sets, and CantDrawOver is layer 8,
    // which the scenery in the contact tests uses.
    platform::Layers::SetNames({"Default", "", "", "", "", "UI", "Bee", "Nest", "CantDrawOver"});
    // The bounce factor in the expected values below: a direction component limited to 0.5 comes
    // out as 1.
    engine->force = 2;
    Frames(1);
  }

  // A bee of the kind at `at` with a 1 kg body that the world's gravity does not pull, so that the
  // velocity after one step shows what the bee added.
  template <typename Kind>
  Kind& MakeBee(Vector2 at = {0, 5}, bool companion = false) {
    platform::GameObject& go = rt.activeScene().CreateObject("Bee");
    // The object stays inactive until its components and fields are complete, so the bee becomes
    // active with its sprite, speed and delays already in place.
    go.SetActive(false);
    go.SetLayer(6);
    go.transform().SetPosition(at);
    go.AddComponent<platform::CircleCollider>().radius = 0.2f;
    auto& body = go.AddComponent<platform::Rigidbody>();
    body.gravityScale = 0;
    body.SetFreezeRotation(true);
    auto& sprite = go.AddComponent<platform::SpriteRenderer>();
    // The path components are added before the bee and VirtualBee after it, because VirtualBee
    // needs the pointer to a bee that exists.
    if (companion) {
      go.AddComponent<platform::PathSeeker>();
      go.AddComponent<platform::PathAgent>();
      go.AddComponent<platform::DestinationSetter>();
    }
    Kind& bee = go.AddComponent<Kind>();
    bee.spriteRenderer = &sprite;
    bee.speed = 10;
    bee.delay = 100;  // no attack of its own during a test
    bee.delayToCome = 1;
    if (companion) {
      auto& v = go.AddComponent<Characters::Bee::VirtualBee>();
      v.bee = &bee;
    }
    go.SetActive(true);
    // One frame runs before the bee is handed out, so a test that needs an exact position or
    // velocity has to read or reset it first.
    Frames(1);
    return bee;
  }

  platform::GameObject& Other(const std::string& name, int layer = 0,
                              const std::string& tag = "Untagged") {
    platform::GameObject& go = rt.activeScene().CreateObject(name);
    go.SetLayer(layer);
    go.SetTag(tag);
    go.AddComponent<platform::CircleCollider>();
    return go;
  }
  // Builds a collision with a single contact that never passes through the physics world, so a
  // test can choose point and normal freely, whatever the position of the object. The rigidbody is
  // looked up from the object towards its parents.
  static platform::Collision Contact(platform::GameObject& other, Vector2 point, Vector2 normal) {
    platform::Collision c;
    c.collider = other.GetComponent<platform::Collider>();
    c.rigidbody = other.GetComponentInParent<platform::Rigidbody>();
    c.contacts = {{point, normal}};
    return c;
  }
  // One frame of exactly one physics step, from rest; returns the velocity it gave.
  template <typename Kind>
  Vector2 Step(Kind& bee) {
    // Clears what earlier frames left on the body, such as the one in MakeBee; otherwise the
    // result would be a sum over several steps.
    bee.rigidbody2D->SetVelocity({0, 0});
    rt.Frame(0.02);
    return bee.rigidbody2D->velocity();
  }
};

// In the rows a gravital bee pushes with a force while it searches without through, and with an
// impulse when it attacks, flees or has through set. A physical bee pushes with an impulse
// whenever a gate is open. With no gate open only the constant upward force is left, whatever the
// action and through say.
TEST_F(FlyingBeeTest, ThePushFollowsKindStateThroughAndGate) {
  enum class Push { None, Force, Impulse };
  enum class Gate { None, UseNext, Reversed, ForceUpdate };
  struct Case {
    bool physical;
    BeeAction action;
    bool through;
    Gate gate;
    Push push;
  };
  const std::vector<Case> cases = {
      {false, BeeAction::Search, false, Gate::UseNext, Push::Force},
      {false, BeeAction::Search, true, Gate::UseNext, Push::Impulse},
      {false, BeeAction::Attack, false, Gate::UseNext, Push::Impulse},
      {false, BeeAction::Flee, false, Gate::Reversed, Push::Impulse},
      {false, BeeAction::Search, false, Gate::ForceUpdate, Push::Force},
      {false, BeeAction::Attack, true, Gate::None, Push::None},
      {true, BeeAction::Search, false, Gate::UseNext, Push::Impulse},
      {true, BeeAction::Flee, false, Gate::Reversed, Push::Impulse},
      {true, BeeAction::Attack, false, Gate::ForceUpdate, Push::Impulse},
      {true, BeeAction::Search, true, Gate::None, Push::None},
  };
  for (const Case& c : cases) {
    const auto run = [&](auto& bee) {
      bee.SetCurrentAction(c.action);
      bee.through = c.through;
      bee.allowAutoPilot = false;  // the search frame would open the gate itself
      // At most one of the three gates is open in a row, so a push can be traced to the gate that
      // let it pass.
      bee.useNext = c.gate == Gate::UseNext;
      bee.reversed = c.gate == Gate::Reversed;
      bee.forceUpdate = c.gate == Gate::ForceUpdate;
      // The push points along x alone and the constant force along y alone, so the two can be
      // checked separately in one velocity.
      bee.nextPosition = {1, 0};
      const Vector2 v = Step(bee);
      // The constant force: 9.81 N on 1 kg for 0.02 s.
      EXPECT_NEAR(v.y, 9.81f * 0.02f, 1e-4f);
      // A push of 1 x speed 10 x 0.02 s: as an impulse 0.2 m/s at once; as a force of 3 to 6
      // times that for one step, 0.012 to 0.024 m/s.
      switch (c.push) {
        case Push::None:
          EXPECT_NEAR(v.x, 0, 1e-6f);
          break;
        case Push::Force:
          EXPECT_GE(v.x, 0.012f - 1e-5f);
          EXPECT_LE(v.x, 0.024f + 1e-5f);
          break;
        case Push::Impulse:
          EXPECT_NEAR(v.x, 0.2f, 1e-4f);
          break;
      }
      // Removes the bee and lets a frame pass, so that the next row's bee does not meet this one
      // at the same start position.
      rt.Destroy(bee.gameObject());
      Frames(1);
    };
    // All rows share the same check lines, so the trace is what tells which row failed.
    SCOPED_TRACE(::testing::Message()
                 << "physical " << c.physical << " action " << static_cast<int>(c.action)
                 << " through " << c.through << " gate " << static_cast<int>(c.gate));
    // The kind is a template argument and cannot be chosen by a value at run time; the generic
    // lambda takes either type.
    if (c.physical) {
      run(MakeBee<OpenPhysical>());
    } else {
      run(MakeBee<OpenGravital>());
    }
  }
}

// The force carries a factor drawn for every step, so five equal inputs must not give five equal
// pushes. After sorting, comparing the smallest with the largest is enough: they are equal only if
// all five are.
TEST_F(FlyingBeeTest, ASearchingForceIsDrawnAnewEveryStep) {
  OpenGravital& bee = MakeBee<OpenGravital>();
  bee.through = false;
  bee.allowAutoPilot = false;
  bee.useNext = true;
  std::vector<float> pushes;
  for (int i = 0; i < 5; ++i) {
    // Set again before each step so that all five start from the same input, whatever the step
    // before did to the field.
    bee.nextPosition = {1, 0};
    pushes.push_back(Step(bee).x);
  }
  std::sort(pushes.begin(), pushes.end());
  EXPECT_LT(pushes.front(), pushes.back());
}

// Example: (0.01, 0.01) becomes (0.04, 0.04), whose length of about 0.057 is still short, then
// (0.16, 0.16), so the count is 2. A length of about 0.064 is still scaled, while 0.1 is left
// alone. Zero never grows, so only the limit of ten ends its scaling. For 1e-7 the factor is 4 to
// the tenth, 1048576, which gives about 0.105.
TEST_F(FlyingBeeTest, MultiplyScalesShortVectorsByFourAtMostTenTimes) {
  struct Case {
    Vector2 in;
    Vector2 out;
    int count;
  };
  const std::vector<Case> cases = {
      {{0.01f, 0.01f}, {0.16f, 0.16f}, 2},    {{0.1f, 0}, {0.1f, 0}, 0},
      {{0.05f, -0.04f}, {0.2f, -0.16f}, 1},   {{0, 0}, {0, 0}, 10},
      {{1e-7f, 0}, {1e-7f * 1048576, 0}, 10},
  };
  for (const Case& c : cases) {
    // Multiply reports the number of scalings through this argument, so it starts from 0 for each
    // case.
    int count = 0;
    const Vector2 v = OpenGravital::Multiply(c.in, count);
    EXPECT_NEAR(v.x, c.out.x, 1e-6f) << c.in.x;
    EXPECT_NEAR(v.y, c.out.y, 1e-6f) << c.in.y;
    EXPECT_EQ(count, c.count) << c.in.x;
  }
}

// Read the rows in pairs to see what decides. The Through tag keeps a searching bee from attacking
// but does not keep an attacking one from bouncing. Reflect set to false stops the bounce off the
// line, yet the capybara is injured with or without it. A fleeing bee does not react to the
// scenery that sends a searching one into the attack.
TEST_F(FlyingBeeTest, TheBounceRuleTakesItsStepsInOrder) {
  Characters::Capybara& capybara = Place({3, 0});
  platform::GameObject& capybaraCollider =
      rt.activeScene().CreateObject("collider", &capybara.transform());
  // The collider sits on a child of the capybara, so a hit has to be traced from the touched
  // object to the capybara it belongs to.
  capybaraCollider.AddComponent<platform::CircleCollider>();
  enum class Then { Nothing, Attacks, Bounces };
  struct Case {
    const char* what;
    BeeAction action;
    std::string name;
    int layer;
    std::string tag;
    bool reflect;
    bool injures;
    Then then;
  };
  const std::vector<Case> cases = {
      {"searching, scenery", BeeAction::Search, "Plank", 8, "Untagged", true, false, Then::Attacks},
      {"searching, passable scenery", BeeAction::Search, "Plank", 8, "Through", true, false,
       Then::Nothing},
      {"searching, the line", BeeAction::Search, "DrawingLine", 0, "Untagged", true, false,
       Then::Nothing},
      {"fleeing, scenery", BeeAction::Flee, "Plank", 8, "Untagged", true, false, Then::Nothing},
      {"attacking, the line", BeeAction::Attack, "DrawingLine(Clone)", 0, "Untagged", true, false,
       Then::Bounces},
      {"attacking, another bee", BeeAction::Attack, "Bee", 6, "Untagged", true, false,
       Then::Bounces},
      {"attacking, scenery", BeeAction::Attack, "Plank", 8, "Through", true, false, Then::Bounces},
      {"attacking, a wall elsewhere", BeeAction::Attack, "LeftEdge", 0, "Untagged", true, false,
       Then::Nothing},
      {"attacking without reflect, the line", BeeAction::Attack, "DrawingLine", 0, "Untagged",
       false, false, Then::Nothing},
      {"attacking, the capybara", BeeAction::Attack, "", 0, "Player", true, true, Then::Nothing},
      {"attacking without reflect, the capybara", BeeAction::Attack, "", 0, "Player", false, true,
       Then::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The capybara and the engine are shared by all rows, so an injury or a loss from one row must
    // not carry over into the next.
    capybara.capybaraStatus = {};
    engine->lost = false;
    OpenGravital& bee = MakeBee<OpenGravital>({0, 0});
    bee.SetCurrentAction(c.action);
    bee.reflect = c.reflect;
    // A start value unlike the expected (-1, 1), so the check of the bounce cannot pass on an
    // untouched field.
    bee.nextPosition = {0.3f, 0};
    int walls = 0;
    bee.OnCollideWall = [&walls] { ++walls; };
    // In this table the Player tag only selects the capybara's child collider; it is not set on
    // that object here.
    platform::GameObject& other =
        c.tag == "Player" ? capybaraCollider : Other(c.name, c.layer, c.tag);
    // The contact point lies to the right and below: the bounce goes up and to the left.
    bee.OnCollisionEnter(Contact(other, {1, -1}, {-1, 0}));
    EXPECT_EQ(capybara.capybaraStatus.injured, c.injures);
    switch (c.then) {
      case Then::Nothing:
        EXPECT_EQ(bee.currentAction(), c.action);
        EXPECT_EQ(walls, 0);
        EXPECT_FALSE(bee.reversed);
        break;
      case Then::Attacks:
        EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
        EXPECT_EQ(walls, 0);
        break;
      // From the contact (1, -1) to a bee near (0, 0) the direction is about (-1, 1), normalised
      // (-0.71, 0.71). Each component is limited to 0.5 in size, giving (-0.5, 0.5), and doubled.
      // The limit also absorbs the small drift of the bee during its first frame. The contact's
      // normal, (-1, 0), has no part in this result.
      case Then::Bounces:
        EXPECT_EQ(bee.currentAction(), BeeAction::Flee);
        EXPECT_TRUE(bee.reversed);
        EXPECT_EQ(walls, 1);
        // Away from (1, -1), normalised and clamped to 0.5, times the bounce factor 2.
        EXPECT_NEAR(bee.nextPosition.x, -1, 1e-5f);
        EXPECT_NEAR(bee.nextPosition.y, 1, 1e-5f);
        break;
    }
    // The capybara's collider serves several rows and must survive; the other objects belong to
    // one row each.
    if (&other != &capybaraCollider) rt.Destroy(other);
    rt.Destroy(bee.gameObject());
    Frames(1);
  }
}

// The reversed flag, set by the first bounce, holds back a second one until the re-attack clears
// it. The action is put back to Attack by hand, so that the flag and not the fleeing action is
// what stops the second contact.
TEST_F(FlyingBeeTest, ASecondContactWhileReversedNeitherBouncesNorStartsAnotherReAttack) {
  OpenGravital& bee = MakeBee<OpenGravital>({0, 0});
  bee.SetCurrentAction(BeeAction::Attack);
  int walls = 0;
  int reAttacks = 0;
  bee.OnCollideWall = [&walls] { ++walls; };
  bee.OnStartAttacking = [&reAttacks] { ++reAttacks; };
  platform::GameObject& line = Other("DrawingLine");
  bee.OnCollisionEnter(Contact(line, {0, -1}, {0, 1}));
  // The first contact lies below the bee and the second to its left, so a second bounce would turn
  // the push from upward to rightward and show in the comparison.
  const Vector2 after = bee.nextPosition;
  bee.SetCurrentAction(BeeAction::Attack);  // as if it were attacking when touched again
  bee.OnCollisionEnter(Contact(line, {-1, 0}, {1, 0}));
  EXPECT_EQ(walls, 1);
  EXPECT_EQ(bee.nextPosition, after);
  // Runs past the delay, so that a second re-attack, had one been scheduled, would raise the count
  // to 2.
  Frames(150);  // delayToCome is 1 s
  EXPECT_EQ(reAttacks, 1);
  EXPECT_FALSE(bee.reversed);
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
}

TEST_F(FlyingBeeTest, AContactAtTheBeesOwnPositionLeavesItPushedByGravityAlone) {
  OpenGravital& bee = MakeBee<OpenGravital>({0, 0});
  bee.SetCurrentAction(BeeAction::Attack);
  bee.nextPosition = {0.3f, 0};
  // The position is read back because the constant force may have moved the bee during its first
  // frame; only its actual position gives a difference of exactly zero.
  const platform::Vector3 here = bee.transform().position();
  bee.OnCollisionEnter(Contact(Other("DrawingLine"), {here.x, here.y}, {0, 1}));
  // A zero difference has no direction, so the push must come out as exactly (0, 0). The step then
  // cannot enlarge it either, since scaling zero leaves zero.
  EXPECT_EQ(bee.nextPosition, Vector2(0, 0));
  const Vector2 v = Step(bee);
  EXPECT_NEAR(v.x, 0, 1e-6f);
  EXPECT_NEAR(v.y, 9.81f * 0.02f, 1e-4f);
}

// Unlike the gravital bee, this kind bounces by its current push and the contact normal. The
// contact point (5, 5) plays no part: moving away from it would give a push down and to the left.
// A limit of 0.5 per component would give (1, 1) instead of (1.2, 1.6).
TEST_F(FlyingBeeTest, ThePhysicalBeeReflectsItsPushAboutTheNormal) {
  OpenPhysical& bee = MakeBee<OpenPhysical>({0, 0});
  bee.SetCurrentAction(BeeAction::Attack);
  bee.nextPosition = {3, -4};
  bee.OnCollisionEnter(Contact(Other("DrawingLine"), {5, 5}, {0, 1}));
  // (3, -4) about (0, 1) is (3, 4); normalised (0.6, 0.8), unclamped, times 2.
  EXPECT_NEAR(bee.nextPosition.x, 1.2f, 1e-5f);
  EXPECT_NEAR(bee.nextPosition.y, 1.6f, 1e-5f);
}

// Both limits are tested from each side: 130 and 240 leave the picture upright, 131 and 239 flip
// it. The same holds after wrapping, where 489 counts as 129 and -120 as 240.
TEST_F(FlyingBeeTest, ThePictureIsFlippedUpsideDownStrictlyBetween130And240Degrees) {
  OpenGravital& bee = MakeBee<OpenGravital>();
  bee.SetCurrentAction(BeeAction::Flee);
  // Angles outside [0, 360) count by their turn within it: -130 is 230, 491 is 131.
  const std::vector<std::pair<float, bool>> cases = {
      {0, false},   {130, false}, {131, true},   {180, true},  {239, true},
      {240, false}, {-130, true}, {-120, false}, {489, false}, {491, true}};
  for (const auto& [angle, flipped] : cases) {
    bee.transform().SetRotation(angle);
    // The flip is updated while a frame runs, not when the rotation is set.
    Frames(1);
    EXPECT_EQ(bee.spriteRenderer->flipY, flipped) << angle;
  }
}

TEST_F(FlyingBeeTest, APhysicalBeeHandsItsAgentOffAtABounceAndBackAtTheReAttack) {
  Place({3, 0});
  OpenPhysical& bee = MakeBee<OpenPhysical>({0, 0}, true);
  auto* agent = bee.gameObject().GetComponent<platform::PathAgent>();
  auto* setter = bee.gameObject().GetComponent<platform::DestinationSetter>();
  auto* virtualBee = bee.gameObject().GetComponent<Characters::Bee::VirtualBee>();
  EXPECT_TRUE(bee.forceUpdate);
  bee.delay = 0;
  // The first attack chooses the target: the agent's destination follows it.
  bee.SetCurrentAction(BeeAction::Search);
  // The same contact as the searching scenery row of the bounce table: it sends the bee into the
  // attack at once.
  bee.OnCollisionEnter(Contact(Other("Plank", 8), {0, -1}, {0, 1}));
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
  EXPECT_TRUE(virtualBee->autoPilot);
  ASSERT_NE(setter->target.Get(), nullptr);
  // The setter passes the target's position to the agent during a frame, so the destination can be
  // read only after one has run.
  Frames(1);
  EXPECT_EQ(agent->destination(), Vector2(3, 0));
  // A bounce disables the agent; the re-attack enables it with a new path and ends forceUpdate.
  bee.OnCollisionEnter(Contact(Other("DrawingLine"), {1, 0}, {-1, 0}));
  EXPECT_FALSE(agent->enabled());
  // Longer than the delayToCome of 1 s from MakeBee, so the re-attack has happened by the time of
  // the checks.
  Frames(70);
  EXPECT_TRUE(agent->enabled());
  EXPECT_FALSE(bee.forceUpdate);
  EXPECT_EQ(bee.currentAction(), BeeAction::Attack);
  // After the end the bounce still happens, but the agent is left as it is.
  engine->end = true;
  bee.OnCollisionEnter(Contact(Other("DrawingLine"), {1, 0}, {-1, 0}));
  EXPECT_EQ(bee.currentAction(), BeeAction::Flee);
  EXPECT_TRUE(agent->enabled());
}

TEST_F(FlyingBeeTest, AWinStopsTheAgentAndABeeSetUpAfterTheEndIsStoppedAtOnce) {
  Place({3, 0});
  OpenPhysical& early = MakeBee<OpenPhysical>({0, 0}, true);
  engine->Win();
  Frames(1);
  // The second bee is made inside this list, after the win and its frame, so it is set up with the
  // game already over, while the first is stopped while in play. The same end state is required of
  // both.
  for (OpenPhysical* bee : {&early, &MakeBee<OpenPhysical>({-2, 0}, true)}) {
    auto* agent = bee->gameObject().GetComponent<platform::PathAgent>();
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(agent->canMove);
    EXPECT_FALSE(agent->enableRotation);
    EXPECT_FALSE(bee->gameObject().GetComponent<platform::DestinationSetter>()->enabled());
    EXPECT_FALSE(bee->gameObject().GetComponent<Characters::Bee::VirtualBee>()->enabled());
    EXPECT_FALSE(bee->rotate);
    EXPECT_TRUE(bee->rigidbody2D->isKinematic());
  }
}

// The straight way from the bee at (4, 5) to the capybara at (0, 0) crosses x = 2 at y = 2.5, in
// the middle of the leg that spans y 1 to 3.1. Flying straight would therefore cause a bounce, and
// only a path around the line reaches the capybara without one.
TEST_F(FlyingBeeTest, APathFollowingBeeFliesAroundAnLShapedLineToItsCapybara) {
  Characters::Capybara& capybara = Place({0, 0});
  // The line: a bar over the capybara from x -3 to 2 at y 3, and a leg down from its right end.
  const auto box = [&](Vector2 lo, Vector2 hi) {
    platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine");
    go.transform().SetPosition((lo + hi) * 0.5f);
    go.AddComponent<platform::BoxCollider>().size = hi - lo;
  };
  box({-3, 2.9f}, {2.1f, 3.1f});
  box({1.9f, 1}, {2.1f, 3.1f});
  platform::GameObject& grid = rt.activeScene().CreateObject("Grid");
  auto& finder = grid.AddComponent<platform::PathFinder>();
  platform::GridGraph graph;
  // 60 nodes of 0.25 give a side of 15 units, wide enough for the line, the bee and the capybara.
  graph.width = 60;
  graph.depth = 60;
  graph.nodeSize = 0.25f;
  graph.collisionRadius = 0.25f;
  // Must match the name that the box helper gives its objects, or the grid would not treat the
  // line as an obstacle.
  graph.obstacleNames = {"DrawingLine"};
  finder.graphs = {graph};
  // The line and the grid are in place and a frame has run before the bee exists, so its first
  // path can already take the line into account.
  Frames(1);
  OpenPhysical& bee = MakeBee<OpenPhysical>({4, 5}, true);  // above and right of the corner
  auto* agent = bee.gameObject().GetComponent<platform::PathAgent>();
  agent->maxSpeed = 2;
  agent->forwardAngle = 180;
  bee.gravity = {0, 0};  // the test's body has no weight to hold up
  bee.delay = 0;
  bee.minAdditionalDelay = 0;
  bee.maxAdditionalDelay = 0;
  bee.SetCurrentAction(BeeAction::Search);
  bee.OnCollisionEnter(Contact(Other("Plank", 8), {4, 4}, {0, 1}));  // into the attack now
  ASSERT_EQ(bee.currentAction(), BeeAction::Attack);
  bool bounced = false;
  // Ends as soon as the capybara is injured; the 600 frames only bound the test when the bee never
  // arrives.
  for (int i = 0; i < 600 && !capybara.capybaraStatus.injured; ++i) {
    Frames(1);
    // Looking once per frame is enough to notice a bounce, because the bee then keeps fleeing for
    // the delayToCome of 1 s before it attacks again.
    bounced |= bee.currentAction() == BeeAction::Flee;
  }
  EXPECT_TRUE(capybara.capybaraStatus.injured) << "it reached the capybara";
  EXPECT_FALSE(bounced) << "it went around the line instead of into it";
}

}  // namespace
}  // namespace leveltest
