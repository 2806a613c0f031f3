/*
 * Runs path queries on a small grid graph and checks where paths begin and end, how long they are
 * and when cached results are dropped. Shapes are rasterized into nodes, Apply installs those
 * nodes as a new graph version, and FindPath then answers from them. Repeated queries to one goal
 * matter, because the first is searched and later ones may follow a tree kept for that goal. Path
 * lengths are compared with those of a separate GridSearch.
 */
#include "platform/pathfind/GridGraph.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using platform::ColliderShape;
using platform::GridGraph;
using platform::GridNodes;
using platform::GridSearch;
using platform::Vector2;

// Corners run counter-clockwise from lo, provided lo is the lower left and hi the upper right. The
// shape's kind keeps its default value.
ColliderShape Box(Vector2 lo, Vector2 hi) {
  ColliderShape s;
  s.points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  return s;
}

// 10 x 10 nodes of side 1 (centres at 0.5 ... 9.5), no collision radius.
GridGraph Graph(const std::vector<ColliderShape>& shapes) {
  GridGraph g;
  g.center = {5, 5};
  g.width = 10;
  g.depth = 10;
  g.collisionRadius = 0;
  // This first Apply makes the graph version 1, the number the tests count on from here.
  g.Apply(GridNodes::Rasterize(g, shapes));
  return g;
}

float Length(const std::vector<Vector2>& points) {
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += Vector2::Distance(points[i - 1], points[i]);
  return total;
}

TEST(GridGraph, NothingIsFoundBeforeTheFirstScan) {
  GridGraph g;
  g.width = 10;
  g.depth = 10;
  // Size alone is not enough: no nodes have been applied, so the query reports nothing found.
  EXPECT_FALSE(g.FindPath({1, 1}, {8, 8}).found);
}

TEST(GridGraph, EndsAreSnappedToTheNearestWalkableNodes) {
  // A closed box of walls around (7.5, 7.5) .. (8.5, 8.5), and a block at (1.5, 1.5).
  GridGraph g = Graph({Box({6.2f, 6.2f}, {9.8f, 6.8f}), Box({6.2f, 9.2f}, {9.8f, 9.8f}),
                       Box({6.2f, 6.2f}, {6.8f, 9.8f}), Box({9.2f, 6.2f}, {9.8f, 9.8f}),
                       Box({1.2f, 1.2f}, {1.8f, 1.8f})});
  struct Case {
    const char* what;
    Vector2 start;
    Vector2 goal;
    bool complete;
    Vector2 first;
    Vector2 last;
  };
  // The walls leave only columns 7 and 8 of rows 7 and 8 free inside. For the goal (8, 8) seen
  // from outside, four nodes tie at a squared distance of 6.5, among them (7.5, 5.5) and (5.5,
  // 7.5); the expected one has the lowest index, 57. A start inside the block at (1.5, 1.5) moves
  // to (2.5, 1.5), which is 0.9 away, rather than to (0.5, 1.5), which is 1.1 away.
  const std::vector<Case> cases = {
      {"open ground: ends at the goal itself",
       {0.5f, 0.5f},
       {4.2f, 3.9f},
       true,
       {0.5f, 0.5f},
       {4.2f, 3.9f}},
      {"start inside a block", {1.6f, 1.5f}, {4.5f, 1.5f}, true, {2.5f, 1.5f}, {4.5f, 1.5f}},
      {"goal walled in: the nearest reachable node",
       {0.5f, 0.5f},
       {8, 8},
       false,
       {0.5f, 0.5f},
       {7.5f, 5.5f}},
      {"goal on a wall, start walled in", {8, 8}, {6.5f, 8}, false, {8.5f, 8.5f}, {7.5f, 7.5f}},
  };
  for (const Case& c : cases) {
    for (int repeat = 0; repeat < 3; ++repeat) {  // A*, then the tree, then the tree again
      const platform::GridPath p = g.FindPath(c.start, c.goal);
      ASSERT_TRUE(p.found) << c.what;
      EXPECT_EQ(p.complete, c.complete) << c.what;
      EXPECT_EQ(p.points.front(), c.first) << c.what;
      EXPECT_EQ(p.points.back(), c.last) << c.what;
      // Queries do not change the version, only Apply does.
      EXPECT_EQ(p.graphVersion, 1u);
    }
  }
}

TEST(GridGraph, PathsDownATreeAreAsShortAsTheSearchesAndAScanDropsTheTrees) {
  // The fixed seed gives the same blocks and starts on each run. Each block covers one node
  // centre, and repeated positions simply overlap.
  std::mt19937 rng(99);
  std::vector<ColliderShape> shapes;
  for (int i = 0; i < 30; ++i) {
    const float x = static_cast<float>(rng() % 10);
    const float y = static_cast<float>(rng() % 10);
    shapes.push_back(Box({x + 0.2f, y + 0.2f}, {x + 0.8f, y + 0.8f}));
  }
  GridGraph g = Graph(shapes);
  const Vector2 goal{4.5f, 4.5f};
  GridSearch search;
  std::vector<int> nodes;
  for (int i = 0; i < 60; ++i) {
    const Vector2 start{static_cast<float>(rng() % 100) / 10, static_cast<float>(rng() % 100) / 10};
    const platform::GridPath p = g.FindPath(start, goal);
    if (!p.found) continue;
    const GridNodes& n = g.nodes();
    // The reference search runs between the ends the graph chose, not the raw start and goal, so
    // snapping cannot make the two lengths differ.
    ASSERT_TRUE(search.FindPath(n, n.NodeAt(p.points.front()), n.NodeAt(p.points.back()), nodes));
    std::vector<Vector2> reference;
    for (int node : nodes) reference.push_back(n.Position(node));
    reference.back() = p.points.back();
    EXPECT_NEAR(Length(p.points), Length(reference), 1e-4f) << i;
  }
  // A wall across the old way: the next query plans on the new nodes, not on a stale tree.
  g.Apply(GridNodes::Rasterize(g, {}));
  // The first query after a scan is searched and prepares the tree; only the next one exercises
  // it.
  g.FindPath({0.5f, 4.5f}, goal);
  const platform::GridPath before = g.FindPath({0.5f, 4.5f}, goal);  // down the tree
  // The wall blocks column 2 in rows 0 to 8 and leaves row 9 open. The old path ran straight along
  // row 4 with length 4, so the new one must climb over the top and be longer.
  g.Apply(GridNodes::Rasterize(g, {Box({2.2f, 0}, {2.8f, 8.8f})}));
  const platform::GridPath after = g.FindPath({0.5f, 4.5f}, goal);
  ASSERT_TRUE(before.complete);
  ASSERT_TRUE(after.complete);
  // Three Apply calls were made: one in Graph, one with no shapes and one with the wall.
  EXPECT_EQ(after.graphVersion, 3u);
  for (Vector2 p : after.points) EXPECT_TRUE(g.nodes().Walkable(g.nodes().NodeAt(p)));
  EXPECT_GT(Length(after.points), Length(before.points));
}

}  // namespace
