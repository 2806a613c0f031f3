/*
 * Turns the fill settings into triangles. BuildMesh chooses the visible shape in the unit square,
 * and the helpers append its vertices and indices to one mesh. Position and texture coordinate
 * come from the same square point, so a partial fill crops the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <cmath>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

// Points are built in the unit square [-1, 1]^2 around the centre, then mapped onto the rect.
struct SquareToRect {
  UIRect rect;
  UIMesh::Vertex operator()(Vector2 q) const {
    // The centre (0, 0) becomes uv (0.5, 0.5), and the corner (-1, -1) becomes uv (0, 0), which
    // lands on the rectangle's x and y.
    const Vector2 uv{(q.x + 1) * 0.5f, (q.y + 1) * 0.5f};
    return {{rect.x + uv.x * rect.width, rect.y + uv.y * rect.height}, uv};
  }
};

void AddQuad(UIMesh& mesh, const SquareToRect& map, Vector2 lo, Vector2 hi) {
  // Taken before the pushes, so the indices stay right when the mesh already holds vertices.
  const int base = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(map({lo.x, lo.y}));
  mesh.vertices.push_back(map({hi.x, lo.y}));
  mesh.vertices.push_back(map({hi.x, hi.y}));
  mesh.vertices.push_back(map({lo.x, hi.y}));
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Where the ray from the centre at `degrees` leaves the square.
Vector2 SquareBoundary(float degrees) {
  const float r = degrees * math::kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  // Stretches the direction until its larger component is 1: at 45 degrees both are about 0.707,
  // giving the corner (1, 1). That larger component is never below about 0.707, so the division
  // cannot be by zero.
  const float k = 1 / std::max(std::fabs(c), std::fabs(s));
  return {c * k, s * k};
}

void AddSweep(UIMesh& mesh, const SquareToRect& map, int origin, bool clockwise, float amount) {
  // The double remainder brings any origin into 0..3, negative ones too: -1 becomes 3, which
  // starts at 180 degrees.
  const float start = -90.f + 90.f * static_cast<float>(((origin % 4) + 4) % 4);
  const float sweep = 360.f * amount;
  const float dir = clockwise ? -1.f : 1.f;
  std::vector<Vector2> rim{SquareBoundary(start)};
  // Every start lies on an axis, so in either direction the square's corners come 45, 135, 225
  // and 315 degrees into the sweep; each corner passed is a rim point.
  for (float d = 45; d < sweep; d += 90) rim.push_back(SquareBoundary(start + dir * d));
  // The loop stops short of the sweep's end, so an end that falls on a corner is added once, here.
  // A quarter turn gives rim points at 0, 45 and 90 degrees and so two triangles.
  rim.push_back(SquareBoundary(start + dir * sweep));
  const int centre = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back(map({0, 0}));
  for (const Vector2& p : rim) mesh.vertices.push_back(map(p));
  for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i) {
    for (int v : {centre, centre + 1 + i, centre + 2 + i}) mesh.indices.push_back(v);
  }
}

}  // namespace

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Inherit<Graphic>();
  t.Field("sprite", &Image::sprite);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillAmount", &Image::fillAmount);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("preserveAspect", &Image::preserveAspect);
}

UIRect Image::DrawRect(UIRect rect, Vector2 spriteSize) const {
  return preserveAspect ? rect.Fitted(spriteSize) : rect;
}

UIMesh Image::BuildMesh(UIRect rect, Vector2 spriteSize) const {
  UIMesh mesh;
  const SquareToRect map{DrawRect(rect, spriteSize)};
  const float amount = math::Clamp01(fillAmount);
  // An amount of 0.25 gives -0.5: a fill from the left covers -1 to -0.5, and one from the right
  // covers 0.5 to 1, a quarter of the width either way.
  const float edge = -1 + 2 * amount;  // where a linear fill stops in the unit square
  switch (fillMethod) {
    case ImageFillMethod::None:
      AddQuad(mesh, map, {-1, -1}, {1, 1});
      break;
    case ImageFillMethod::Horizontal:
      if (amount <= 0) break;
      if (fillOrigin == 1) {
        AddQuad(mesh, map, {-edge, -1}, {1, 1});
      } else {
        AddQuad(mesh, map, {-1, -1}, {edge, 1});
      }
      break;
    case ImageFillMethod::Vertical:
      if (amount <= 0) break;
      if (fillOrigin == 1) {
        AddQuad(mesh, map, {-1, -edge}, {1, 1});
      } else {
        AddQuad(mesh, map, {-1, -1}, {1, edge});
      }
      break;
    case ImageFillMethod::Radial360:
      if (amount <= 0) break;
      // A full turn needs no fan; two triangles cover the same square.
      if (amount >= 1) {
        AddQuad(mesh, map, {-1, -1}, {1, 1});
      } else {
        AddSweep(mesh, map, fillOrigin, fillClockwise, amount);
      }
      break;
  }
  return mesh;
}

}  // namespace platform
