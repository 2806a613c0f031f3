/*
 * Checks on small hand-made meshes how triangles become outlines. LoopsOf runs the whole chain:
 * triangles to directed edges, edges to the boundary left once opposite twins cancel, boundary to
 * point lists. Some tests call single steps with hand-written edges, where the result hangs on
 * edge order or on positions that nearly coincide. Most corner lists are compared in order, so a
 * changed starting edge fails even if the shape stays the same.
 */
#include "game/Line/OutlineBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Line::Edge;
using Line::OutlineBuilder;
using platform::Vector2;
using platform::Vector3;
using Points = std::vector<Vector2>;

std::vector<Points> LoopsOf(const std::vector<Vector3>& verts, const std::vector<int>& tris) {
  const std::vector<Edge> boundary =
      OutlineBuilder::FindBoundary(OutlineBuilder::GetEdges(tris), verts);
  return OutlineBuilder::Loops(boundary, verts);
}

const std::vector<Vector3> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A path starts at the first boundary edge left and lists the first vertex of each edge.
// Clockwise, 0-2 cancels with 2-0 and leaves 2-1, 1-0, 0-3, 3-2, so the corners begin at (1,1)
// rather than at vertex 0.
TEST(OutlineBuilder, UnitSquareFromTwoTrianglesGivesItsFourCornersInEitherWinding) {
  const struct {
    const char* what;
    std::vector<int> tris;
    Points corners;
  } cases[] = {
      {"counter-clockwise", {0, 1, 2, 0, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"clockwise", {0, 2, 1, 0, 3, 2}, {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
      {"diagonal last", {0, 1, 2, 2, 3, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
  };
  for (const auto& c : cases) {
    const std::vector<Points> loops = LoopsOf(kSquare, c.tris);
    ASSERT_EQ(loops.size(), 1u) << c.what;
    EXPECT_EQ(loops[0], c.corners) << c.what;
  }
}

// From 0-1 the scan meets 3-0 before 1-2, and an edge ending where the last one starts is accepted
// too. The path goes on with 2-3 and 1-2, giving vertices 0, 3, 2, 1.
TEST(OutlineBuilder, PathRunsBackwardWhenTheEdgeEnteringItsStartIsMetFirst) {
  // A->B first; the edge entering A stands before the one leaving B.
  std::vector<Edge> boundary = {{0, 1, 0}, {3, 0, 0}, {1, 2, 0}, {2, 3, 0}};
  const std::vector<Edge> path = OutlineBuilder::SortEdges(boundary, kSquare);
  EXPECT_TRUE(boundary.empty());
  EXPECT_EQ(OutlineBuilder::ToPoints(path, kSquare), (Points{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
}

TEST(OutlineBuilder, TwinEdgesCancelByPositionWithinThePointEquality) {
  // Two triangles sharing the edge (1,0)-(0,1) through separate, slightly moved vertices.
  const struct {
    // How far the second triangle's copies of the shared vertices are moved: at 5e-6 the shared
    // pair still cancels and leaves four of six edges, at 1.1e-5 it is past the 1e-5 equality and
    // all six stay.
    float offset;
    std::size_t boundaryEdges;
  } cases[] = {{0.f, 4}, {5e-6f, 4}, {1.1e-5f, 6}};
  for (const auto& c : cases) {
    const std::vector<Vector3> verts = {{0, 0}, {1, 0},           {0, 1}, {1 + c.offset, 0},
                                        {1, 1}, {0, 1 + c.offset}};
    const std::vector<Edge> boundary =
        OutlineBuilder::FindBoundary(OutlineBuilder::GetEdges({0, 1, 2, 3, 4, 5}), verts);
    EXPECT_EQ(boundary.size(), c.boundaryEdges) << c.offset;
  }
}

TEST(OutlineBuilder, EdgesRunningTheSameWayAreNeverCancelled) {
  const std::vector<Vector3> verts = {{0, 0}, {1, 0}};
  const std::vector<Edge> same = {{0, 1, 0}, {0, 1, 3}};
  EXPECT_EQ(OutlineBuilder::FindBoundary(same, verts).size(), 2u);
  // Three edges between the same two positions: the scan pairs the last with the one just
  // below it and keeps the first.
  const std::vector<Edge> three = {{0, 1, 0}, {1, 0, 3}, {0, 1, 6}};
  const std::vector<Edge> left = OutlineBuilder::FindBoundary(three, verts);
  ASSERT_EQ(left.size(), 1u);
  // The first and third edges have the same vertices, so only triangleIndex tells which one
  // survived.
  EXPECT_EQ(left[0].triangleIndex, 0);
}

TEST(OutlineBuilder, DisjointQuadsGiveOneLoopEachTheFirstEdgesLoopFirst) {
  const std::vector<Vector3> verts = {{0, 0}, {1, 0}, {1, 1}, {0, 1},
                                      {5, 0}, {6, 0}, {6, 1}, {5, 1}};
  const std::vector<Points> loops = LoopsOf(verts, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0], (Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(loops[1], (Points{{5, 0}, {6, 0}, {6, 1}, {5, 1}}));
}

// Of the 24 edges the four spokes and four diagonals cancel in pairs. The eight left alternate
// between outer and inner, so the first path has to skip the inner ones, which then form the
// second loop.
TEST(OutlineBuilder, BandWithAHoleGivesTheOuterAndTheInnerOutline) {
  // A square ring: outer 0..3, inner 4..7, eight triangles.
  const std::vector<Vector3> verts = {{0, 0}, {3, 0}, {3, 3}, {0, 3},
                                      {1, 1}, {2, 1}, {2, 2}, {1, 2}};
  const std::vector<int> tris = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
  const std::vector<Points> loops = LoopsOf(verts, tris);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].size(), 4u);
  EXPECT_EQ(loops[1].size(), 4u);
}

TEST(OutlineBuilder, MeshWithoutTrianglesHasNoOutline) {
  EXPECT_TRUE(LoopsOf(kSquare, {}).empty());
  EXPECT_TRUE(OutlineBuilder::GetEdges({0, 1}).empty());
}

}  // namespace
