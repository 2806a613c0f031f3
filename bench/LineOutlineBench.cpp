// The finished line's collider is built once per level, on the main thread, at the moment the
// finger lifts: the boundary search is quadratic in the edge count and the chaining quadratic in
// the outline length, so a long stroke is where a stall would show.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/Line/OutlineBuilder.h"
#include "game/UI/ShapeOptimizationHelper.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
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

}  // namespace

BENCHMARK_MAIN();
