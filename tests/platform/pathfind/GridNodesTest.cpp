/*
 * Checks how collider shapes become blocked and walkable nodes, and how points map back to nodes.
 * Rasterize blocks each node whose collision circle touches a shape and splits the remaining nodes
 * into connected areas, which NearestWalkable can then be limited to. Nodes are numbered row by
 * row from the lower left, so in the ten by ten grid used here index 45 is column 5, row 4.
 */
#include "platform/pathfind/GridNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::ColliderShape;
using platform::GridGraphSettings;
using platform::GridNodes;
using platform::Vector2;

// 10 x 10 nodes of side 1 with centres at x, y = 0.5 ... 9.5.
GridGraphSettings TenByTen(float radius) {
  GridGraphSettings s;
  s.center = {5, 5};
  s.width = 10;
  s.depth = 10;
  s.nodeSize = 1;
  s.collisionRadius = radius;
  return s;
}

ColliderShape Box(Vector2 lo, Vector2 hi) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  return s;
}

ColliderShape Circle(Vector2 c, float r) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = c;
  s.radius = r;
  return s;
}

// Two points of kind Edges form a bare line with no inside, so only the collision radius gives it
// any width.
ColliderShape Segment(Vector2 a, Vector2 b) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Edges;
  s.points = {a, b};
  return s;
}

// Lists blocked indices in ascending order with a space after each, including the last. Expected
// strings therefore need that trailing space, and an empty one means nothing is blocked.
std::string Blocked(const GridNodes& nodes) {
  std::string out;
  for (int i = 0; i < nodes.count(); ++i) {
    if (!nodes.Walkable(i)) out += std::to_string(i) + " ";
  }
  return out;
}

TEST(GridNodes, NodesAreBlockedByTheCircleOfTheCollisionRadius) {
  struct Case {
    const char* what;
    float radius;
    ColliderShape shape;
    std::string blocked;
  };
  // For the circle, the reach is 0.25 + 0.8 = 1.05: the four straight neighbours of node 55 are 1
  // away and blocked, while the diagonal ones at about 1.41 stay free. For the box beside the
  // grid, node 0 is exactly 0.5 from its edge, but node 10 is about 0.78 from its corner. A shape
  // with NaN coordinates must block nothing.
  const std::vector<Case> cases = {
      // Node (2, 2) sits at (2.5, 2.5); a box reaching exactly 0.5 short of it touches its circle.
      {"box, boundary counts", 0.5f, Box({3, 2.2f}, {3.4f, 2.8f}), "22 23 "},
      {"box, just short", 0.49f, Box({3, 2.2f}, {3.4f, 2.8f}), "23 "},
      {"box holding a centre, no radius", 0, Box({2.4f, 2.4f}, {2.6f, 2.6f}), "22 "},
      {"circle reach is both radii", 0.25f, Circle({5.5f, 5.5f}, 0.8f), "45 54 55 56 65 "},
      {"segment", 0.3f, Segment({0.5f, 7.5f}, {2.5f, 7.5f}), "70 71 72 "},
      {"wholly outside", 0.5f, Box({20, 20}, {21, 21}), ""},
      {"beside the grid, reaching in", 0.5f, Box({-1, 0}, {0, 0.9f}), "0 "},
      {"not a number", 0.5f, Box({NAN, 1}, {2, NAN}), ""},
  };
  for (const Case& c : cases) {
    const GridNodes nodes = GridNodes::Rasterize(TenByTen(c.radius), {c.shape});
    EXPECT_EQ(Blocked(nodes), c.blocked) << c.what;
  }
}

TEST(GridNodes, AWallSplitsTheWalkableNodesIntoTwoAreas) {
  // A vertical wall over column 4, with a diagonal gap that no move may slip through.
  std::vector<ColliderShape> shapes = {Box({4.2f, 0}, {4.8f, 4.8f}), Box({5.2f, 5.2f}, {5.8f, 10})};
  const GridNodes nodes = GridNodes::Rasterize(TenByTen(0), shapes);
  const int left = nodes.NodeAt({0.5f, 0.5f});
  const int right = nodes.NodeAt({9.5f, 0.5f});
  ASSERT_TRUE(nodes.Walkable(left));
  ASSERT_TRUE(nodes.Walkable(right));
  // Column 4 rows 0-4 and column 5 rows 5-9 are blocked: (4, 5) and (5, 4) touch only by corners.
  EXPECT_EQ(nodes.Area(nodes.NodeAt({4.5f, 5.5f})), nodes.Area(left));
  // Column 5 is open in rows 0 to 4, so (5, 4) joins the right side just as (4, 5) joins the left.
  // If a diagonal step through the gap counted, both would share one area.
  EXPECT_EQ(nodes.Area(nodes.NodeAt({5.5f, 4.5f})), nodes.Area(right));
  EXPECT_NE(nodes.Area(left), nodes.Area(right));
}

TEST(GridNodes, NearestWalkableKeepsToTheAreaAskedFor) {
  // The wall fills column 4 from bottom to top, so columns 0 to 3 and 5 to 9 form separate areas.
  const GridNodes nodes = GridNodes::Rasterize(TenByTen(0), {Box({4.2f, 0}, {4.8f, 10})});
  const int rightArea = nodes.Area(nodes.NodeAt({9.5f, 9.5f}));
  EXPECT_EQ(nodes.NearestWalkable({4.5f, 3.5f}), nodes.NodeAt({3.5f, 3.5f}));  // tie: lower index
  // Nodes 33 and 35 are both 1 away from the point. Naming the right area excludes 33, which would
  // otherwise win the tie.
  EXPECT_EQ(nodes.NearestWalkable({4.5f, 3.5f}, rightArea), nodes.NodeAt({5.5f, 3.5f}));
  // No node belongs to this area, so the result is kNone and not a node from another area.
  EXPECT_EQ(nodes.NearestWalkable({1, 1}, 12345), GridNodes::kNone);
}

TEST(GridNodes, PointsOffTheGridMapToTheNearestEdgeNode) {
  // NodeAt depends only on the grid's geometry, so no shapes need to be rasterized first.
  const GridNodes nodes(TenByTen(0));
  EXPECT_EQ(nodes.NodeAt({-5, -5}), 0);
  EXPECT_EQ(nodes.NodeAt({50, 50}), 99);
  // A NaN coordinate falls to column 0 while y = 9.9 still gives row 9, hence 9 * 10 + 0 = 90.
  EXPECT_EQ(nodes.NodeAt({NAN, 9.9f}), 90);
  EXPECT_EQ(nodes.NodeAt({std::numeric_limits<float>::infinity(), 0}), 9);
  // A cell includes its lower edge but not its upper one: 2.999 is still column 2, while 3.0 is
  // already row 3.
  EXPECT_EQ(nodes.NodeAt({2.999f, 3.0f}), 32);
  EXPECT_EQ(GridNodes(GridGraphSettings{}).NodeAt({0, 0}), GridNodes::kNone);
}

}  // namespace
