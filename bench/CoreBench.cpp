// The engine's own per-frame overhead, which the physics and drawing costs are held against.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace {

struct Idle : platform::Component {
  void OnFrame() override {}
};

void BM_FrameWithIdleObjects(benchmark::State& state) {
  platform::Runtime rt;
  for (int i = 0; i < state.range(0); ++i) {
    rt.activeScene().CreateObject("idle").AddComponent<Idle>();
  }
  // One frame ahead of the timed loop keeps first-frame work out of the measurement.
  rt.Frame(1.0 / 60);
  for (auto _ : state) rt.Frame(1.0 / 60);
  // Items are frames times objects: 10 frames of 1000 objects count as 10,000, so the rate reads
  // per object.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000);

// A wait of 3600 s spans 216,000 frames of 1/60 s, so the routines stay pending, and the endless
// loop keeps them from finishing.
platform::Routine Waiting() {
  for (;;) co_await platform::WaitSeconds{3600.f};
}

void BM_FrameWithPendingRoutines(benchmark::State& state) {
  platform::Runtime rt;
  auto& owner = rt.activeScene().CreateObject("owner").AddComponent<Idle>();
  for (int i = 0; i < state.range(0); ++i) owner.StartCoroutine(Waiting());
  rt.Frame(1.0 / 60);
  for (auto _ : state) rt.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithPendingRoutines)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
