/*
 * Checks which colliders block grid nodes and how synchronous and background scans replace the
 * graph. Scan rebuilds at once, while ScanAsync captures the obstacles when called, works on
 * another thread and has its result put in place during a later frame. The graph's version ties
 * these together: it rises by one for each applied scan and stays put for a dropped one. A test
 * that waits for a background scan must therefore keep running frames.
 */
#include "platform/pathfind/PathFinder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "platform/physics/CircleCollider.h"
#include "tests/platform/pathfind/PathfindFixture.h"

namespace pathfindtest {
namespace {

using platform::Vector2;

// Runs frames until the scan is in place (the worker needs a moment of real time).
void RunUntilDone(platform::Runtime& rt, const platform::AsyncScan& scan) {
  // Sleeping gives the worker real time and the frame gives the runtime its chance to apply the
  // result; the limit of 2000 rounds turns a scan that never ends into a failure.
  for (int i = 0; i < 2000 && !scan.done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rt.Frame(1.0 / 60);
  }
  // A fatal failure leaves this helper only; the calling test goes on to its own checks.
  ASSERT_TRUE(scan.done());
}

TEST_F(PathfindTest, OnlyLiveSolidCollidersNamedAsObstaclesBlockNodes) {
  platform::PathFinder& finder = Finder();
  Wall("wall", {1, 1}, {2, 2});
  Wall("other layer", {1, 4}, {2, 5}, 2);
  // Layer 0 is no obstacle layer, so this one blocks by its name alone, which contains "Line".
  Wall("DrawingLine(Clone)", {1, 7}, {2, 8}, 0);
  Wall("trigger", {4, 1}, {5, 2}).GetComponent<platform::BoxCollider>()->SetTrigger(true);
  Wall("disabled", {4, 4}, {5, 5}).GetComponent<platform::BoxCollider>()->SetEnabled(false);
  Wall("inactive", {4, 7}, {5, 8}).SetActive(false);
  platform::GameObject& round = rt.activeScene().CreateObject("round");
  round.SetLayer(1);
  round.transform().SetPosition(Vector2{7, 1});
  round.AddComponent<platform::CircleCollider>().radius = 0.5f;
  Run(1);
  finder.Scan();
  // A coordinate such as 1.5 lies on a border between nodes, but the centres on both sides, 1.25
  // and 1.75, are inside a shape from 1 to 2, so rounding cannot change the answer.
  const std::vector<std::pair<Vector2, bool>> probes = {
      {{1.5f, 1.5f}, false},
      {{1.5f, 4.5f}, true},
      {{1.5f, 7.5f}, false},
      {{4.5f, 1.5f}, true},
      {{4.5f, 4.5f}, true},
      {{4.5f, 7.5f}, true},
      {{7.25f, 1.25f}, false},
      // 0.25 beyond the wall's face is still within the collision radius; 0.75 is not.
      {{2.25f, 1.5f}, false},
      {{2.75f, 1.5f}, true}};
  for (const auto& [p, walkable] : probes) {
    EXPECT_EQ(WalkableAt(finder, p), walkable) << p.x << ", " << p.y;
  }
}

TEST_F(PathfindTest, AnAsyncScanReadsTheObstaclesWhenAskedAndIsAppliedBetweenFrames) {
  platform::PathFinder& finder = Finder();
  platform::GameObject& wall = Wall("wall", {1, 1}, {2, 2});
  Run(1);
  finder.Scan();
  const uint64_t before = finder.gridGraph()->version();
  auto scan = finder.ScanAsync();
  wall.transform().SetPosition(Vector2{6.5f, 6.5f});  // after the request: not seen by it
  // No frame has run since the request, so this holds even if the worker has already finished.
  EXPECT_EQ(finder.gridGraph()->version(), before);
  EXPECT_FALSE(scan->done());
  RunUntilDone(rt, *scan);
  EXPECT_EQ(finder.gridGraph()->version(), before + 1);
  EXPECT_FALSE(WalkableAt(finder, {1.5f, 1.5f}));
  EXPECT_TRUE(WalkableAt(finder, {6.5f, 6.5f}));
  EXPECT_EQ(finder.pendingScans(), 0u);
}

TEST_F(PathfindTest, AnAsyncScanOvertakenByANewerScanIsDropped) {
  platform::PathFinder& finder = Finder();
  platform::GameObject& wall = Wall("wall", {1, 1}, {2, 2});
  Run(1);
  auto scan = finder.ScanAsync();
  wall.transform().SetPosition(Vector2{6.5f, 6.5f});
  finder.Scan();
  const uint64_t afterSync = finder.gridGraph()->version();
  // A dropped scan must still report done, or whoever waits for it would wait forever.
  RunUntilDone(rt, *scan);
  EXPECT_EQ(finder.gridGraph()->version(), afterSync);
  EXPECT_TRUE(WalkableAt(finder, {1.5f, 1.5f}));
  EXPECT_FALSE(WalkableAt(finder, {6.5f, 6.5f}));
}

TEST_F(PathfindTest, TheSceneStartScansAndAFinderThatDiesMidScanLetsGo) {
  Wall("wall", {1, 1}, {2, 2});
  platform::PathFinder& finder = Finder(true);
  Run(1);
  EXPECT_EQ(finder.gridGraph()->version(), 1u);
  EXPECT_FALSE(WalkableAt(finder, {1.5f, 1.5f}));
  EXPECT_EQ(platform::PathFinder::active.Get(), &finder);
  auto scan = finder.ScanAsync();
  // The handle outlives the finder here, and must be completed although no graph is left to
  // receive the result.
  rt.Destroy(finder.gameObject());
  Run(2);
  EXPECT_TRUE(scan->done());
  EXPECT_EQ(platform::PathFinder::active.Get(), nullptr);
}

}  // namespace
}  // namespace pathfindtest
