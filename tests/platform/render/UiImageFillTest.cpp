/*
 * Checks the meshes an image builds for its fill methods by measuring them, without rendering
 * anything. Two helpers work on the triangles: one adds up their area, the other tells whether a
 * point lies in any of them. Together they show that the right amount is visible and that it is
 * the right part, whatever way the mesh is split into triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"

using platform::Image;
using platform::ImageFillMethod;
using platform::UIMesh;
using platform::UIRect;
using platform::Vector2;

namespace {

// The absolute value makes the winding irrelevant. Overlapping triangles count twice, so a mesh
// that covers a spot twice misses the expected area.
float Area(const UIMesh& m) {
  float total = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
    const Vector2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
    const Vector2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
    total += std::fabs(Vector2::Cross(b - a, c - a)) * 0.5f;
  }
  return total;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both signs are
// accepted, so either winding works, and points on an edge count as covered.
bool Covers(const UIMesh& m, Vector2 p) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
    const Vector2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
    const Vector2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
    const float d1 = Vector2::Cross(b - a, p - a);
    const float d2 = Vector2::Cross(c - b, p - b);
    const float d3 = Vector2::Cross(a - c, p - c);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

struct FillCase {
  std::string what;
  ImageFillMethod method;
  // The meaning depends on the method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left.
  int origin;
  bool clockwise;
  float amount;
  // Differs from the amount where the amount is over one or the method ignores it.
  float areaFraction;
  Vector2 inside;   // a point (fractions of the rect) that must be shown
  Vector2 outside;  // and one that must not
};

TEST(UiImageFill, ShowsTheFillAmountFromTheOriginInTheRightDirection) {
  // The rectangle does not start at zero, so a mesh that left out its position would fail.
  const UIRect rect{100, 50, 400, 200};  // wider than tall: radial sweeps still take eighths
  using M = ImageFillMethod;
  // clang-format off
  const std::vector<FillCase> cases = {
      {"left",              M::Horizontal, 0, true,  0.25f,  0.25f,  {.2f, .5f},  {.3f, .5f}},
      {"right",             M::Horizontal, 1, true,  0.25f,  0.25f,  {.8f, .5f},  {.7f, .5f}},
      {"bottom",            M::Vertical,   0, true,  0.6f,   0.6f,   {.5f, .55f}, {.5f, .65f}},
      {"top",               M::Vertical,   1, true,  0.6f,   0.6f,   {.5f, .45f}, {.5f, .35f}},
      {"over one is whole", M::Vertical,   0, true,  1.5f,   1,      {.5f, .99f}, {2, 2}},
      {"eighth, cw",        M::Radial360,  0, true,  0.125f, 0.125f, {.4f, .05f}, {.6f, .05f}},
      {"quarter, ccw",      M::Radial360,  0, false, 0.25f,  0.25f,  {.9f, .1f},  {.1f, .1f}},
      {"half from top",     M::Radial360,  2, true,  0.5f,   0.5f,   {.9f, .9f},  {.1f, .9f}},
      {"3/4 from left",     M::Radial360,  3, true,  0.75f,  0.75f,  {.9f, .9f},  {.1f, .1f}},
      {"7/8 from right",    M::Radial360,  1, true,  0.875f, 0.875f, {.1f, .5f},  {.9f, .6f}},
      {"none ignores it",   M::None,       0, true,  0.1f,   1,      {.99f, .99f}, {2, 2}},
  };
  // clang-format on
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Runtime rt;
    Image& image = rt.activeScene().CreateObject("Bar").AddComponent<Image>();
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const UIMesh mesh = image.BuildMesh(rect, {});
    // An eighth from the bottom reaches the corner: the triangle 200 wide and 100 high has 10000
    // of the 80000 units, or 0.125. A true 45 degree sweep would cover only 5000.
    EXPECT_NEAR(Area(mesh) / (rect.width * rect.height), c.areaFraction, 1e-4);
    const auto at = [&rect](Vector2 f) {
      return Vector2{rect.x + f.x * rect.width, rect.y + f.y * rect.height};
    };
    EXPECT_TRUE(Covers(mesh, at(c.inside)));
    EXPECT_FALSE(Covers(mesh, at(c.outside)));
    for (const UIMesh::Vertex& v : mesh.vertices) {
      // The texture coordinate is the same fraction as the position, so a partial fill crops the
      // picture instead of squeezing it.
      EXPECT_NEAR(v.position.x, rect.x + v.uv.x * rect.width, 1e-3) << "uv follows position";
    }
  }
}

TEST(UiImageFill, EmptyAtZeroForEveryMethodThatFills) {
  platform::Runtime rt;
  Image& image = rt.activeScene().CreateObject("Bar").AddComponent<Image>();
  image.fillAmount = 0;
  // The None method is left out because it ignores the amount and stays whole.
  for (ImageFillMethod m :
       {ImageFillMethod::Horizontal, ImageFillMethod::Vertical, ImageFillMethod::Radial360}) {
    image.fillMethod = m;
    EXPECT_TRUE(image.BuildMesh({0, 0, 10, 10}, {}).empty());
  }
}

TEST(UiImageFill, PreserveAspectCentresTheLargestFittingPicture) {
  platform::Runtime rt;
  Image& image = rt.activeScene().CreateObject("Icon").AddComponent<Image>();
  const UIRect rect{0, 0, 400, 200};
  EXPECT_EQ(image.DrawRect(rect, {100, 100}), rect) << "off by default";
  image.preserveAspect = true;
  // The smaller of 400 / 100 and 200 / 100 is the scale, 2. The 200 x 200 result leaves 200 units
  // of width, 100 on each side.
  EXPECT_EQ(image.DrawRect(rect, {100, 100}), (UIRect{100, 0, 200, 200}));
  // Here the width limits: scale 0.5 gives 400 x 50, with (200 - 50) / 2 = 75 below.
  EXPECT_EQ(image.DrawRect(rect, {800, 100}), (UIRect{0, 75, 400, 50}));
  EXPECT_EQ(image.DrawRect(rect, {0, 0}), rect) << "no sprite size, nothing to keep";
  image.fillMethod = ImageFillMethod::Horizontal;
  image.fillAmount = 0.5f;
  // The fill applies to the fitted 200 x 200 picture, so half is 100 wide. Half of the full
  // rectangle would be 200 wide.
  EXPECT_NEAR(Area(image.BuildMesh(rect, {100, 100})), 100 * 200, 1e-2);
}

}  // namespace
