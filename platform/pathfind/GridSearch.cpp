/*
 * Searches the walkable nodes of a grid through one shared routine, Run, which leaves its result
 * in the parent and closed arrays. FindPath checks both nodes, runs toward the goal and walks the
 * parents back; Field runs from the root without a goal and copies the parents out. An array entry
 * counts only where its mark equals the current search number, so a new search need not clear the
 * arrays.
 */
#include "platform/pathfind/GridSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace platform {

namespace {

constexpr float kDiagonal = 1.41421356f;

// The cost between two nodes on open ground: min(dx, dy) diagonal steps, the rest straight. For dx
// 3 and dy 1 it is 3 + 0.414 = 3.414, one diagonal and two straight steps. Blocked nodes can only
// lengthen the walk.
float Octile(int a, int b, int width) {
  const int dx = std::abs(a % width - b % width);
  const int dy = std::abs(a / width - b / width);
  return static_cast<float>(std::max(dx, dy)) +
         (kDiagonal - 1) * static_cast<float>(std::min(dx, dy));
}

}  // namespace

bool GridSearch::FindPath(const GridNodes& nodes, int start, int goal, std::vector<int>& path) {
  path.clear();
  const int n = nodes.count();
  if (start < 0 || goal < 0 || start >= n || goal >= n) return false;
  if (!nodes.Walkable(start) || !nodes.Walkable(goal)) return false;
  if (nodes.Area(start) != nodes.Area(goal)) return false;  // no search can join them
  Run(nodes, start, goal);
  if (closed_[goal] != search_) return false;
  for (int i = goal; i != GridNodes::kNone; i = parent_[i]) path.push_back(i);
  std::reverse(path.begin(), path.end());
  return true;
}

void GridSearch::Field(const GridNodes& nodes, int root, std::vector<int>& toward) {
  toward.assign(nodes.count(), GridNodes::kNone);
  if (root < 0 || root >= nodes.count() || !nodes.Walkable(root)) return;
  Run(nodes, root, GridNodes::kNone);
  // Moves cost the same both ways, so a node's parent on the way out from root is its next node on
  // the way back.
  for (int i = 0; i < nodes.count(); ++i) {
    if (closed_[i] == search_) toward[i] = parent_[i];
  }
}

void GridSearch::Run(const GridNodes& nodes, int start, int goal) {
  const int n = nodes.count();
  if (static_cast<int>(stamp_.size()) != n) {
    cost_.assign(n, 0);
    parent_.assign(n, GridNodes::kNone);
    stamp_.assign(n, 0);
    closed_.assign(n, 0);
    search_ = 0;
  }
  if (++search_ == 0) {  // the stamps wrapped: forget them all
    std::fill(stamp_.begin(), stamp_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    search_ = 1;
  }
  const int w = nodes.width();
  const int d = nodes.depth();
  const auto estimate = [&](int i) { return goal == GridNodes::kNone ? 0.f : Octile(i, goal, w); };
  heap_.clear();
  cost_[start] = 0;
  parent_[start] = GridNodes::kNone;
  stamp_[start] = search_;
  const float h0 = estimate(start);
  heap_.push_back({h0, h0, start});
  const auto greater = std::greater<Open>();
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), greater);
    const Open top = heap_.back();
    heap_.pop_back();
    const int i = top.node;
    if (closed_[i] == search_) continue;  // a stale entry
    closed_[i] = search_;
    // With goal kNone this never matches, and the loop runs until the heap is empty.
    if (i == goal) return;
    const int x = i % w;
    const int y = i / w;
    // The tests on x keep i - 1 and i + 1 from slipping into the neighbouring row.
    const bool left = x > 0 && nodes.Walkable(i - 1);
    const bool right = x + 1 < w && nodes.Walkable(i + 1);
    const bool down = y > 0 && nodes.Walkable(i - w);
    const bool up = y + 1 < d && nodes.Walkable(i + w);
    const auto relax = [&](int j, float step) {
      if (closed_[j] == search_) return;
      const float g = cost_[i] + step;
      // A cheaper route pushes a second entry instead of changing the first; the dearer one pops
      // later, when the node is already closed.
      if (stamp_[j] == search_ && g >= cost_[j]) return;
      stamp_[j] = search_;
      cost_[j] = g;
      parent_[j] = i;
      const float h = estimate(j);
      heap_.push_back({g + h, h, j});
      std::push_heap(heap_.begin(), heap_.end(), greater);
    };
    if (left) relax(i - 1, 1);
    if (right) relax(i + 1, 1);
    if (down) relax(i - w, 1);
    if (up) relax(i + w, 1);
    if (left && down && nodes.Walkable(i - w - 1)) relax(i - w - 1, kDiagonal);
    if (right && down && nodes.Walkable(i - w + 1)) relax(i - w + 1, kDiagonal);
    if (left && up && nodes.Walkable(i + w - 1)) relax(i + w - 1, kDiagonal);
    if (right && up && nodes.Walkable(i + w + 1)) relax(i + w + 1, kDiagonal);
  }
}

}  // namespace platform
