// The finished line's collider is built once per level, on the main thread, at the moment the
// finger lifts, so a long or shaky stroke is where a stall would show.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "game/Line/LinePolygonCollider.h"
#include "game/Line/OutlineBuilder.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "game/UI/ShapeOptimizationHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

namespace {

// A wavy stroke of `n` points, baked as the line template draws it.
platform::Mesh BakedStroke(int n) {
  platform::Runtime rt;
  platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine");
  auto& renderer = go.AddComponent<platform::LineRenderer>();
  renderer.startWidth = renderer.endWidth = 0.2f;
  renderer.numCornerVertices = 3;
  renderer.numCapVertices = 3;
  std::vector<platform::Vector3> points;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * 0.1f;
    points.emplace_back(t, std::sin(t), 0.f);
  }
  renderer.SetPositions(points);
  platform::Mesh mesh;
  renderer.BakeMesh(mesh, true);
  mesh.Optimize();
  return mesh;
}

void BM_OutlineOfBakedStroke(benchmark::State& state) {
  const platform::Mesh mesh = BakedStroke(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto boundary = Line::OutlineBuilder::FindBoundary(
        Line::OutlineBuilder::GetEdges(mesh.triangles), mesh.vertices);
    benchmark::DoNotOptimize(Line::OutlineBuilder::Loops(boundary, mesh.vertices));
  }
  state.counters["triangles"] = mesh.triangleCount();
}
BENCHMARK(BM_OutlineOfBakedStroke)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

void BM_ThinOutline(benchmark::State& state) {
  const platform::Mesh mesh = BakedStroke(static_cast<int>(state.range(0)));
  const auto boundary = Line::OutlineBuilder::FindBoundary(
      Line::OutlineBuilder::GetEdges(mesh.triangles), mesh.vertices);
  const auto loops = Line::OutlineBuilder::Loops(boundary, mesh.vertices);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Collider2DOptimization::ShapeOptimizationHelper::DouglasPeuckerReduction(loops[0], 0.15));
  }
  state.counters["points"] = static_cast<double>(loops[0].size());
}
BENCHMARK(BM_ThinOutline)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// A 200-point stroke as a finger draws it across the screen: a smooth arc, or the same arc with
// the jitter of a shaky finger (up to 3 cm off at every point).
std::vector<platform::Vector3> Stroke200(bool jittery) {
  std::mt19937 random(22);
  std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
  std::vector<platform::Vector3> points;
  for (int i = 0; i < 200; ++i) {
    const float t = static_cast<float>(i) / 199.0f;
    platform::Vector3 p{-3.0f + 6.0f * t, 2.0f * std::sin(t * 3.1f), 0};
    if (jittery) p = p + platform::Vector3{jitter(random), jitter(random), 0};
    points.push_back(p);
  }
  return points;
}

// The finished line's whole collider, as the finger lifts: the bake of the drawn band, its
// outline, the thinning, the convex pieces and the body's fixtures, on a line made as the line
// template makes it.
void BM_LineCollider(benchmark::State& state) {
  platform::log::SetQuiet(true);
  platform::Runtime rt;
  platform::PhysicsWorld world;
  rt.AddSystem(world);
  const std::vector<platform::Vector3> points = Stroke200(state.range(0) != 0);
  std::size_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::GameObject& go = rt.activeScene().CreateObject("DrawingLine(Clone)");
    auto& renderer = go.AddComponent<platform::LineRenderer>();
    renderer.startWidth = renderer.endWidth = 0.2f;
    renderer.numCornerVertices = 3;
    renderer.numCapVertices = 3;
    renderer.SetPositions(points);
    go.AddComponent<platform::PolygonCollider>().SetPathCount(0);
    go.AddComponent<platform::Rigidbody>().SetBodyType(platform::BodyType::Kinematic);
    auto& optimizer = go.AddComponent<UI::ManualColliderOptimizer>();
    auto& outline = go.AddComponent<Line::LinePolygonCollider>();
    outline.optimizer = &optimizer;
    world.Sync();
    state.ResumeTiming();
    outline.MakeCollisions();
    world.Sync();
    state.PauseTiming();
    pieces = world.FixturesOf(*go.GetComponent<platform::PolygonCollider>())->size();
    // A step empties Box2D's buffer of moved proxies, which otherwise grows with every
    // iteration and makes each removal slower.
    world.box2d().Step(0, 1, 1);
    rt.Destroy(go);
    rt.Frame(0);
    state.ResumeTiming();
  }
  state.counters["pieces"] = static_cast<double>(pieces);
  rt.RemoveSystem(world);
}
BENCHMARK(BM_LineCollider)->ArgName("jittery")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
