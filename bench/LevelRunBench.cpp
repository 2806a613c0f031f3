// A whole level played headless, as the level checks of CI play it: the game set up from its
// command line, Level 1 loaded, its recorded winning stroke drawn, the bees released, the
// countdown run out, the win panel opened, to the frame budget of the level's end-to-end test.
// Reported in simulated seconds per wall second (times real time), for the headless run that
// draws only what is asked of it and for its twin that draws every frame, as a window does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "platform/core/Log.h"

namespace {

const std::filesystem::path kLevelInputs =
    std::filesystem::path(INKSHIELD_ASSETS_DIR).parent_path() / "tests" / "e2e" / "levels" /
    "Level 1";

long LevelFrames() {
  long frames = 0;
  std::ifstream(kLevelInputs / "frames") >> frames;
  return frames;
}

void PlayLevel(benchmark::State& state, bool drawEveryFrame) {
  platform::log::SetQuiet(true);
  const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                         ("inkshield-level-run-bench-" + std::to_string(getpid()));
  app::Options options;
  options.headless = true;
  options.drawEveryFrame = drawEveryFrame;
  options.frames = LevelFrames();
  options.scene = "Scenes/Level 1";
  options.input = (kLevelInputs / "win.json").string();
  options.settingsDir = settings.string();
  options.seed = 1;
  if (*options.frames <= 0) {
    state.SkipWithError("the level's frame budget cannot be read");
    return;
  }
  double setUpSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(settings);
    const auto start = std::chrono::steady_clock::now();
    auto game = std::make_unique<app::Game>(options);
    setUpSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!game->ok()) {
      state.SkipWithError("the game does not start");
      break;
    }
    state.ResumeTiming();
    const int code = game->Run();
    state.PauseTiming();
    game.reset();
    if (code != 0) {
      state.SkipWithError("the run failed");
      break;
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(settings);
  const double simulated = static_cast<double>(*options.frames) / 60.0;
  // Simulated seconds per wall second of the frames (set-up and tear-down left out).
  state.counters["x_real_time"] =
      benchmark::Counter(simulated, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["frames"] = static_cast<double>(*options.frames);
  // Starting the game and loading the level, per run, in milliseconds.
  state.counters["set_up_ms"] =
      benchmark::Counter(setUpSeconds * 1000 / static_cast<double>(state.iterations()));
}

void BM_LevelHeadless(benchmark::State& state) {
  PlayLevel(state, false);
}
BENCHMARK(BM_LevelHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelHeadlessDrawingEveryFrame(benchmark::State& state) {
  PlayLevel(state, true);
}
BENCHMARK(BM_LevelHeadlessDrawingEveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
