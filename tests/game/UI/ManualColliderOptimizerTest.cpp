#include "game/UI/ManualColliderOptimizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/UI/PathThinner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/PolygonCollider.h"

namespace {

using platform::PolygonCollider;
using platform::Vector2;
using UI::ManualColliderOptimizer;
using Path = std::vector<Vector2>;

// A 4 x 2 box whose bottom edge bulges by 0.02 in its middle.
const Path kBumpy = {{0, 0}, {2, -0.02f}, {4, 0}, {4, 2}, {0, 2}};
const Path kBox = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
const Path kTriangle = {{10, 0}, {11, 0.001f}, {12, 0}, {11, 1}};

struct Fixture {
  platform::Runtime rt;
  platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine");
  PolygonCollider& collider = go.AddComponent<PolygonCollider>();
  ManualColliderOptimizer& optimizer = go.AddComponent<ManualColliderOptimizer>();
  Fixture() {
    collider.SetPathCount(2);
    collider.SetPath(0, kBumpy);
    collider.SetPath(1, kTriangle);
  }
  void OptimizeAt(double tolerance) {
    optimizer.tolerance = tolerance;
    optimizer.Optimize();
  }
};

TEST(ManualColliderOptimizer, ThinsEveryPathFromTheShapeSeenAtTheFirstCall) {
  Fixture f;
  f.OptimizeAt(0.05);
  EXPECT_EQ(f.collider.GetPath(0), kBox);
  EXPECT_EQ(f.collider.GetPath(1), (Path{{10, 0}, {12, 0}, {11, 1}}));

  // A smaller tolerance after a larger one brings back points the larger one dropped: each call
  // starts from the cache, not from the thinned paths.
  f.OptimizeAt(0.01);
  EXPECT_EQ(f.collider.GetPath(0), kBumpy);

  // Paths written after the first call are not seen: the cache is never refreshed.
  f.collider.SetPath(0, kTriangle);
  f.OptimizeAt(0);
  EXPECT_EQ(f.collider.GetPath(0), kBumpy);
  EXPECT_EQ(f.collider.GetPath(1), kTriangle);
}

TEST(ManualColliderOptimizer, ToleranceZeroOrBelowRestoresTheFirstShape) {
  for (double restore : {0.0, -1.0}) {
    Fixture f;
    f.OptimizeAt(0.5);
    f.OptimizeAt(restore);
    EXPECT_EQ(f.collider.GetPath(0), kBumpy) << restore;
    EXPECT_EQ(f.collider.GetPath(1), kTriangle) << restore;
  }
}

TEST(ManualColliderOptimizer, NeverLeavesAPathDegenerate) {
  Fixture f;
  // A flat diamond that the tolerance would reduce to two points.
  const Path diamond = {{0, 0}, {1, 0.05f}, {2, 0}, {1, -0.05f}};
  f.collider.SetPath(1, diamond);
  platform::log::Capture log;
  f.OptimizeAt(0.15);
  EXPECT_EQ(f.collider.GetPath(0), kBox);
  const Path thinned = f.collider.GetPath(1);
  EXPECT_TRUE(UI::PathThinner::Problem(thinned, diamond).empty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ManualColliderOptimizer, AddsAPolygonColliderToAnObjectWithout) {
  platform::Runtime rt;
  platform::GameObject& go = rt.activeScene().CreateObject("bare");
  go.AddComponent<ManualColliderOptimizer>();
  EXPECT_NE(go.GetComponent<PolygonCollider>(), nullptr);
}

}  // namespace
