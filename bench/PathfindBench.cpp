// Cost of the path grid beside the physics step of the same world: a full scan of a level's play
// area with a drawn line and its scenery, one A* query across it (ours, and Boost.Graph's A* over
// the same nodes, which decided against the library), and one frame of 40 path-following agents
// with dynamic bodies, each planning anew.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/Band.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/pathfind/GridSearch.h"
#include "platform/pathfind/PathAgent.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/pathfind/PathSeeker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::Vector2;

constexpr int kAgents = 40;

// A U-shaped stroke of 200 points, 0.2 wide, over the capybara at the bottom of the view.
std::vector<Vector2> StrokeOutline() {
  std::vector<Vector2> centre;
  for (int i = 0; i < 200; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / 199.0f;
    centre.push_back({-3.0f * std::cos(a), -4.0f + 3.5f * std::sin(a)});
  }
  return Band(centre, 0.1f);
}

// A level scene: the view of a portrait camera of size 10 (11.25 x 20), walls round it, ground,
// two planks, a spike row, nests and the stroke; bees start at the top.
struct Level {
  Level() {
    platform::log::SetQuiet(true);
    platform::Layers::SetNames({"Default", "", "", "", "", "UI", "Bee", "Nest", "CantDrawOver"});
    rt.AddSystem(world);
    platform::Scene& scene = rt.activeScene();
    const auto box = [&](const char* name, int layer, Vector2 centre, Vector2 size) {
      platform::GameObject& go = scene.CreateObject(name);
      go.SetLayer(layer);
      go.transform().SetPosition(centre);
      go.AddComponent<platform::BoxCollider>().size = size;
    };
    box("LeftEdge", 0, {-6.1f, 0}, {1, 22});
    box("RightEdge", 0, {6.1f, 0}, {1, 22});
    box("TopEdge", 0, {0, 10.5f}, {13, 1});
    box("BottomEdge", 0, {0, -10.5f}, {13, 1});
    box("Ground", 8, {0, -7.5f}, {11.25f, 5});
    box("Plank", 8, {-3, 2}, {3, 0.3f});
    box("Plank", 8, {3.5f, 4}, {2.5f, 0.3f});
    box("Spikes", 8, {4, -4.7f}, {2, 0.6f});
    box("Nest", 7, {-4, 8}, {0.9f, 1.1f});
    box("Nest", 7, {4, 8}, {0.9f, 1.1f});
    platform::GameObject& line = scene.CreateObject("DrawingLine");
    line.AddComponent<platform::PolygonCollider>().SetPath(0, StrokeOutline());
    line.AddComponent<platform::Rigidbody>().SetBodyType(platform::BodyType::Static);

    platform::GameObject& grid = scene.CreateObject("Grid");
    finder = &grid.AddComponent<platform::PathFinder>();
    platform::GridGraph graph;
    graph.center = {0, 0};
    graph.width = 45;
    graph.depth = 80;
    graph.nodeSize = 0.25f;
    graph.collisionRadius = 0.25f;
    graph.obstacleLayers = {"CantDrawOver"};
    graph.obstacleNames = {"DrawingLine"};
    finder->graphs = {graph};
    finder->scanOnStart = false;

    for (int i = 0; i < kAgents; ++i) {
      platform::GameObject& go = scene.CreateObject("Bee");
      go.SetLayer(6);
      go.transform().SetPosition(Vector2{-5 + 0.25f * static_cast<float>(i), 6.5f});
      go.AddComponent<platform::CircleCollider>().radius = 0.25f;
      auto& rb = go.AddComponent<platform::Rigidbody>();
      rb.gravityScale = 0;
      rb.SetFreezeRotation(true);
      go.AddComponent<platform::PathSeeker>();
      auto& agent = go.AddComponent<platform::PathAgent>();
      agent.maxSpeed = 3;
      agent.canMove = false;  // the benchmark drives the steps itself
      agent.SetDestination({0, -4.5f});
      agents.push_back(&agent);
    }
    rt.Frame(0.02);
    finder->Scan();
  }

  platform::Runtime rt;
  platform::PhysicsWorld world;
  platform::PathFinder* finder = nullptr;
  std::vector<platform::PathAgent*> agents;
};

// Every agent searches a new path and takes its movement step of one frame.
void StepAgents(Level& level) {
  for (platform::PathAgent* agent : level.agents) {
    agent->SearchPath();
    platform::Vector3 next;
    platform::Quaternion rotation;
    agent->MovementUpdate(1.0f / 60, next, rotation);
    agent->FinalizeMovement(next, rotation);
  }
}

const Vector2 kQueryStart{-5, 9};
const Vector2 kQueryGoal{0, -4.5f};

void BM_PhysicsStep(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.world.PhysicsStep(0.02f);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_GridScan(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.finder->Scan(*level.finder->gridGraph());
  state.counters["walkable"] = [&] {
    const platform::GridNodes& n = level.finder->gridGraph()->nodes();
    int w = 0;
    for (int i = 0; i < n.count(); ++i) w += n.Walkable(i);
    return w;
  }();
}
BENCHMARK(BM_GridScan)->Unit(benchmark::kMicrosecond);

// A query toward a goal that has been asked for before since the scan: a walk down its tree.
void BM_GridQueryRepeated(benchmark::State& state) {
  Level level;
  platform::GridGraph& graph = *level.finder->gridGraph();
  std::size_t length = 0;
  for (auto _ : state) {
    platform::GridPath path = graph.FindPath(kQueryStart, kQueryGoal);
    length = path.points.size();
    benchmark::DoNotOptimize(path.points.data());
  }
  state.counters["waypoints"] = static_cast<double>(length);
}
BENCHMARK(BM_GridQueryRepeated)->Unit(benchmark::kMicrosecond);

// A first query toward a goal is one A* search between two nodes: ours ...
void BM_AStarOwn(benchmark::State& state) {
  Level level;
  const platform::GridNodes& nodes = level.finder->gridGraph()->nodes();
  const int start = nodes.NearestWalkable(kQueryStart);
  const int goal = nodes.NodeAt(kQueryGoal);
  platform::GridSearch search;
  std::vector<int> path;
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.FindPath(nodes, start, goal, path));
  }
  state.counters["nodes"] = static_cast<double>(path.size());
}
BENCHMARK(BM_AStarOwn)->Unit(benchmark::kMicrosecond);

// ... and Boost.Graph's over the same moves, as an explicit graph built once per scan.
using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, float>>;
using Vertex = BoostGraph::vertex_descriptor;

BoostGraph BuildBoostGraph(const platform::GridNodes& nodes) {
  const int w = nodes.width();
  const int d = nodes.depth();
  BoostGraph g(nodes.count());
  for (int i = 0; i < nodes.count(); ++i) {
    if (!nodes.Walkable(i)) continue;
    const int x = i % w;
    const int y = i / w;
    const bool right = x + 1 < w && nodes.Walkable(i + 1);
    const bool up = y + 1 < d && nodes.Walkable(i + w);
    const bool left = x > 0 && nodes.Walkable(i - 1);
    if (right) boost::add_edge(i, i + 1, 1.0f, g);
    if (up) boost::add_edge(i, i + w, 1.0f, g);
    if (right && up && nodes.Walkable(i + w + 1)) boost::add_edge(i, i + w + 1, 1.41421356f, g);
    if (left && up && nodes.Walkable(i + w - 1)) boost::add_edge(i, i + w - 1, 1.41421356f, g);
  }
  return g;
}

class Octile : public boost::astar_heuristic<BoostGraph, float> {
 public:
  Octile(int goal, int width) : goal_(goal), width_(width) {}
  float operator()(Vertex v) const {
    const int dx = std::abs(static_cast<int>(v) % width_ - goal_ % width_);
    const int dy = std::abs(static_cast<int>(v) / width_ - goal_ / width_);
    return static_cast<float>(std::max(dx, dy)) +
           0.41421356f * static_cast<float>(std::min(dx, dy));
  }

 private:
  int goal_;
  int width_;
};

struct FoundGoal {};
class StopAtGoal : public boost::default_astar_visitor {
 public:
  explicit StopAtGoal(Vertex goal) : goal_(goal) {}
  void examine_vertex(Vertex u, const BoostGraph&) const {
    if (u == goal_) throw FoundGoal{};
  }

 private:
  Vertex goal_;
};

void BM_AStarBoost(benchmark::State& state) {
  Level level;
  const platform::GridNodes& nodes = level.finder->gridGraph()->nodes();
  const int start = nodes.NearestWalkable(kQueryStart);
  const int goal = nodes.NodeAt(kQueryGoal);
  const BoostGraph g = BuildBoostGraph(nodes);
  std::vector<Vertex> predecessor(boost::num_vertices(g));
  std::vector<float> distance(boost::num_vertices(g));
  std::size_t length = 0;
  for (auto _ : state) {
    try {
      boost::astar_search(g, static_cast<Vertex>(start), Octile(goal, nodes.width()),
                          boost::predecessor_map(predecessor.data())
                              .distance_map(distance.data())
                              .visitor(StopAtGoal(static_cast<Vertex>(goal))));
    } catch (const FoundGoal&) {
    }
    length = 1;
    for (Vertex v = static_cast<Vertex>(goal); v != static_cast<Vertex>(start);
         v = predecessor[v]) {
      ++length;
    }
  }
  state.counters["nodes"] = static_cast<double>(length);
}
BENCHMARK(BM_AStarBoost)->Unit(benchmark::kMicrosecond);

void BM_BoostGraphBuild(benchmark::State& state) {
  Level level;
  const platform::GridNodes& nodes = level.finder->gridGraph()->nodes();
  for (auto _ : state) {
    BoostGraph g = BuildBoostGraph(nodes);
    benchmark::DoNotOptimize(&g);
  }
}
BENCHMARK(BM_BoostGraphBuild)->Unit(benchmark::kMicrosecond);

// One frame of 40 agents, each searching a new path toward the one capybara and taking its
// movement step; the tree toward it stands from an earlier frame.
void BM_AgentsStep(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    StepAgents(level);
  }
}
BENCHMARK(BM_AgentsStep)->Unit(benchmark::kMicrosecond);

// The frame the goal is about: a full scan, 40 agents planning and stepping, one physics step.
void BM_ScanAgentsAndPhysics(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    level.finder->Scan(*level.finder->gridGraph());
    StepAgents(level);
    level.world.PhysicsStep(0.02f);
  }
}
BENCHMARK(BM_ScanAgentsAndPhysics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
