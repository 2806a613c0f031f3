#include "platform/physics/PolygonDecomposer.h"

#include "platform/physics/ShapeFactory.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

// Every predicate below runs on integer coordinates, so orientation tests are exact and the
// triangulation cannot be fooled by rounding. Products of two coordinate differences need more
// than 64 bits at the grid's range.
__extension__ typedef __int128 Wide;

struct IPoint {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const IPoint&) const = default;
};
using Ring = std::vector<IPoint>;

Wide Cross(IPoint o, IPoint a, IPoint b) {
  return Wide(a.x - o.x) * Wide(b.y - o.y) - Wide(a.y - o.y) * Wide(b.x - o.x);
}
Wide Dot(IPoint o, IPoint a, IPoint b) {
  return Wide(a.x - o.x) * Wide(b.x - o.x) + Wide(a.y - o.y) * Wide(b.y - o.y);
}
int Sign(Wide v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
Wide TwiceArea(const Ring& r) {
  Wide sum = 0;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
    sum += Wide(r[j].x) * Wide(r[i].y) - Wide(r[i].x) * Wide(r[j].y);
  }
  return sum;
}

// q on the closed segment p-r, given that the three are collinear.
bool Within(IPoint p, IPoint q, IPoint r) {
  return std::min(p.x, r.x) <= q.x && q.x <= std::max(p.x, r.x) && std::min(p.y, r.y) <= q.y &&
         q.y <= std::max(p.y, r.y);
}

// The closed segments a-b and c-d share at least one point.
bool SegmentsTouch(IPoint a, IPoint b, IPoint c, IPoint d) {
  const int d1 = Sign(Cross(c, d, a));
  const int d2 = Sign(Cross(c, d, b));
  const int d3 = Sign(Cross(a, b, c));
  const int d4 = Sign(Cross(a, b, d));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && Within(c, a, d)) || (d2 == 0 && Within(c, b, d)) ||
         (d3 == 0 && Within(a, c, b)) || (d4 == 0 && Within(a, d, b));
}

// Crossing-number test of p (in doubled coordinates) against a ring (in plain coordinates). p is
// known to lie on no edge.
bool InsideDoubled(const Ring& ring, IPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const IPoint a{ring[j].x * 2, ring[j].y * 2};
    const IPoint b{ring[i].x * 2, ring[i].y * 2};
    if ((a.y > p.y) != (b.y > p.y)) {
      // x of the edge at p.y compared with p.x, without division.
      const Wide lhs = Wide(p.x - a.x) * Wide(b.y - a.y);
      const Wide rhs = Wide(b.x - a.x) * Wide(p.y - a.y);
      if ((b.y > a.y) ? lhs < rhs : lhs > rhs) inside = !inside;
    }
  }
  return inside;
}

// Whether the segment m-p may join a hole to the outline: it meets no edge of `rings` except at
// its own end points, and runs through the filled region.
bool BridgeIsClear(IPoint m, IPoint p, const Ring& merged, const Ring& hole,
                   const std::vector<Ring>& others) {
  if (m == p) return true;
  auto clearOf = [&](const Ring& ring) {
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const IPoint a = ring[j];
      const IPoint b = ring[i];
      const bool aShared = a == m || a == p;
      const bool bShared = b == m || b == p;
      if (aShared && bShared) return false;
      if (aShared || bShared) {
        const IPoint s = aShared ? a : b;
        const IPoint o = aShared ? b : a;
        const IPoint t = s == m ? p : m;
        if (Cross(m, p, o) == 0 && Dot(s, o, t) > 0) return false;
        continue;
      }
      if (SegmentsTouch(m, p, a, b)) return false;
    }
    return true;
  };
  if (!clearOf(merged) || !clearOf(hole)) return false;
  for (const Ring& r : others) {
    if (!clearOf(r)) return false;
  }
  const IPoint mid{m.x + p.x, m.y + p.y};
  return InsideDoubled(merged, mid) && !InsideDoubled(hole, mid);
}

// Splices every hole into the outline through a bridge edge, giving one weakly simple ring.
Ring BridgeHoles(Ring outer, std::vector<Ring> holes) {
  auto rightmost = [](const Ring& r) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
      if (r[i].x > r[best].x || (r[i].x == r[best].x && r[i].y > r[best].y)) best = i;
    }
    return best;
  };
  std::sort(holes.begin(), holes.end(),
            [&](const Ring& a, const Ring& b) { return a[rightmost(a)].x > b[rightmost(b)].x; });
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const Ring& hole = holes[h];
    const std::vector<Ring> later(holes.begin() + static_cast<std::ptrdiff_t>(h) + 1, holes.end());
    std::vector<std::size_t> starts(hole.size());
    std::iota(starts.begin(), starts.end(), 0);
    const std::size_t first = rightmost(hole);
    std::swap(starts[0], starts[first]);
    bool joined = false;
    for (std::size_t mi : starts) {
      const IPoint m = hole[mi];
      std::vector<std::size_t> candidates(outer.size());
      std::iota(candidates.begin(), candidates.end(), 0);
      std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
        return Dot(m, outer[a], outer[a]) < Dot(m, outer[b], outer[b]);
      });
      for (std::size_t pi : candidates) {
        if (!BridgeIsClear(m, outer[pi], outer, hole, later)) continue;
        Ring spliced(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(pi) + 1);
        for (std::size_t k = 0; k <= hole.size(); ++k)
          spliced.push_back(hole[(mi + k) % hole.size()]);
        spliced.insert(spliced.end(), outer.begin() + static_cast<std::ptrdiff_t>(pi), outer.end());
        outer = std::move(spliced);
        joined = true;
        break;
      }
      if (joined) break;
    }
    // A hole that no clear bridge reaches cannot occur for valid input; it stays filled rather
    // than corrupting the outline.
  }
  return outer;
}

bool StrictlyInsideWedge(IPoint k, IPoint k1, IPoint k2, IPoint w) {
  return Cross(k, k1, w) > 0 && Cross(k, w, k2) > 0;
}

// Ear clipping of a counter-clockwise, weakly simple ring. Collinear and spike vertices are
// removed without a triangle.
std::vector<std::vector<int>> Triangulate(const Ring& pts) {
  const int n = static_cast<int>(pts.size());
  std::vector<std::vector<int>> tris;
  if (n < 3) return tris;
  std::vector<int> prev(n);
  std::vector<int> next(n);
  for (int i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  auto remove = [&](int i) {
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
  };
  auto isEar = [&](int a, int b, int c) {
    const IPoint pa = pts[a], pb = pts[b], pc = pts[c];
    for (int v = next[c]; v != a; v = next[v]) {
      const IPoint pv = pts[v];
      if (pv == pa || pv == pb || pv == pc) {
        // A copy of a corner (from a bridge): its edges must not enter the triangle.
        for (const IPoint w : {pts[prev[v]], pts[next[v]]}) {
          if ((pv == pa && StrictlyInsideWedge(pa, pb, pc, w)) ||
              (pv == pb && StrictlyInsideWedge(pb, pc, pa, w)) ||
              (pv == pc && StrictlyInsideWedge(pc, pa, pb, w))) {
            return false;
          }
        }
        continue;
      }
      if (Cross(pa, pb, pv) >= 0 && Cross(pb, pc, pv) >= 0 && Cross(pc, pa, pv) >= 0) return false;
    }
    return true;
  };
  int remaining = n;
  int i = 0;
  int stall = 0;
  bool forced = false;
  while (remaining > 3) {
    const int a = prev[i];
    const int c = next[i];
    const Wide turn = Cross(pts[a], pts[i], pts[c]);
    if (turn == 0) {
      remove(i);
      --remaining;
      stall = 0;
      i = a;
      continue;
    }
    if (turn > 0 && (forced || isEar(a, i, c))) {
      tris.push_back({a, i, c});
      remove(i);
      --remaining;
      stall = 0;
      forced = false;
      i = c;
      continue;
    }
    i = c;
    if (++stall > remaining) {
      // No clean ear: only possible on rings that touch themselves in awkward ways. Clip the next
      // convex corner anyway so that the loop always ends; the area check downstream still holds
      // every piece to validity.
      if (forced) break;
      forced = true;
      stall = 0;
    }
  }
  if (remaining == 3 && Cross(pts[prev[i]], pts[i], pts[next[i]]) > 0) {
    tris.push_back({prev[i], i, next[i]});
  }
  return tris;
}

bool StrictlyConvex(const Ring& pts, const std::vector<int>& poly) {
  const std::size_t n = poly.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (Cross(pts[poly[(k + n - 1) % n]], pts[poly[k]], pts[poly[(k + 1) % n]]) <= 0) return false;
  }
  return true;
}

// Hertel-Mehlhorn: drop shared diagonals while the union stays strictly convex and small enough.
std::vector<std::vector<int>> MergeConvex(const Ring& pts, std::vector<std::vector<int>> pieces) {
  const auto key = [&](int u, int v) { return static_cast<int64_t>(u) * int64_t(pts.size()) + v; };
  std::unordered_map<int64_t, int> owner;
  auto index = [&](int p, bool add) {
    const auto& poly = pieces[p];
    for (std::size_t k = 0; k < poly.size(); ++k) {
      const int64_t e = key(poly[k], poly[(k + 1) % poly.size()]);
      if (add) {
        owner[e] = p;
      } else {
        owner.erase(e);
      }
    }
  };
  for (int p = 0; p < static_cast<int>(pieces.size()); ++p) index(p, true);
  std::vector<bool> alive(pieces.size(), true);
  for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
    bool grew = true;
    while (grew && alive[p]) {
      grew = false;
      const std::vector<int> poly = pieces[p];
      for (std::size_t k = 0; k < poly.size() && !grew; ++k) {
        const int u = poly[k];
        const int v = poly[(k + 1) % poly.size()];
        const auto it = owner.find(key(v, u));
        if (it == owner.end() || it->second == p || !alive[it->second]) continue;
        const int q = it->second;
        const std::vector<int>& other = pieces[q];
        if (poly.size() + other.size() - 2 >
            static_cast<std::size_t>(PolygonDecomposer::kMaxVertices))
          continue;
        std::vector<int> merged;
        for (std::size_t s = 0; s < poly.size(); ++s)
          merged.push_back(poly[(k + 1 + s) % poly.size()]);
        const auto j =
            static_cast<std::size_t>(std::find(other.begin(), other.end(), v) - other.begin());
        for (std::size_t s = 2; s < other.size(); ++s)
          merged.push_back(other[(j + s) % other.size()]);
        if (!StrictlyConvex(pts, merged)) continue;
        index(p, false);
        index(q, false);
        alive[q] = false;
        pieces[p] = std::move(merged);
        index(p, true);
        grew = true;
      }
    }
  }
  std::vector<std::vector<int>> out;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (alive[p]) out.push_back(std::move(pieces[p]));
  }
  return out;
}

void CollectOutlines(const ClipperLib::PolyNode& node,
                     std::vector<std::pair<Ring, std::vector<Ring>>>& out) {
  for (const ClipperLib::PolyNode* child : node.Childs) {
    if (child->IsHole() || child->Contour.size() < 3) continue;
    Ring outer;
    for (const auto& ip : child->Contour) outer.push_back({ip.X, ip.Y});
    if (TwiceArea(outer) < 0) std::reverse(outer.begin(), outer.end());
    std::vector<Ring> holes;
    for (const ClipperLib::PolyNode* h : child->Childs) {
      if (h->Contour.size() < 3) continue;
      Ring hole;
      for (const auto& ip : h->Contour) hole.push_back({ip.X, ip.Y});
      if (TwiceArea(hole) > 0) std::reverse(hole.begin(), hole.end());
      holes.push_back(std::move(hole));
      CollectOutlines(*h, out);  // islands inside the hole
    }
    if (TwiceArea(outer) != 0) out.emplace_back(std::move(outer), std::move(holes));
  }
}

}  // namespace

float PolygonDecomposer::SignedArea(const Path& ring) {
  if (ring.size() < 3) return 0;
  double sum = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    sum += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
  }
  return static_cast<float>(sum * 0.5);
}

std::vector<PolygonDecomposer::Path> PolygonDecomposer::Decompose(const std::vector<Path>& paths) {
  // Beyond this the integer grid would leave the range in which Clipper's arithmetic is exact.
  constexpr float kMaxCoordinate = 1e6f;
  std::size_t total = 0;
  for (const Path& path : paths) total += path.size();
  if (total > kMaxPathVertices) return {};
  ClipperLib::Paths subject;
  for (const Path& path : paths) {
    if (path.size() < 3) continue;
    ClipperLib::Path ip;
    bool finite = true;
    for (Vector2 v : path) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kMaxCoordinate ||
          std::fabs(v.y) > kMaxCoordinate) {
        finite = false;
        break;
      }
      ip.emplace_back(std::llround(v.x * kScale), std::llround(v.y * kScale));
    }
    if (finite) subject.push_back(std::move(ip));
  }
  std::vector<Path> pieces;
  if (subject.empty()) return pieces;

  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  clipper.AddPaths(subject, ClipperLib::ptSubject, true);
  ClipperLib::PolyTree tree;
  clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

  // Vertices closer than Box2D's weld distance would be merged by it and could leave a piece
  // that it rejects; they are welded here, and the outlines united once more in case the weld
  // made an edge cross another.
  ClipperLib::Paths united;
  ClipperLib::PolyTreeToPaths(tree, united);
  const double weld = kCleanDistance * kScale;
  for (ClipperLib::Path& ring : united) {
    ClipperLib::Path kept;
    for (const ClipperLib::IntPoint& p : ring) {
      if (kept.empty() || std::hypot(static_cast<double>(p.X - kept.back().X),
                                     static_cast<double>(p.Y - kept.back().Y)) >= weld) {
        kept.push_back(p);
      }
    }
    while (kept.size() > 1 &&
           std::hypot(static_cast<double>(kept.front().X - kept.back().X),
                      static_cast<double>(kept.front().Y - kept.back().Y)) < weld) {
      kept.pop_back();
    }
    ring = std::move(kept);
  }
  ClipperLib::Clipper again;
  again.StrictlySimple(true);
  again.AddPaths(united, ClipperLib::ptSubject, true);
  tree.Clear();
  again.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

  std::vector<std::pair<Ring, std::vector<Ring>>> outlines;
  CollectOutlines(tree, outlines);
  const double minTwiceArea = 2.0 * kMinPieceArea * kScale * kScale;
  for (auto& [outer, holes] : outlines) {
    const Ring ring = BridgeHoles(std::move(outer), std::move(holes));
    for (const std::vector<int>& poly : MergeConvex(ring, Triangulate(ring))) {
      Ring r;
      for (int k : poly) r.push_back(ring[k]);
      if (static_cast<double>(TwiceArea(r)) <= minTwiceArea) continue;
      Path piece;
      for (const IPoint& p : r) {
        piece.push_back({static_cast<float>(static_cast<double>(p.x) / kScale),
                         static_cast<float>(static_cast<double>(p.y) / kScale)});
      }
      // What Box2D would still reject after rounding to floats is a sliver: dropped.
      if (auto hull = ShapeFactory::Hull(piece)) pieces.push_back(std::move(*hull));
    }
  }
  return pieces;
}

}  // namespace platform
