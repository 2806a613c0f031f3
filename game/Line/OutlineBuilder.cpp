#include "game/Line/OutlineBuilder.h"

#include <cstddef>

namespace Line {

using platform::Vector2;
using platform::Vector3;

namespace {

// Edges grouped by the weld id of one of their ends, each group in edge order: a counting sort
// into one flat list, so that the edges at a position are found without comparing positions.
class EdgeGroups {
 public:
  EdgeGroups(const std::vector<Edge>& edges, const PositionWeld& weld, bool byStart) {
    const int ids = weld.idCount();
    first_.assign(ids + 1, 0);
    ids_.resize(edges.size());
    for (std::size_t n = 0; n < edges.size(); ++n) {
      ids_[n] = weld.IdOf(byStart ? edges[n].v1 : edges[n].v2);
      ++first_[ids_[n] + 1];
    }
    for (int i = 0; i < ids; ++i) first_[i + 1] += first_[i];
    entries_.resize(edges.size());
    std::vector<int> fill(first_.begin(), first_.end() - 1);
    for (std::size_t n = 0; n < edges.size(); ++n) entries_[fill[ids_[n]]++] = static_cast<int>(n);
  }
  // The edges whose end lies at vertex `v`'s id, in edge order.
  const int* begin(const PositionWeld& weld, int v) const {
    return entries_.data() + first_[weld.IdOf(v)];
  }
  const int* end(const PositionWeld& weld, int v) const {
    return entries_.data() + first_[weld.IdOf(v) + 1];
  }

 private:
  std::vector<int> first_;
  std::vector<int> entries_;
  std::vector<int> ids_;
};

// Chains boundary edges into paths. Each step takes the first edge not yet taken (in list order)
// that starts where the path ends or ends where the path's last edge starts.
class Chainer {
 public:
  Chainer(const std::vector<Edge>& edges, const PositionWeld& weld)
      : edges_(edges),
        weld_(weld),
        byStart_(edges, weld, true),
        byEnd_(edges, weld, false),
        taken_(edges.size(), 0) {}

  void Take(int n) { taken_[n] = 1; }
  bool taken(int n) const { return taken_[n]; }
  // Extends `path` (not empty, its edges taken) until no edge touches its last edge.
  void Extend(std::vector<Edge>& path) {
    for (std::size_t left = edges_.size(); left > 0; --left) {
      const Edge last = path.back();
      int next = static_cast<int>(edges_.size());
      for (const int* n = byStart_.begin(weld_, last.v2); n != byStart_.end(weld_, last.v2); ++n) {
        if (*n >= next) break;
        if (!taken_[*n] && weld_.Same(last.v2, edges_[*n].v1)) {
          next = *n;
          break;
        }
      }
      for (const int* n = byEnd_.begin(weld_, last.v1); n != byEnd_.end(weld_, last.v1); ++n) {
        if (*n >= next) break;
        if (!taken_[*n] && weld_.Same(last.v1, edges_[*n].v2)) {
          next = *n;
          break;
        }
      }
      if (next == static_cast<int>(edges_.size())) break;
      taken_[next] = 1;
      path.push_back(edges_[next]);
    }
  }

 private:
  const std::vector<Edge>& edges_;
  const PositionWeld& weld_;
  EdgeGroups byStart_;
  EdgeGroups byEnd_;
  std::vector<char> taken_;
};

}  // namespace

std::vector<Edge> OutlineBuilder::GetEdges(const std::vector<int>& aIndices) {
  std::vector<Edge> edges;
  edges.reserve(aIndices.size());
  for (std::size_t i = 0; i + 2 < aIndices.size(); i += 3) {
    const int a = aIndices[i], b = aIndices[i + 1], c = aIndices[i + 2];
    const int at = static_cast<int>(i);
    edges.emplace_back(a, b, at);
    edges.emplace_back(b, c, at);
    edges.emplace_back(c, a, at);
  }
  return edges;
}

std::vector<Edge> OutlineBuilder::FindBoundary(const std::vector<Edge>& aEdges,
                                               const std::vector<Vector3>& verts) {
  return FindBoundary(aEdges, PositionWeld(verts));
}

std::vector<Edge> OutlineBuilder::FindBoundary(const std::vector<Edge>& aEdges,
                                               const PositionWeld& weld) {
  // Walks the edges from the last down and pairs each with the nearest edge below it that runs
  // the other way between the same positions; both leave. The candidates are the edges that
  // start at the walked edge's end, so a long stroke's outline costs about as much as its edges.
  const int count = static_cast<int>(aEdges.size());
  const EdgeGroups byStart(aEdges, weld, true);
  std::vector<char> alive(aEdges.size(), 1);
  for (int i = count - 1; i > 0; --i) {
    if (!alive[i]) continue;
    const Edge& ei = aEdges[i];
    const int* first = byStart.begin(weld, ei.v2);
    for (const int* n = byStart.end(weld, ei.v2); n != first;) {
      --n;
      if (*n >= i || !alive[*n]) continue;
      const Edge& en = aEdges[*n];
      if (weld.Same(ei.v1, en.v2) && weld.Same(ei.v2, en.v1)) {
        alive[i] = 0;
        alive[*n] = 0;
        break;
      }
    }
  }
  std::vector<Edge> result;
  result.reserve(aEdges.size());
  for (int n = 0; n < count; ++n) {
    if (alive[n]) result.push_back(aEdges[n]);
  }
  return result;
}

std::vector<Edge> OutlineBuilder::SortEdges(std::vector<Edge>& bEdges,
                                            const std::vector<Vector3>& verts) {
  std::vector<Edge> path;
  if (bEdges.empty()) return path;
  path.push_back(bEdges.front());
  bEdges.erase(bEdges.begin());
  makePath(path, bEdges, verts);
  return path;
}

void OutlineBuilder::makePath(std::vector<Edge>& currentPath, std::vector<Edge>& borderEdges,
                              const std::vector<Vector3>& verts) {
  if (currentPath.empty()) return;
  const PositionWeld weld(verts);
  Chainer chainer(borderEdges, weld);
  chainer.Extend(currentPath);
  std::vector<Edge> rest;
  for (std::size_t n = 0; n < borderEdges.size(); ++n) {
    if (!chainer.taken(static_cast<int>(n))) rest.push_back(borderEdges[n]);
  }
  borderEdges = std::move(rest);
}

std::vector<std::vector<Vector2>> OutlineBuilder::Loops(std::vector<Edge> boundary,
                                                        const std::vector<Vector3>& verts) {
  return Loops(boundary, PositionWeld(verts));
}

std::vector<std::vector<Vector2>> OutlineBuilder::Loops(const std::vector<Edge>& boundary,
                                                        const PositionWeld& weld) {
  std::vector<std::vector<Vector2>> loops;
  Chainer chainer(boundary, weld);
  std::vector<Edge> path;
  for (std::size_t start = 0; start < boundary.size(); ++start) {
    if (chainer.taken(static_cast<int>(start))) continue;
    chainer.Take(static_cast<int>(start));
    path.assign(1, boundary[start]);
    chainer.Extend(path);
    std::vector<Vector2> points = ToPoints(path, weld.vertices());
    if (points.size() >= 3) loops.push_back(std::move(points));
  }
  return loops;
}

std::vector<Vector2> OutlineBuilder::ToPoints(const std::vector<Edge>& path,
                                              const std::vector<Vector3>& verts) {
  std::vector<Vector2> points;
  points.reserve(path.size());
  for (const Edge& e : path) points.push_back(verts[e.v1].xy());
  return points;
}

}  // namespace Line
