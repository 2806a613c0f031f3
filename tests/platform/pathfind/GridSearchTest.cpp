/*
 * Checks GridSearch against hand-drawn maps and random grids. Parse turns rows of text into
 * rasterized nodes with a start and a goal, the search writes a list of node indices, and helpers
 * then test that list for legal steps and compare its length with an independent Dijkstra run.
 * Lengths are compared rather than node lists, because several different paths can be equally
 * short.
 */
#include "platform/pathfind/GridSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::ColliderShape;
using platform::GridGraphSettings;
using platform::GridNodes;
using platform::GridSearch;
using platform::Vector2;

// A grid drawn as text, top row first: '#' blocked, anything else walkable; 'S' and 'G' mark
// the start and the goal.
struct Map {
  GridNodes nodes;
  // Stays -1 when the drawing has no 'S', which is an index the search refuses.
  int start = -1;
  int goal = -1;
};

// Needs at least one row, and all rows as long as the first, since the width is taken from
// rows[0].
Map Parse(const std::vector<std::string>& rows) {
  GridGraphSettings s;
  s.width = static_cast<int>(rows[0].size());
  s.depth = static_cast<int>(rows.size());
  // Centring on half the size puts the lower left corner at the origin, so with nodes of side 1
  // the centre of (x, y) lies at (x + 0.5, y + 0.5).
  s.center = {s.width * 0.5f, s.depth * 0.5f};
  s.collisionRadius = 0;
  std::vector<ColliderShape> shapes;
  Map map;
  for (int r = 0; r < s.depth; ++r) {
    // Text runs downwards but y runs upwards, so the last row becomes y = 0. In a map of 8 rows
    // and 10 columns, an 'S' at row 6, column 3 gets y = 1 and index 13.
    const int y = s.depth - 1 - r;
    for (int x = 0; x < s.width; ++x) {
      const char c = rows[r][x];
      if (c == '#') {
        ColliderShape box;
        // A box of side 0.2 around the centre blocks just this node, because the collision radius
        // is 0.
        box.points = {
            {x + 0.4f, y + 0.4f}, {x + 0.6f, y + 0.4f}, {x + 0.6f, y + 0.6f}, {x + 0.4f, y + 0.6f}};
        shapes.push_back(box);
      }
      if (c == 'S') map.start = y * s.width + x;
      if (c == 'G') map.goal = y * s.width + x;
    }
  }
  map.nodes = GridNodes::Rasterize(s, shapes);
  return map;
}

// An empty path or a single node has length 0.
float Length(const GridNodes& nodes, const std::vector<int>& path) {
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    total += Vector2::Distance(nodes.Position(path[i - 1]), nodes.Position(path[i]));
  }
  return total;
}

// Each step goes to one of the eight neighbours over walkable nodes, never across a corner.
void ExpectLegal(const GridNodes& nodes, const std::vector<int>& path) {
  const int w = nodes.width();
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(nodes.Walkable(path[i]));
    if (i == 0) continue;
    const int a = path[i - 1];
    const int b = path[i];
    // Columns and rows are compared separately so that a wrap around the edge is caught: with
    // width 10, going from 9 to 10 gives dx = -9 and fails the next check.
    const int dx = b % w - a % w;
    const int dy = b / w - a / w;
    ASSERT_LE(std::max(std::abs(dx), std::abs(dy)), 1);
    ASSERT_NE(a, b);
    if (dx != 0 && dy != 0) {
      ASSERT_TRUE(nodes.Walkable(a + dx)) << "corner cut at " << a;
      ASSERT_TRUE(nodes.Walkable(a + dy * w)) << "corner cut at " << a;
    }
  }
}

// Dijkstra over the same moves, as a reference for the shortest length.
float ReferenceLength(const GridNodes& nodes, int start, int goal) {
  const int w = nodes.width();
  const int d = nodes.depth();
  std::vector<float> dist(nodes.count(), std::numeric_limits<float>::infinity());
  using Item = std::pair<float, int>;
  // std::greater turns the queue around, so the entry with the smallest distance comes out first.
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  dist[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [g, i] = open.top();
    open.pop();
    // A node is pushed again whenever its distance improves. Older entries stay in the queue and
    // are skipped here.
    if (g > dist[i]) continue;
    const int x = i % w;
    const int y = i / w;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Bounds are tested on x and y before the index is formed, since a column past the right
        // edge would otherwise turn into the first node of the next row.
        if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= d) {
          continue;
        }
        const int j = i + dx + dy * w;
        if (!nodes.Walkable(j)) continue;
        if (dx != 0 && dy != 0 && (!nodes.Walkable(i + dx) || !nodes.Walkable(i + dy * w))) {
          continue;
        }
        const float step = (dx != 0 && dy != 0) ? std::sqrt(2.f) : 1.f;
        if (g + step < dist[j]) {
          dist[j] = g + step;
          open.push({dist[j], j});
        }
      }
    }
  }
  // Infinity means the goal was not reached. The start itself is never tested for being walkable,
  // so callers must do that.
  return dist[goal];
}

TEST(GridSearch, GoesAroundAnLShapedWallWithoutCuttingItsCorners) {
  const Map map = Parse({
      "..........",
      ".....G....",
      "..........",
      "..######..",
      ".......#..",
      ".......#..",
      "...S...#..",
      "..........",
  });
  GridSearch search;
  std::vector<int> path;
  ASSERT_TRUE(search.FindPath(map.nodes, map.start, map.goal, path));
  EXPECT_EQ(path.front(), map.start);
  EXPECT_EQ(path.back(), map.goal);
  ExpectLegal(map.nodes, path);
  // The shortest way passes left of the wall through column 1: three diagonal and five straight
  // steps, about 9.24. Going round the right side costs about 13.8.
  EXPECT_NEAR(Length(map.nodes, path), ReferenceLength(map.nodes, map.start, map.goal), 1e-4f);
}

TEST(GridSearch, ADiagonalGapBetweenTwoBlockedNodesIsClosed) {
  const Map map = Parse({
      "S#",
      "#G",
  });
  GridSearch search;
  // The leftover entry shows that a failed search empties the output instead of leaving an old
  // path in it.
  std::vector<int> path{7};
  EXPECT_FALSE(search.FindPath(map.nodes, map.start, map.goal, path));
  EXPECT_TRUE(path.empty());
}

TEST(GridSearch, RefusesBlockedEndsAndFindsTheTrivialPath) {
  // The three nodes are 0, 1 and 2, and 2 is blocked. Indices -1 and 99 lie outside the grid and
  // must be refused too.
  const Map map = Parse({
      "S.#",
  });
  GridSearch search;
  std::vector<int> path;
  EXPECT_FALSE(search.FindPath(map.nodes, map.start, 2, path));
  EXPECT_FALSE(search.FindPath(map.nodes, -1, 1, path));
  EXPECT_FALSE(search.FindPath(map.nodes, 0, 99, path));
  ASSERT_TRUE(search.FindPath(map.nodes, map.start, map.start, path));
  EXPECT_EQ(path, std::vector<int>{map.start});
}

TEST(GridSearch, FindsShortestLegalPathsOnRandomGrids) {
  std::mt19937 rng(1234);
  GridSearch search;  // one workspace reused across grids of different sizes
  std::vector<int> path;
  for (int round = 0; round < 200; ++round) {
    // Both sides range from 2 to 26, so the reused search must cope with a grid smaller or larger
    // than the one before.
    const int w = 2 + static_cast<int>(rng() % 25);
    const int d = 2 + static_cast<int>(rng() % 25);
    std::vector<std::string> rows(d, std::string(w, '.'));
    for (auto& row : rows) {
      for (char& c : row) c = rng() % 100 < 30 ? '#' : '.';
    }
    const Map map = Parse(rows);
    // The ends are drawn without looking at the map, so some are blocked and some coincide; both
    // cases are part of the test.
    const int start = static_cast<int>(rng() % (w * d));
    const int goal = static_cast<int>(rng() % (w * d));
    const bool found = search.FindPath(map.nodes, start, goal, path);
    // Both ends are checked first because the reference would give length 0 for a blocked node
    // that is start and goal at once.
    const bool reachable = map.nodes.Walkable(start) && map.nodes.Walkable(goal) &&
                           std::isfinite(ReferenceLength(map.nodes, start, goal));
    ASSERT_EQ(found, reachable) << "round " << round;
    if (!found) continue;
    ExpectLegal(map.nodes, path);
    ASSERT_NEAR(Length(map.nodes, path), ReferenceLength(map.nodes, start, goal), 1e-3f)
        << "round " << round;
  }
}

}  // namespace
