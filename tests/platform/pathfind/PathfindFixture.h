/*
 * Gives the path finding tests a small world with known numbers. The constructor names the layers
 * and adds physics to the runtime; Finder and Wall then fill the active scene, and Run advances
 * it. Walls reach the graph only through a scan, so a wall added after one needs another before
 * WalkableAt can see it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace pathfindtest {

// A runtime with physics and a path finder over a 10 x 10 area of nodes of side 0.5 (centres at
// 0.25 ... 9.75), whose nodes are blocked by colliders on the layer "Wall" and by objects named
// "*Line*".
class PathfindTest : public ::testing::Test {
 protected:
  PathfindTest() {
    // The position in this list is the layer number: 1 is "Wall", the default in Wall(), and 2 is
    // "Bee".
    platform::Layers::SetNames({"Default", "Wall", "Bee"});
    rt.AddSystem(world);
  }
  // The names are static state shared by all tests in the process, so they are put back.
  ~PathfindTest() override { platform::Layers::SetNames({"Default"}); }

  platform::PathFinder& Finder(bool scanOnStart = false) {
    platform::GameObject& go = rt.activeScene().CreateObject("PathFinder");
    platform::GridGraph graph;
    graph.center = {5, 5};
    // 20 nodes of 0.5 span 10 units, which around a centre of 5 gives 0 to 10.
    graph.width = 20;
    graph.depth = 20;
    graph.nodeSize = 0.5f;
    graph.collisionRadius = 0.25f;
    graph.obstacleLayers = {"Wall"};
    graph.obstacleNames = {"Line"};
    auto& finder = go.AddComponent<platform::PathFinder>();
    finder.graphs = {graph};
    finder.scanOnStart = scanOnStart;
    return finder;
  }

  // Takes opposite corners, with lo below hi on both axes: {1, 1} and {2, 2} give a box of size 1
  // centred on (1.5, 1.5).
  platform::GameObject& Wall(const std::string& name, platform::Vector2 lo, platform::Vector2 hi,
                             int layer = 1) {
    platform::GameObject& go = rt.activeScene().CreateObject(name);
    go.SetLayer(layer);
    go.transform().SetPosition((lo + hi) * 0.5f);
    go.AddComponent<platform::BoxCollider>().size = hi - lo;
    return go;
  }

  bool WalkableAt(platform::PathFinder& finder, platform::Vector2 p) {
    const platform::GridNodes& nodes = finder.gridGraph()->nodes();
    return nodes.Walkable(nodes.NodeAt(p));
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) rt.Frame(1.0 / 60);
  }

  platform::Runtime rt;
  platform::PhysicsWorld world;
};

}  // namespace pathfindtest
