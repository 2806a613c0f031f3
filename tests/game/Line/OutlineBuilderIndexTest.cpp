// The outline builder finds its pairs through an index of positions; these tests hold it to the
// plain definition (compare every edge with every edge below it, rescan the remaining edges for
// each step of a path) on meshes made to trip an index: shared and unwelded vertices, twins just
// inside and just outside the point equality, cell borders, duplicate triangles, real strokes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/Line/OutlineBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

namespace {

using Line::Edge;
using Line::OutlineBuilder;
using platform::Vector2;
using platform::Vector3;

std::vector<Edge> PlainBoundary(std::vector<Edge> result, const std::vector<Vector3>& verts) {
  int i = static_cast<int>(result.size()) - 1;
  while (i > 0) {
    bool paired = false;
    for (int n = i - 1; n >= 0; --n) {
      if (OutlineBuilder::SamePosition(verts[result[i].v1], verts[result[n].v2]) &&
          OutlineBuilder::SamePosition(verts[result[i].v2], verts[result[n].v1])) {
        result.erase(result.begin() + i);
        result.erase(result.begin() + n);
        i -= 2;
        paired = true;
        break;
      }
    }
    if (!paired) --i;
  }
  return result;
}

std::vector<std::vector<Vector2>> PlainLoops(std::vector<Edge> rest,
                                             const std::vector<Vector3>& verts) {
  std::vector<std::vector<Vector2>> loops;
  while (!rest.empty()) {
    std::vector<Edge> path{rest.front()};
    rest.erase(rest.begin());
    while (!rest.empty()) {
      const Edge last = path.back();
      std::size_t j = 0;
      while (j < rest.size() && !OutlineBuilder::SamePosition(verts[last.v2], verts[rest[j].v1]) &&
             !OutlineBuilder::SamePosition(verts[last.v1], verts[rest[j].v2])) {
        ++j;
      }
      if (j == rest.size()) break;
      path.push_back(rest[j]);
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
    }
    std::vector<Vector2> points;
    for (const Edge& e : path) points.push_back(verts[e.v1].xy());
    if (points.size() >= 3) loops.push_back(points);
  }
  return loops;
}

void ExpectSameAsPlain(const std::vector<Vector3>& verts, const std::vector<int>& tris,
                       const char* what) {
  const std::vector<Edge> edges = OutlineBuilder::GetEdges(tris);
  const std::vector<Edge> fast = OutlineBuilder::FindBoundary(edges, verts);
  const std::vector<Edge> plain = PlainBoundary(edges, verts);
  ASSERT_EQ(fast.size(), plain.size()) << what;
  for (std::size_t k = 0; k < fast.size(); ++k) {
    ASSERT_EQ(fast[k].v1, plain[k].v1) << what << " edge " << k;
    ASSERT_EQ(fast[k].v2, plain[k].v2) << what << " edge " << k;
    ASSERT_EQ(fast[k].triangleIndex, plain[k].triangleIndex) << what << " edge " << k;
  }
  const auto fastLoops = OutlineBuilder::Loops(fast, verts);
  const auto plainLoops = PlainLoops(plain, verts);
  ASSERT_EQ(fastLoops.size(), plainLoops.size()) << what;
  for (std::size_t k = 0; k < fastLoops.size(); ++k) {
    ASSERT_EQ(fastLoops[k], plainLoops[k]) << what << " loop " << k;
  }
}

TEST(OutlineBuilderIndex, RandomMeshesGiveWhatThePlainSearchGives) {
  std::mt19937 random(20270101);
  for (int round = 0; round < 300; ++round) {
    // A grid of vertices, some duplicated with tiny offsets on either side of the equality
    // distance (1e-5) and some placed right on the index's cell borders.
    std::uniform_int_distribution<int> size(1, 5);
    const int w = size(random) + 1, h = size(random) + 1;
    std::vector<Vector3> verts;
    std::uniform_real_distribution<float> jitter(-1.2e-5f, 1.2e-5f);
    std::bernoulli_distribution unweld(0.3), onBorder(0.2);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float bx = onBorder(random) ? 1.01e-5f * 7 : 0.f;
        verts.push_back({x * 0.5f + bx, y * 0.5f, 0});
      }
    }
    std::vector<int> tris;
    auto corner = [&](int x, int y) {
      const int v = y * w + x;
      if (!unweld(random)) return v;
      const Vector3 p = verts[v];
      verts.push_back({p.x + jitter(random), p.y + jitter(random), 0});
      return static_cast<int>(verts.size()) - 1;
    };
    std::bernoulli_distribution skip(0.25), twice(0.1), flip(0.1);
    for (int y = 0; y + 1 < h; ++y) {
      for (int x = 0; x + 1 < w; ++x) {
        for (int half = 0; half < 2; ++half) {
          if (skip(random)) continue;
          int a = corner(x, y), b = corner(x + 1, y), c = corner(x + 1, y + 1),
              d = corner(x, y + 1);
          std::vector<int> t = half == 0 ? std::vector<int>{a, b, c} : std::vector<int>{a, c, d};
          if (flip(random)) std::swap(t[1], t[2]);
          const int copies = twice(random) ? 2 : 1;
          for (int k = 0; k < copies; ++k) tris.insert(tris.end(), t.begin(), t.end());
        }
      }
    }
    ExpectSameAsPlain(verts, tris, "random mesh");
  }
}

// Strokes as fingers draw them: moving on, jittering back and forth (crossing itself), and
// pausing (the same point several times), each baked as drawn and as the renderer's mesh is
// reordered for drawing.
TEST(OutlineBuilderIndex, BakedStrokesGiveWhatThePlainSearchGives) {
  platform::Runtime rt;
  struct Kind {
    const char* name;
    float back;   // how far a step may go back along x
    float pause;  // the chance that a point repeats the one before
  };
  for (const Kind kind :
       {Kind{"onward", -0.05f, 0}, Kind{"jittery", 0.6f, 0}, Kind{"pausing", -0.05f, 0.3f}}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-0.6f, 0.6f);
    std::bernoulli_distribution pause(kind.pause);
    for (int round = 0; round < 20; ++round) {
      auto& go = rt.activeScene().CreateObject("stroke");
      auto& line = go.AddComponent<platform::LineRenderer>();
      line.startWidth = line.endWidth = 0.3f;
      line.numCornerVertices = 4;
      line.numCapVertices = 4;
      Vector3 p{0, 0, 0};
      const int points = 20 + round * 5;
      line.SetPositionCount(points);
      for (int i = 0; i < points; ++i) {
        line.SetPosition(i, p);
        if (pause(random)) continue;
        const float dx = step(random);
        p = p + Vector3{kind.back > 0 ? dx : std::fabs(dx) - kind.back, step(random), 0};
      }
      platform::Mesh mesh;
      line.BakeMesh(mesh, true);
      ExpectSameAsPlain(mesh.vertices, mesh.triangles, kind.name);
      mesh.Optimize();
      ExpectSameAsPlain(mesh.vertices, mesh.triangles, kind.name);
    }
  }
}

}  // namespace
