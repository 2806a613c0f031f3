#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextTextureCache.h"
#include "tests/platform/render/RenderTestScene.h"
#include "tests/platform/render/UiTestScene.h"

using platform::Color;
using platform::Image;
using platform::PixelImage;
using platform::Renderer;
using uitest::UiScene;

namespace {

using Rgba = PixelImage::Rgba;
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// A headless software-rendered frame of a 1080 x 1920 reference canvas on a 540 x 960 screen,
// with no camera (a black background), probed at known pixels.
class UiPaint : public ::testing::Test {
 protected:
  Image& Box(const char* name, Color color, UiScene::Placement p, platform::GameObject* parent) {
    Image& image = s.Add(name, p, parent).gameObject().AddComponent<Image>();
    image.color = color;
    return image;
  }
  // Bottom-left corner pinned at (x, y) reference units, size w x h.
  static UiScene::Placement At(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}};
  }

  UiScene s{{540, 960}};
  Renderer renderer{{.headless = true, .softwareRenderer = true, .width = 540, .height = 960}};
};

TEST_F(UiPaint, DrawsImagesFillsAndCanvasesInOrderOverTheWorld) {
  ASSERT_TRUE(renderer.ok());
  Box("Red", {1, 0, 0, 1}, At(200, 200, 200, 200), nullptr);
  Box("Blue", {0, 0, 1, 1}, At(300, 300, 200, 200), nullptr);  // later sibling: on top
  Image& bar = Box("Bar", {0, 1, 0, 1}, At(600, 1400, 400, 80), nullptr);
  bar.fillMethod = platform::ImageFillMethod::Horizontal;
  bar.fillAmount = 0.5f;
  platform::GameObject& top = s.rt.activeScene().CreateObject("Top");
  top.AddComponent<platform::RectTransform>();
  top.AddComponent<platform::Canvas>().sortingOrder = 1;
  Box("Green", {0, 1, 0, 1}, At(0, 0, 100, 100), &top);
  // The back canvas' full-width strip lies under the front canvas' green square.
  Box("Strip", {1, 0, 0, 1}, At(0, 0, 1080, 60), nullptr);

  const PixelImage frame = renderer.Capture();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.At(120, 120), kRed);
  EXPECT_EQ(frame.At(175, 175), kBlue) << "overlap: the later sibling";
  EXPECT_EQ(frame.At(240, 240), kBlue);
  EXPECT_EQ(frame.At(90, 90), kBlack);
  EXPECT_EQ(frame.At(350, 720), kGreen) << "filled half of the bar";
  EXPECT_EQ(frame.At(450, 720), kBlack) << "empty half of the bar";
  EXPECT_EQ(frame.At(20, 20), kGreen) << "the front canvas covers the back one";
  EXPECT_EQ(frame.At(100, 20), kRed);
}

TEST_F(UiPaint, ACanvasDrawnWithTheWorldLiesAmongTheSpritesByOrderAndUnderTheOverlays) {
  ASSERT_TRUE(renderer.ok());
  platform::GameObject& eye = s.rt.activeScene().CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 0, -10});
  eye.AddComponent<platform::Camera>().backgroundColor = {0, 0, 0, 1};
  // The camera shows 5.6 x 10 world units: a 100-unit square covers the screen.
  const auto sprite = [&](const char* fill, int order, float size) {
    platform::GameObject& go = s.rt.activeScene().CreateObject(fill);
    go.transform().SetLocalScale({size, size, 1});
    auto& r = go.AddComponent<platform::SpriteRenderer>();
    r.sprite = rendertest::Square(fill);
    r.sortingOrder = order;
  };
  sprite("#00ff00", -20, 100);  // behind the backdrop: hidden everywhere
  sprite("#ff0000", 5, 1);      // in front of it: one world unit square at the centre
  platform::GameObject& back = s.rt.activeScene().CreateObject("Scenery");
  back.AddComponent<platform::RectTransform>();
  platform::Canvas& canvas = back.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WithWorld;
  canvas.sortingOrder = 0;  // above the overlay's order, still under it
  Box("Backdrop", {0, 0, 1, 1}, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}}, &back);
  s.canvas->sortingOrder = -5;
  Box("Badge", {0, 1, 0, 1}, At(0, 0, 100, 100), nullptr);

  const PixelImage frame = renderer.Capture();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.At(270, 480), kRed) << "the sprite of a higher order lies on the backdrop";
  EXPECT_EQ(frame.At(400, 800), kBlue) << "the backdrop hides the sprite of a lower order";
  EXPECT_EQ(frame.At(20, 20), kGreen) << "the overlay lies on the backdrop";
}

TEST_F(UiPaint, DrawsSpritesUprightAtTheirAspectWhenAsked) {
  ASSERT_TRUE(renderer.ok());
  // 200 x 100 px: blue upper half, red lower half.
  std::string error;
  const std::shared_ptr<const platform::Sprite> flag = platform::Sprite::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
      R"(<rect x="0" y="0" width="200" height="50" fill="#0000ff"/>)"
      R"(<rect x="0" y="50" width="200" height="50" fill="#ff0000"/></svg>)",
      "flag", error);
  ASSERT_TRUE(flag) << error;
  Image& image = Box("Flag", {1, 1, 1, 1}, At(100, 100, 400, 400), nullptr);
  image.sprite = flag;
  image.preserveAspect = true;
  // The 200 x 200 px square at (50, 50) on the screen shows the flag 200 x 100, centred.
  const PixelImage frame = renderer.Capture();
  EXPECT_EQ(frame.At(150, 170), kBlue) << "the top of the picture is up";
  EXPECT_EQ(frame.At(150, 130), kRed);
  EXPECT_EQ(frame.At(150, 80), kBlack) << "no picture below the centred band";
  EXPECT_EQ(frame.At(150, 220), kBlack) << "nor above it";
}

TEST_F(UiPaint, DrawsLabelTextInItsColourInsideItsRectangle) {
  ASSERT_TRUE(renderer.ok());
  platform::TextTextureCache cache(renderer);
  platform::Label& label = s.Add("Caption", At(100, 1000, 800, 300), nullptr)
                               .gameObject()
                               .AddComponent<platform::Label>();
  label.text = "\u2588\u2588 <color=#0000ff>\u2588\u2588</color>";  // full blocks
  label.fontSize = 200;
  label.color = {1, 0, 0, 1};
  label.alignment = platform::UIAlignment::MiddleLeft;
  const PixelImage frame = renderer.Capture();
  // The label spans 50..450 x 500..650 on the screen; its line is centred at y = 575.
  int red = 0;
  int blue = 0;
  int outside = 0;
  for (int y = 400; y < 760; y += 4) {
    for (int x = 0; x < 540; x += 4) {
      const Rgba p = frame.At(x, y);
      if (p == kBlack) continue;
      const bool inside = x >= 50 && x < 450 && y >= 470 && y < 680;
      if (!inside) ++outside;
      if (p.r > 200 && p.b < 50) ++red;
      if (p.b > 200 && p.r < 50) ++blue;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100) << "the tagged run keeps its own colour";
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(frame.At(60, 575).r, 255) << "the first block starts at the left edge";
  EXPECT_GT(cache.size(), 0u) << "text textures are kept for the next frame";
}

}  // namespace
