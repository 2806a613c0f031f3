/*
 * Forwards path requests to the first graph of the active PathFinder; without one, the returned
 * path has found false.
 */
#include "platform/pathfind/PathSeeker.h"

#include "platform/pathfind/PathFinder.h"

namespace platform {

GridPath PathSeeker::StartPath(Vector2 start, Vector2 goal) {
  PathFinder* finder = PathFinder::active.Get();
  GridGraph* graph = finder ? finder->gridGraph() : nullptr;
  if (!graph) return {};
  return graph->FindPath(start, goal);
}

void PathSeeker::Reflect(TypeBuilder<PathSeeker>&) {}

}  // namespace platform
