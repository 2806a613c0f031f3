/*
 * Rescans the path grid in a chain that starts when the line drawer reports its end. Each delayed
 * call scans and then books its successor. With the constants here the scans fall at 0, 2, 6 and
 * 10 seconds after the line is finished, and so on. Scan alone holds the conditions, so a scan
 * that is skipped does not break the chain.
 */
#include "game/PathFind/AStarPathfinderScanner.h"

#include "game/Engine/GameEngine.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Log.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/tween/Tweens.h"

namespace PathFind {

namespace {

constexpr float kFirstReScan = 2;
constexpr float kReScanPeriod = 4;

}  // namespace

void AStarPathfinderScanner::OnSceneStart() {
  Line::LineDrawer* drawer = gameObject().GetComponent<Line::LineDrawer>();
  if (!drawer) {
    platform::log::Error("{0} has no LineDrawer to wait for; the path grid is never re-scanned",
                         name());
    return;
  }
  drawer->OnEndedDrawing.Add(*this, [this] { OnEndedDrawing(); });
}

void AStarPathfinderScanner::OnEndedDrawing() {
  platform::log::Info("Scanning");
  Scan();
  ScheduleReScan(kFirstReScan);
}

void AStarPathfinderScanner::ReScan() {
  Scan();
  ScheduleReScan(kReScanPeriod);
}

void AStarPathfinderScanner::ScheduleReScan(float seconds) {
  // The component is set as the target because the callback captures this: the pending call must
  // not outlive it.
  platform::tween::DelayedCall(
      seconds, [this] { ReScan(); }, true)
      .SetTarget(*this);
}

void AStarPathfinderScanner::Scan() {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine.Get();
  if (!engine || engine->end || !engine->shouldScan) return;
  platform::PathFinder* finder = platform::PathFinder::active.Get();
  platform::GridGraph* graph = finder ? finder->gridGraph() : nullptr;
  if (graph) finder->Scan(*graph);
}

platform::Routine AStarPathfinderScanner::ScanArea() {
  platform::PathFinder* finder = platform::PathFinder::active.Get();
  if (!finder) co_return;
  const auto scan = finder->ScanAsync();
  while (!scan->done()) co_await platform::NextFrame{};
}

void AStarPathfinderScanner::Reflect(platform::TypeBuilder<AStarPathfinderScanner>&) {}

}  // namespace PathFind
