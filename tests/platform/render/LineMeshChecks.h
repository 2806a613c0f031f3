/*
 * Validates the triangle meshes that the line tests bake and measures their area. IsOneStrip is
 * the main check; it calls OutlineLoop, which recovers the border purely from the direction of the
 * triangle edges. MeshArea and LoopArea reach the covered area by two independent routes,
 * triangles and border, so a test can compare them. Apart from IsOneStrip, the helpers look up
 * vertices or indices without range checks, so they belong after IsOneStrip has accepted the mesh.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"

namespace linetest {

// Half the cross product of two sides, so the sign carries the winding: (0,0), (1,0), (0,1) gives
// 0.5, and swapping two corners gives -0.5. Widening to double before subtracting keeps thin
// triangles from being lost to float rounding.
inline double TriangleArea(const platform::Mesh& m, std::size_t t) {
  const auto& a = m.vertices[static_cast<std::size_t>(m.triangles[t * 3])];
  const auto& b = m.vertices[static_cast<std::size_t>(m.triangles[t * 3 + 1])];
  const auto& c = m.vertices[static_cast<std::size_t>(m.triangles[t * 3 + 2])];
  return 0.5 *
         ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
}

inline double MeshArea(const platform::Mesh& m) {
  double sum = 0;
  for (std::size_t t = 0; t < m.triangles.size() / 3; ++t) sum += TriangleArea(m, t);
  return sum;
}

// The outline as vertex indices in order, when the boundary edges form exactly one loop.
inline std::vector<int> OutlineLoop(const platform::Mesh& m, std::string& why) {
  // Counts edges by direction. Neighbours with the same winding run their shared edge in opposite
  // directions: in 0,1,2 and 2,1,3 the edges 1-2 and 2-1 pair up, which leaves 0-1, 1-3, 3-2, 2-0
  // and the loop 0, 1, 3, 2.
  std::map<std::pair<int, int>, int> directed;
  for (std::size_t i = 0; i < m.triangles.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      ++directed[{m.triangles[i + k], m.triangles[i + (k + 1) % 3]}];
    }
  }
  std::map<int, int> next;
  std::size_t boundaryEdges = 0;
  for (const auto& [edge, count] : directed) {
    if (count > 1) {
      why = "an edge is used twice in the same direction";
      return {};
    }
    if (directed.count({edge.second, edge.first})) continue;
    ++boundaryEdges;
    // The insertion fails when a boundary edge already leaves this vertex, as where two triangles
    // touch only at a corner.
    if (!next.emplace(edge.first, edge.second).second) {
      why = "the outline passes a vertex twice";
      return {};
    }
  }
  if (next.empty()) {
    why = "no outline";
    return {};
  }
  std::vector<int> loop{next.begin()->first};
  // The test for a successor in the body must come before the step, because next.at throws on a
  // missing key. The size limit ends a walk that never returns to its start.
  for (int v = next.at(loop[0]); v != loop[0]; v = next.at(v)) {
    loop.push_back(v);
    if (!next.count(v) || loop.size() > boundaryEdges) {
      why = "the outline does not close";
      return {};
    }
  }
  // A hole leaves edges unvisited: a ring with four outer and four inner edges walks 4 of 8.
  if (loop.size() != boundaryEdges) {
    why = "the outline is more than one loop";
    return {};
  }
  return loop;
}

// Shoelace sum, positive for a counter-clockwise loop; the modulo adds the closing edge, and an
// empty loop gives 0.
inline double LoopArea(const platform::Mesh& m, const std::vector<int>& loop) {
  double sum = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const auto& a = m.vertices[static_cast<std::size_t>(loop[i])];
    const auto& b = m.vertices[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
    sum += double(a.x) * b.y - double(b.x) * a.y;
  }
  return 0.5 * sum;
}

// Everything a baked line promises: one connected strip that is a topological disk with one
// outline loop, every triangle counter-clockwise and of positive area, welded vertices, a colour
// per vertex and no unused vertex.
inline ::testing::AssertionResult IsOneStrip(const platform::Mesh& m) {
  if (m.triangles.empty() || m.triangles.size() % 3 != 0) {
    return ::testing::AssertionFailure() << "no whole triangles: " << m.triangles.size();
  }
  if (m.colors.size() != m.vertices.size()) {
    return ::testing::AssertionFailure() << "colours do not match vertices";
  }
  const int n = static_cast<int>(m.vertices.size());
  std::vector<int> used(m.vertices.size(), 0);
  for (int v : m.triangles) {
    if (v < 0 || v >= n) return ::testing::AssertionFailure() << "index out of range " << v;
    used[static_cast<std::size_t>(v)] = 1;
  }
  if (std::accumulate(used.begin(), used.end(), 0) != n) {
    return ::testing::AssertionFailure() << "a vertex is used by no triangle";
  }
  const std::size_t triangles = m.triangles.size() / 3;
  for (std::size_t t = 0; t < triangles; ++t) {
    const double area = TriangleArea(m, t);
    // Written as a negation so that a NaN area fails too.
    if (!(area > 0)) {
      return ::testing::AssertionFailure() << "triangle " << t << " has area " << area;
    }
  }
  // Welded: vertices of triangles that meet at a vertex are never two at one place. (A stroke
  // that comes back to where it has been may put far-apart parts of the strip on each other.)
  std::vector<std::vector<int>> around(m.vertices.size());
  for (std::size_t t = 0; t < triangles; ++t) {
    for (int k = 0; k < 3; ++k) {
      // Each ring also holds the vertex itself and repeats, hence the i != j test below.
      auto& ring =
          around[static_cast<std::size_t>(m.triangles[t * 3 + static_cast<std::size_t>(k)])];
      for (int j = 0; j < 3; ++j) ring.push_back(m.triangles[t * 3 + static_cast<std::size_t>(j)]);
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j : around[static_cast<std::size_t>(i)]) {
      const auto d = m.vertices[static_cast<std::size_t>(i)].xy() -
                     m.vertices[static_cast<std::size_t>(j)].xy();
      if (i != j && d.SqrMagnitude() < platform::kPointEqualityEpsilon) {
        return ::testing::AssertionFailure() << "vertices " << i << " and " << j << " coincide at "
                                             << m.vertices[static_cast<std::size_t>(i)].x << ", "
                                             << m.vertices[static_cast<std::size_t>(i)].y;
      }
    }
  }
  // Connected through shared edges.
  std::vector<std::size_t> group(triangles);
  std::iota(group.begin(), group.end(), 0);
  // Union-find lookup that shortens the path as it climbs, by pointing entries at their
  // grandparent.
  const auto root = [&](std::size_t t) {
    while (group[t] != t) t = group[t] = group[group[t]];
    return t;
  };
  std::map<std::pair<int, int>, std::size_t> edgeOwner;
  for (std::size_t t = 0; t < triangles; ++t) {
    for (int k = 0; k < 3; ++k) {
      const int a = m.triangles[t * 3 + static_cast<std::size_t>(k)];
      const int b = m.triangles[t * 3 + static_cast<std::size_t>((k + 1) % 3)];
      // Sorting the ends makes both directions one key. std::minmax returns references here, so a
      // and b must stay named variables that outlive key.
      const auto key = std::minmax(a, b);
      const auto [it, fresh] = edgeOwner.emplace(key, t);
      if (!fresh) group[root(t)] = root(it->second);
    }
  }
  for (std::size_t t = 1; t < triangles; ++t) {
    if (root(t) != root(0)) return ::testing::AssertionFailure() << "the strip falls apart";
  }
  std::string why;
  const std::vector<int> loop = OutlineLoop(m, why);
  if (loop.empty()) return ::testing::AssertionFailure() << why;
  // A disk: V - E + F = 1.
  const long euler =
      static_cast<long>(n) - static_cast<long>(edgeOwner.size()) + static_cast<long>(triangles);
  // edgeOwner holds one entry per undirected edge, so its size is E. Two triangles sharing an edge
  // give 4 - 5 + 2 = 1.
  if (euler != 1) return ::testing::AssertionFailure() << "not a disk: V - E + F = " << euler;
  return ::testing::AssertionSuccess();
}

}  // namespace linetest
