#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/core/Runtime.h"
#include "platform/pathfind/AsyncScan.h"
#include "platform/pathfind/GridGraph.h"

namespace platform {

// The active path-finding instance of a scene: its grid graphs and their scans.
//
// A scan reads the obstacles on the main thread (see ObstacleCapture) and then blocks the nodes.
// `Scan` does both at once; `ScanAsync` blocks the nodes of every graph on a worker thread and
// puts them in place on the main thread before a later frame begins, all graphs together, so
// that no frame sees a half-built grid. Scans are applied in the order they were asked for; a
// scan never replaces nodes read after its own obstacles were.
class PathFinder : public Component {
 public:
  // The instance made last that still lives; null when there is none.
  static Ref<PathFinder> active;

  std::vector<GridGraph> graphs;
  // Scan every graph when the scene starts, so that paths exist before the first requested scan.
  bool scanOnStart = true;

  PathFinder();
  ~PathFinder() override;

  // The first graph, or null when there is none.
  GridGraph* gridGraph() { return graphs.empty() ? nullptr : &graphs.front(); }
  // Scans one graph (of this instance) now.
  void Scan(GridGraph& graph);
  // Scans every graph now.
  void Scan();
  // Starts a scan of every graph on a worker; see the class comment.
  std::shared_ptr<const AsyncScan> ScanAsync();
  // Asynchronous scans asked for and not yet applied.
  std::size_t pendingScans() const { return jobs_.size(); }

  void OnCreate() override;
  void OnSceneStart() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<PathFinder>& t);

 private:
  struct Job {
    uint64_t sequence = 0;
    std::future<std::vector<GridNodes>> result;
    std::shared_ptr<AsyncScan> progress;
  };
  // Applies, between frames, the asynchronous scans that have finished.
  class Applier final : public RuntimeSystem {
   public:
    explicit Applier(PathFinder& owner) : owner_(owner) {}
    void BeforeFrame() override { owner_.ApplyFinished(); }

   private:
    PathFinder& owner_;
  };

  void ApplyFinished();
  void Apply(GridGraph& graph, GridNodes nodes, uint64_t sequence);

  std::deque<Job> jobs_;
  // Per graph, the sequence number of the scan whose nodes it holds.
  std::vector<uint64_t> appliedSequence_;
  uint64_t nextSequence_ = 1;
  void LeaveRuntime();

  Applier applier_{*this};
  // The runtime whose frames apply the scans; set from creation to destruction.
  Runtime* runtime_ = nullptr;
};

}  // namespace platform
