#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Gradient.h"
#include "platform/render/Mesh.h"

namespace platform {

// What a line looks like: its width at both ends (blended along its length), its colours, and
// how many extra vertices round its corners and its two ends.
struct LineStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;
  int numCornerVertices = 0;
  int numCapVertices = 0;
};

// Turns a polyline into the triangle band that is drawn for it, in the xy plane of the points'
// own frame (each vertex keeps the z of its point).
//
// Guarantees, for any input: the triangles form one connected strip whose outline is a single
// closed loop; every triangle turns counter-clockwise (positive area in x, y); vertices that
// neighbouring triangles share are one vertex, and no two vertices of triangles that meet lie
// closer than 1e-5 (a stroke that comes back to where it has been puts vertices there again:
// those parts of the strip lie on each other but are not joined). To keep this, the points are
// cleaned first: consecutive points closer than 1e-5 are dropped, and so are
// points closer than 1e-4 to the previous kept one (the last point stays; the shape changes by
// less than a hundredth of a pixel). A turn sharper than 160 degrees is drawn as two turns about
// a side step of at most 2e-4, since a hairpin has no inside for its band to fold into.
// Widths below 2e-3 are drawn 2e-3 wide. Fewer than two points 1e-4 apart, or both widths zero,
// give an empty mesh.
//
// Layout: every point has a centre vertex; each segment is two quads (left and right of the
// centre line); a turn joins its segments with one shared vertex on the inside and a fan of
// 1 + numCornerVertices triangles (more for turns over 90 degrees) on the outside; each end gets
// a half-circle fan of 1 + numCapVertices triangles when numCapVertices > 0, else a flat end.
class LineMeshBuilder {
 public:
  static void Build(const std::vector<Vector3>& points, const LineStyle& style, Mesh& out);
};

}  // namespace platform
