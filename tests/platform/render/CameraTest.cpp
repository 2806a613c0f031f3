/*
 * Checks how an orthographic Camera converts points between screen, viewport and world, and which
 * camera counts as the main one. Cameras are made in the scene of the fixture's Runtime, and the
 * conversions also depend on the size held by Screen. That size is shared between tests, so the
 * fixture sets it back after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

using platform::Camera;
using platform::Vector3;

// Compares each axis with a small tolerance, since the conversions round in float.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Screen::SetSize(540, 960); }

  // The size is half the height of the view in world units, so the default of 5 shows 10 units
  // from bottom to top.
  Camera& Make(const std::string& name, Vector3 at, float size = 5) {
    platform::GameObject& go = rt.activeScene().CreateObject(name);
    go.transform().SetPosition(at);
    Camera& c = go.AddComponent<Camera>();
    c.orthographicSize = size;
    return c;
  }

  platform::Runtime rt;
};

// The z of a screen point is its distance in front of the camera: from a camera at z -10, a depth
// of 10 lands at z 0 and a depth of 0 stays at -10.
TEST_F(CameraTest, ConvertsBetweenScreenViewportAndWorld) {
  struct Case {
    std::string name;
    int width;
    int height;
    Vector3 camera;
    float size;
    Vector3 screen;
    Vector3 world;
  };
  // For a 9:16 portrait screen and size 5 the view is 5.625 x 10 units.
  const std::vector<Case> cases = {
      {"centre", 540, 960, {0, 0, -10}, 5, {270, 480, 10}, {0, 0, 0}},
      {"top right corner", 540, 960, {0, 0, -10}, 5, {540, 960, 0}, {2.8125f, 5, -10}},
      {"bottom left corner", 540, 960, {0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
      {"moved camera", 540, 960, {3, -2, -10}, 5, {270, 480, 10}, {3, -2, 0}},
      {"larger size", 1080, 1920, {0, 0, -10}, 10, {1080, 1920, 10}, {5.625f, 10, 0}},
      {"landscape", 1920, 1080, {1, 1, 0}, 2, {0, 0, 0}, {1 - 32.f / 9, -1, 0}},
  };
  // In the landscape case half the width is 2 * 1920 / 1080 = 32/9, so the bottom left corner lies
  // that far left of the camera and 2 below it.
  for (const Case& c : cases) {
    platform::Screen::SetSize(c.width, c.height);
    Camera& cam = Make(c.name, c.camera, c.size);
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world, c.name + " screen to world");
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, c.name + " world to screen");
    // Viewport coordinates are fractions of the screen, so the centre is (0.5, 0.5); the depth
    // passes through unchanged.
    const Vector3 viewport{c.screen.x / static_cast<float>(c.width),
                           c.screen.y / static_cast<float>(c.height), c.screen.z};
    ExpectNear(cam.ViewportToWorldPoint(viewport), c.world, c.name + " viewport to world");
    ExpectNear(cam.WorldToViewportPoint(c.world), viewport, c.name + " world to viewport");
    EXPECT_FLOAT_EQ(cam.aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
    cam.gameObject().SetActive(false);
  }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstLiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = Make("first", {});
  Camera& second = Make("second", {});
  EXPECT_EQ(Camera::main(), &first);
  second.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &second);
  // A disabled camera is passed over even though it still has the tag.
  second.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Re-enabled cameras keep their creation order, not the order they came back in.
  second.gameObject().SetTag("Untagged");
  // The second camera comes back before the first, so ordering by return would pick the wrong one.
  second.SetEnabled(true);
  first.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &first);
  rt.Destroy(first.gameObject());
  rt.Frame(1.0 / 60);
  EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
