#pragma once

#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace PathFind {

// Keeps the path grid in step with the player's line: once the line is finished it scans the
// grid of the active path finder at once, 2 s later and then every 4 s of real time, each time
// only while the level has not ended and the level controller's shouldScan is set. It sits on
// the object of the level's LineDrawer. The chain of delayed calls is bound to this component,
// so it ends with its scene.
class AStarPathfinderScanner : public platform::Component {
 public:
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<AStarPathfinderScanner>& t);

 private:
  void OnEndedDrawing();
  // One guarded scan of the grid graph alone, at once.
  void Scan();
  // A scan, and the next one in 4 s.
  void ReScan();
  void ScheduleReScan(float seconds);
  // An asynchronous scan of every graph, awaited.
  platform::Routine ScanArea();
};

}  // namespace PathFind
