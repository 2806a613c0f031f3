/*
 * Checks that an agent plans a path over a scanned grid and follows it, frame by frame, in a
 * running scene. A test makes a finder that scans at scene start, builds an agent with the local
 * fixture, sets a destination and runs frames; the finder's graph shapes the path, and the agent
 * moves its object along it. Results are read after Run, since planning happens within a frame.
 * Where the plan or the destination itself is under test, canMove is off so that the agent's start
 * stays fixed.
 */
#include "platform/pathfind/PathAgent.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pathfind/DestinationSetter.h"
#include "platform/pathfind/PathSeeker.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/pathfind/PathfindFixture.h"

namespace pathfindtest {
namespace {

using platform::PathAgent;
using platform::Vector2;
using platform::Vector3;

class PathAgentTest : public PathfindTest {
 protected:
  // An L-shaped line: a bar from x 1 to 7 at y 5 and a leg down from it at x 7 to y 2.
  void LShapedLine() {
    Wall("DrawingLine", {1, 4.9f}, {7.1f, 5.1f}, 0);
    Wall("DrawingLine leg", {6.9f, 2}, {7.1f, 5.1f}, 0);
  }
  // Grows both boxes by the margin on every side: with 0.1 the bar counts from x 0.9 to 7.2 and y
  // 4.8 to 5.2, so passing that close already counts as crossing.
  bool InLine(Vector2 p, float margin) {
    const auto inBox = [&](Vector2 lo, Vector2 hi) {
      return p.x > lo.x - margin && p.x < hi.x + margin && p.y > lo.y - margin &&
             p.y < hi.y + margin;
    };
    return inBox({1, 4.9f}, {7.1f, 5.1f}) || inBox({6.9f, 2}, {7.1f, 5.1f});
  }

  PathAgent& Agent(Vector2 at, bool body) {
    platform::GameObject& go = rt.activeScene().CreateObject("agent");
    // Layer 2 is outside the graph's obstacle layers and the name lacks "Line", so the agent's own
    // collider does not block the nodes it stands on.
    go.SetLayer(2);
    go.transform().SetPosition(at);
    if (body) {
      go.AddComponent<platform::CircleCollider>().radius = 0.2f;
      platform::Rigidbody& rb = go.AddComponent<platform::Rigidbody>();
      // Gravity would pull the body down on top of the movement being tested.
      rb.gravityScale = 0;
      rb.SetFreezeRotation(true);
    }
    go.AddComponent<platform::PathSeeker>();
    PathAgent& agent = go.AddComponent<PathAgent>();
    agent.maxSpeed = 3;
    agent.maxAcceleration = 20;
    agent.pickNextWaypointDistance = 0.4f;
    return agent;
  }

  Vector2 Position(const PathAgent& agent) {
    const Vector3 p = agent.transform().position();
    return {p.x, p.y};
  }
};

TEST_F(PathAgentTest, GoesAroundAnLShapedLineToItsDestination) {
  LShapedLine();
  Finder(true);
  for (const bool body : {false, true}) {
    PathAgent& agent = Agent({4, 3}, body);  // inside the L's corner
    agent.SetDestination({4, 8});            // above the bar
    bool crossed = false;
    float leftmost = 10;
    // 600 frames are 10 s, enough for 30 units at full speed; the loop ends early once the agent
    // is within 0.25 of the goal.
    for (int i = 0; i < 600 && Vector2::Distance(Position(agent), {4, 8}) > 0.25f; ++i) {
      Run(1);
      crossed = crossed || InLine(Position(agent), 0.1f);
      leftmost = std::min(leftmost, Position(agent).x);
    }
    EXPECT_FALSE(crossed) << (body ? "body" : "transform");
    EXPECT_LE(Vector2::Distance(Position(agent), {4, 8}), 0.25f) << (body ? "body" : "transform");
    ASSERT_TRUE(agent.path().found);
    EXPECT_TRUE(agent.path().complete);
    // The way out is to the left, around the bar's free end.
    EXPECT_LT(leftmost, 1) << (body ? "body" : "transform");
    // The extra frame lets the destruction take effect before the next round creates its agent at
    // the same place.
    rt.Destroy(agent.gameObject());
    Run(1);
  }
}

TEST_F(PathAgentTest, TheSwitchesDecideWhatTheAgentChanges) {
  Finder(true);
  struct Case {
    bool canMove;
    bool enableRotation;
    bool isStopped;
    bool moves;
    bool turns;
  };
  // The third row shows that canMove off holds back turning too, even with rotation enabled; the
  // fourth shows the same for isStopped.
  const std::vector<Case> cases = {
      {true, true, false, true, true},
      {true, false, false, true, false},
      {false, true, false, false, false},
      {true, true, true, false, false},
  };
  for (const Case& c : cases) {
    PathAgent& agent = Agent({2, 2}, false);
    agent.canMove = c.canMove;
    agent.enableRotation = c.enableRotation;
    agent.isStopped = c.isStopped;
    agent.SetDestination({2, 8});  // straight up: a heading of 90 degrees
    // Half a second at 3 units per second covers at most 1.5 of the 6 units, so the agent is still
    // under way when it is checked.
    Run(30);
    const bool moved = Vector2::Distance(Position(agent), {2, 2}) > 0.1f;
    EXPECT_EQ(moved, c.moves) << c.canMove << c.enableRotation << c.isStopped;
    // 45 lies halfway between the unturned 0 and the heading of 90, which tells the two outcomes
    // apart without needing the exact angle.
    EXPECT_EQ(agent.transform().rotation() > 45, c.turns)
        << c.canMove << c.enableRotation << c.isStopped;
    EXPECT_TRUE(agent.path().found);  // it plans whatever it may move
    rt.Destroy(agent.gameObject());
    Run(1);
  }
}

TEST_F(PathAgentTest, TheManualStepYieldsTheNextPoseWithoutMovingTheObject) {
  Finder(true);
  PathAgent& agent = Agent({2.25f, 2.25f}, false);  // on a node's centre
  // Keeps the frame below from applying a step, while the path is still planned; the step is then
  // taken by hand.
  agent.canMove = false;
  agent.forwardAngle = 180;  // the object's negative x axis leads
  // With 0 the agent has its full speed from the first step; a ramp would make the distance below
  // shorter than 0.3.
  agent.maxAcceleration = 0;
  agent.SetDestination({8.25f, 2.25f});
  Run(1);
  Vector3 next;
  platform::Quaternion rotation;
  agent.MovementUpdate(0.1f, next, rotation);
  EXPECT_EQ(Position(agent), Vector2(2.25f, 2.25f));
  EXPECT_NEAR(next.x, 2.55f, 1e-4f);  // 3 units per second for 0.1 s, to the right
  EXPECT_NEAR(next.y, 2.25f, 1e-4f);
  // Heading right with the negative x axis in front needs a turn of 180, which is equally far both
  // ways, so only the size of the first 36 degrees is checked.
  EXPECT_NEAR(std::abs(rotation.ZDegrees()), 36, 1e-3f);  // 360 degrees per second, toward 180
  // Only this call writes the computed pose to the object.
  agent.FinalizeMovement(next, rotation);
  EXPECT_NEAR(Position(agent).x, 2.55f, 1e-4f);
}

TEST_F(PathAgentTest, AScanMakesThePathStaleAndTheAgentPlansAgain) {
  platform::PathFinder& finder = Finder(true);
  PathAgent& agent = Agent({2, 2}, false);
  agent.canMove = false;
  agent.repathRate = 0;
  agent.SetDestination({8, 2});
  Run(1);
  ASSERT_TRUE(agent.path().found);
  // Six units in steps of 0.5 are twelve steps, so thirteen nodes with both ends counted.
  EXPECT_EQ(agent.path().points.size(), 13u);  // straight along the row
  Wall("wall", {4.6f, 0}, {5.4f, 4});
  Run(3);
  EXPECT_EQ(agent.path().points.size(), 13u);  // no scan yet: the old path stands
  finder.Scan();
  Run(1);
  // A path carries the version of the graph it was planned on, which shows here that the new plan
  // used the latest scan.
  EXPECT_EQ(agent.path().graphVersion, finder.gridGraph()->version());
  EXPECT_GT(agent.path().points.size(), 13u);
}

TEST_F(PathAgentTest, TheDestinationSetterMakesTheAgentFollowItsTarget) {
  Finder(true);
  PathAgent& agent = Agent({2, 2}, false);
  agent.canMove = false;
  platform::GameObject& target = rt.activeScene().CreateObject("target");
  target.transform().SetPosition(Vector2{6, 6});
  auto& setter = agent.gameObject().AddComponent<platform::DestinationSetter>();
  Run(1);
  EXPECT_FALSE(agent.hasDestination());  // no target yet
  setter.target = &target.transform();
  Run(1);
  EXPECT_EQ(agent.destination(), Vector2(6, 6));
  target.transform().SetPosition(Vector2{7, 3});
  Run(1);
  EXPECT_EQ(agent.destination(), Vector2(7, 3));
  // A disabled setter stops copying, so the move to (1, 1) must not reach the agent.
  setter.SetEnabled(false);
  target.transform().SetPosition(Vector2{1, 1});
  Run(1);
  EXPECT_EQ(agent.destination(), Vector2(7, 3));
  rt.Destroy(target);
  Run(1);
  // The setter wakes with a target that no longer exists; the agent must keep its last
  // destination, (7, 3).
  setter.SetEnabled(true);
  Run(2);
  EXPECT_EQ(agent.destination(), Vector2(7, 3));
}

}  // namespace
}  // namespace pathfindtest
