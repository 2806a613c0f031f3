/*
 * Scans grid graphs, at once or on a worker, and decides which results are put in place. Each
 * request draws a sequence number; finished jobs wait in a queue that the applier empties before a
 * frame, and Apply compares numbers so that older results cannot overwrite newer ones. OnCreate
 * must run before asynchronous results can arrive, as it registers the applier with the runtime.
 */
#include "platform/pathfind/PathFinder.h"

#include <chrono>
#include <utility>

#include "platform/pathfind/ObstacleCapture.h"

namespace platform {

Ref<PathFinder> PathFinder::active;

PathFinder::PathFinder() = default;

PathFinder::~PathFinder() {
  LeaveRuntime();
  // The futures wait for their workers here; what they hold is dropped.
  for (Job& job : jobs_) job.progress->done_ = true;
}

void PathFinder::Scan(GridGraph& graph) {
  Apply(graph, GridNodes::Rasterize(graph, ObstacleCapture::Capture(graph)), nextSequence_++);
}

void PathFinder::Scan() {
  const uint64_t sequence = nextSequence_++;
  for (GridGraph& graph : graphs) {
    Apply(graph, GridNodes::Rasterize(graph, ObstacleCapture::Capture(graph)), sequence);
  }
}

std::shared_ptr<const AsyncScan> PathFinder::ScanAsync() {
  std::vector<std::pair<GridGraphSettings, std::vector<ColliderShape>>> work;
  work.reserve(graphs.size());
  for (const GridGraph& graph : graphs) {
    // The worker gets copies of the settings and shapes, so it never touches the graphs
    // themselves.
    work.emplace_back(static_cast<const GridGraphSettings&>(graph),
                      ObstacleCapture::Capture(graph));
  }
  Job job;
  job.sequence = nextSequence_++;
  job.progress = std::make_shared<AsyncScan>();
  job.result = std::async(std::launch::async, [work = std::move(work)] {
    std::vector<GridNodes> out;
    out.reserve(work.size());
    for (const auto& [settings, shapes] : work)
      out.push_back(GridNodes::Rasterize(settings, shapes));
    return out;
  });
  jobs_.push_back(std::move(job));
  return jobs_.back().progress;
}

void PathFinder::ApplyFinished() {
  while (!jobs_.empty()) {
    Job& job = jobs_.front();
    // An unfinished job at the front holds back the later ones, which keeps the order of requests.
    if (job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::vector<GridNodes> nodes = job.result.get();
    // Graphs added after the request keep what they have.
    for (std::size_t i = 0; i < nodes.size() && i < graphs.size(); ++i) {
      Apply(graphs[i], std::move(nodes[i]), job.sequence);
    }
    job.progress->done_ = true;
    jobs_.pop_front();
  }
}

void PathFinder::Apply(GridGraph& graph, GridNodes nodes, uint64_t sequence) {
  const std::size_t index = static_cast<std::size_t>(&graph - graphs.data());
  if (index >= graphs.size()) return;  // not one of ours
  if (appliedSequence_.size() < graphs.size()) appliedSequence_.resize(graphs.size(), 0);
  // If ScanAsync draws 5 and a Scan then draws 6 and applies at once, the nodes of 5 are dropped
  // when they arrive.
  if (sequence < appliedSequence_[index]) return;
  appliedSequence_[index] = sequence;
  graph.Apply(std::move(nodes));
}

void PathFinder::OnCreate() {
  active = this;
  runtime_ = &Runtime::Current();
  runtime_->AddSystem(applier_);
}

void PathFinder::OnSceneStart() {
  if (scanOnStart) Scan();
}

void PathFinder::OnDestroy() {
  LeaveRuntime();
}

// Called from both OnDestroy and the destructor; clearing runtime_ turns the second call into
// nothing.
void PathFinder::LeaveRuntime() {
  if (runtime_) runtime_->RemoveSystem(applier_);
  runtime_ = nullptr;
}

void PathFinder::Reflect(TypeBuilder<PathFinder>& t) {
  t.Field("graphs", &PathFinder::graphs);
  t.Field("scanOnStart", &PathFinder::scanOnStart);
}

}  // namespace platform
