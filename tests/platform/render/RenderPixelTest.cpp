#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "tests/platform/render/RenderTestScene.h"

namespace {

using platform::PixelImage;
using Rgba = platform::PixelImage::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class RenderPixelTest : public rendertest::RenderScene {};

TEST_F(RenderPixelTest, ClearsWithTheMainCameraBackground) {
  camera->backgroundColor = {0, 0, 1, 1};
  Draw();
  EXPECT_EQ(image.width(), 540);
  EXPECT_EQ(image.height(), 960);
  EXPECT_EQ(platform::Screen::width(), 540);
  EXPECT_EQ(image.At(0, 0), kBlue);
  EXPECT_EQ(image.At(539, 959), kBlue);
}

TEST_F(RenderPixelTest, SpritesLandWhereTheCameraSeesThem) {
  struct Case {
    std::string name;
    platform::Vector3 position;
    float rotation;
    platform::Vector3 scale;
    std::vector<platform::Vector2> inside;
    std::vector<platform::Vector2> outside;
  };
  // A 1 x 1 unit square; probes a little in from and beyond its edges.
  const std::vector<Case> cases = {
      {"at the origin",
       {0, 0, 0},
       0,
       {1, 1, 1},
       {{0, 0}, {0.45f, 0.45f}, {-0.45f, -0.45f}},
       {{0.55f, 0}, {0, -0.55f}}},
      {"moved", {-1, 2, 0}, 0, {1, 1, 1}, {{-1, 2}, {-1.45f, 2.45f}}, {{-0.45f, 2}, {0, 0}}},
      {"scaled", {1, -1, 0}, 0, {2, 0.5f, 1}, {{1.95f, -1}, {0.05f, -1}}, {{1, -0.7f}}},
      {"turned", {0, 0, 0}, 45, {1, 1, 1}, {{0, 0.65f}, {0.65f, 0}}, {{0.45f, 0.45f}}},
  };
  for (const Case& c : cases) {
    auto& s = AddSprite(rendertest::Square("#ff0000"), c.position);
    s.transform().SetRotation(c.rotation);
    s.transform().SetLocalScale(c.scale);
    Draw();
    for (auto p : c.inside) EXPECT_EQ(At(p.x, p.y), kRed) << c.name << " " << p.x << "," << p.y;
    for (auto p : c.outside) EXPECT_EQ(At(p.x, p.y), kBlack) << c.name << " " << p.x << "," << p.y;
    s.gameObject().SetActive(false);
  }
}

TEST_F(RenderPixelTest, SpriteUnderAnUnevenlyScaledParentIsSkewed) {
  platform::GameObject& parent = rt.activeScene().CreateObject("parent");
  parent.transform().SetLocalScale({3, 1, 1});
  auto& s = AddSprite(rendertest::Square("#ff0000"), {0, 0, 0});
  s.transform().SetParent(&parent.transform(), false);
  s.transform().SetLocalRotation(45);
  Draw();
  // The square's corners, at (0, +-0.707) and (+-0.707, 0) before the parent's scale, move to
  // (0, +-0.707) and (+-2.12, 0): a flat rhombus.
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(1.9f, 0), kRed);
  EXPECT_EQ(At(0, 0.65f), kRed);
  EXPECT_EQ(At(1, 0.6f), kBlack);
  EXPECT_EQ(At(2.3f, 0), kBlack);
}

TEST_F(RenderPixelTest, SortingOrderThenCreationOrderDecidesWhatIsOnTop) {
  struct Case {
    int first;
    int second;
    Rgba top;
  };
  const std::vector<Case> cases = {{0, 0, kGreen}, {1, 0, kRed}, {-3, -2, kGreen}, {5, 4, kRed}};
  for (const Case& c : cases) {
    auto& a = AddSprite(rendertest::Square("#ff0000"), {0, 0, 0}, c.first);
    auto& b = AddSprite(rendertest::Square("#00ff00"), {0.5f, 0, 0}, c.second);
    Draw();
    EXPECT_EQ(At(0.25f, 0), c.top) << c.first << " vs " << c.second;
    EXPECT_EQ(At(-0.25f, 0), kRed);
    EXPECT_EQ(At(0.75f, 0), kGreen);
    a.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
  }
}

TEST_F(RenderPixelTest, TintAlphaAndFlipsShowInThePixels) {
  camera->backgroundColor = {0, 0, 1, 1};
  auto& tinted = AddSprite(rendertest::Square("#ffffff"), {-1, 0, 0});
  tinted.color = {1, 1, 0, 0.5f};
  auto& flipped = AddSprite(rendertest::HalfAndHalf(), {1, 2, 0});
  flipped.flipX = true;
  AddSprite(rendertest::HalfAndHalf(), {1, -2, 0});
  auto& mirrored = AddSprite(rendertest::HalfAndHalf(), {1, 4, 0});
  mirrored.transform().SetLocalScale({-1, 1, 1});
  auto& turnedOver = AddSprite(rendertest::HalfAndHalf(), {-1, -3.5f, 0});
  turnedOver.transform().SetLocalScale({1, -1, 1});
  turnedOver.transform().SetRotation(90);
  auto& hidden = AddSprite(rendertest::Square("#ffffff"), {-1, 3, 0});
  hidden.color.a = 0;
  Draw();
  const Rgba mix = At(-1, 0);
  EXPECT_NEAR(mix.r, 128, 2);
  EXPECT_NEAR(mix.g, 128, 2);
  EXPECT_NEAR(mix.b, 127, 2);
  EXPECT_EQ(At(0.5f, 2), kGreen);
  EXPECT_EQ(At(1.5f, 2), kRed);
  EXPECT_EQ(At(0.5f, -2), kRed);
  EXPECT_EQ(At(1.5f, -2), kGreen);
  EXPECT_EQ(At(0.5f, 4), kGreen);
  EXPECT_EQ(At(1.5f, 4), kRed);
  // Turned a quarter after mirroring top and bottom: the left half now lies below.
  EXPECT_EQ(At(-1, -4), kRed);
  EXPECT_EQ(At(-1, -3), kGreen);
  EXPECT_EQ(At(-1, 3), (Rgba{0, 0, 255, 255}));
}

TEST_F(RenderPixelTest, OnlyLiveRenderersAreDrawn) {
  auto& off = AddSprite(rendertest::Square("#ff0000"), {-1, 0, 0});
  off.SetEnabled(false);
  auto& inactive = AddSprite(rendertest::Square("#ff0000"), {1, 0, 0});
  inactive.gameObject().SetActive(false);
  auto& destroyed = AddSprite(rendertest::Square("#ff0000"), {0, 2, 0});
  rt.Destroy(destroyed.gameObject());
  rt.Frame(1.0 / 60);
  Draw();
  EXPECT_EQ(At(-1, 0), kBlack);
  EXPECT_EQ(At(1, 0), kBlack);
  EXPECT_EQ(At(0, 2), kBlack);
  off.SetEnabled(true);
  Draw();
  EXPECT_EQ(At(-1, 0), kRed);
}

TEST_F(RenderPixelTest, LineIsDrawnAtItsWidthWithItsGradient) {
  platform::GameObject& go = rt.activeScene().CreateObject("line");
  go.transform().SetPosition({0, -2, 0});
  auto& line = go.AddComponent<platform::LineRenderer>();
  line.SetPositions({{-2, 0, 0}, {2, 0, 0}});
  line.startWidth = line.endWidth = 0.5f;
  line.colorGradient = platform::Gradient({1, 0, 0, 1}, {0, 0, 1, 1});
  Draw();
  const Rgba start = At(-1.95f, -2);
  EXPECT_GE(start.r, 250);
  EXPECT_LE(start.b, 5);
  const Rgba middle = At(0, -2.2f);
  EXPECT_NEAR(middle.r, 128, 2);
  EXPECT_NEAR(middle.b, 128, 2);
  EXPECT_EQ(At(0, -2.3f), kBlack);
  EXPECT_EQ(At(0, -1.7f), kBlack);
  EXPECT_EQ(At(2.05f, -2), kBlack);
}

// An overlay that fills a screen rectangle, as an interface canvas would.
class Panel : public platform::Drawable {
 public:
  platform::DrawPass drawPass() const override { return platform::DrawPass::Overlay; }
  int drawOrder() const override { return -100; }
  void Draw(platform::Renderer& r) override {
    sawCamera = r.camera() != nullptr;
    r.DrawTexture(nullptr, {0, 0}, {100, 50}, {0, 1, 0, 1});
  }
  bool sawCamera = true;
};

TEST_F(RenderPixelTest, OverlaysDrawInScreenSpaceOverTheWorld) {
  AddSprite(rendertest::Square("#ff0000", 2000), {0, 0, 0}, 100);
  Panel panel;
  panel.ShowDrawable();
  Draw();
  EXPECT_EQ(image.At(5, 5), kGreen);
  EXPECT_EQ(image.At(99, 49), kGreen);
  EXPECT_EQ(image.At(101, 5), kRed);
  EXPECT_EQ(image.At(5, 51), kRed);
  EXPECT_FALSE(panel.sawCamera);
}

// Drawing data can hold any number (a scene file's sizes, a runaway body): shapes that reach
// beyond what the rasteriser can hold are left out instead of exhausting memory or crashing it;
// the rest is drawn.
class FarShapes : public platform::Drawable {
 public:
  platform::DrawPass drawPass() const override { return platform::DrawPass::Overlay; }
  int drawOrder() const override { return 0; }
  void Draw(platform::Renderer& r) override {
    const platform::Color white{1, 1, 1, 1};
    // A picture stretched so wide that its texture is cut to the longest side allowed.
    SDL_Texture* texture = r.SpriteTexture(*rendertest::Square("#ff0000"), 2147483647, 38, false);
    for (SDL_Texture* t : {static_cast<SDL_Texture*>(nullptr), texture}) {
      for (const float far :
           {6.5e4f, 2.68435e8f, 2147483647.f, -3.4e38f, std::numeric_limits<float>::infinity(),
            std::numeric_limits<float>::quiet_NaN()}) {
        r.DrawGeometry(t,
                       {{{-far, -far}, white, {0, 0}},
                        {{far, -far}, white, {1, 0}},
                        {{-far, far}, white, {0, 1}},
                        {{far, far}, white, {1, 1}}},
                       {0, 1, 2, 1, 3, 2});
        r.DrawGeometry(t,
                       {{{-far / 2, 100}, white, {0, 0}},
                        {{far / 2, 100}, white, {1, 0}},
                        {{-far / 2, 250}, white, {0, 1}},
                        {{far / 2, 250}, white, {1, 1}}},
                       {0, 1, 2, 1, 3, 2});
        r.DrawTexture(t, {far, 10}, {100, 100}, white);
        r.DrawTexture(t, {10, 10}, {far, far}, white);
      }
    }
    r.DrawTexture(nullptr, {0, 0}, {100, 50}, {0, 1, 0, 1});
  }
};

TEST_F(RenderPixelTest, ShapesBeyondTheRasterisersRangeAreLeftOut) {
  FarShapes shapes;
  shapes.ShowDrawable();
  Draw();
  EXPECT_EQ(image.At(5, 5), kGreen);
  EXPECT_EQ(image.At(300, 300), kBlack);
}

TEST_F(RenderPixelTest, WithoutACameraOnlyOverlaysAreDrawnOnBlack) {
  camera->backgroundColor = {1, 1, 1, 1};
  AddSprite(rendertest::Square("#ff0000", 2000), {0, 0, 0});
  cameraObject->SetActive(false);
  Panel panel;
  panel.ShowDrawable();
  Draw();
  EXPECT_EQ(image.At(300, 300), kBlack);
  EXPECT_EQ(image.At(5, 5), kGreen);
}

TEST_F(RenderPixelTest, ScreenshotIsAPngOfTheFrame) {
  AddSprite(rendertest::Square("#ff0000"), {-1, 2, 0});
  rt.Frame(1.0 / 60);
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                     ("render_shot_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(renderer.SaveScreenshot(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 540);
  EXPECT_EQ(rgba->h, 960);
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  // World (-1, 2) is pixel (174, 672) from the bottom, row 960 - 1 - 672 from the top.
  const Uint8* p = px + (960 - 1 - 672) * rgba->pitch + 174 * 4;
  EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), kRed);
  const Uint8* corner = px;
  EXPECT_EQ((Rgba{corner[0], corner[1], corner[2], corner[3]}), kBlack);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
  EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent-dir/shot.png"));
}

TEST_F(RenderPixelTest, MemoryCleanupReleasesSpriteTextures) {
  AddSprite(rendertest::Square("#ff0000"), {0, 0, 0});
  rt.Frame(1.0 / 60);
  EXPECT_EQ(renderer.textures().size(), 1u);
  rt.RequestMemoryCleanup();
  EXPECT_EQ(renderer.textures().size(), 0u);
  Draw();
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(RenderPixelTest, SpritesGrowingOverFramesReuseAFewTextures) {
  auto& s = AddSprite(rendertest::Square("#ff0000"), {0, 0, 0});
  for (int i = 1; i <= 100; ++i) {
    s.transform().SetLocalScale({0.02f * static_cast<float>(i), 0.02f * static_cast<float>(i), 1});
    rt.Frame(1.0 / 60);
  }
  // 0.02 .. 2 is a factor of 100, about 6.6 octaves: some 27 quarter-octave steps.
  EXPECT_LE(renderer.textures().size(), 28u);
  EXPECT_GE(renderer.textures().size(), 20u);
}

}  // namespace

namespace {

// A camera that sees almost nothing magnifies every sprite far past the screen, and a line a
// trillion units wide covers everything: the frame still ends with a bounded picture. Sprites are
// rasterised at no more than twice the screen, and those off screen not at all.
TEST_F(RenderPixelTest, AHugeMagnificationKeepsTexturesBoundedAndSkipsWhatIsOffScreen) {
  camera->orthographicSize = 0.01f;
  AddSprite(rendertest::Square("#ff0000", 200), {0, 0, 0});
  AddSprite(rendertest::Square("#00ff00", 200), {50, 0, 0});  // far outside the view
  platform::GameObject& go = rt.activeScene().CreateObject("wide line");
  auto& line = go.AddComponent<platform::LineRenderer>();
  line.SetPositions({{-1, -1, 0}, {1, 1, 0}});
  line.startWidth = line.endWidth = 1e12f;
  Draw();
  EXPECT_EQ(renderer.textures().size(), 1u) << "the sprite off screen made no texture";
  // Twice the screen, rounded up to the next quarter octave.
  EXPECT_LE(renderer.textures().pixels(), int64_t{2300} * 2300);
  EXPECT_EQ(image.width(), 540);
}

}  // namespace

namespace {

// An upright sprite at rest is its SVG rasterised at the drawn size and copied pixel for pixel,
// at a whole pixel place however its position falls between pixels: nothing blurred by scaling.
TEST_F(RenderPixelTest, UprightSpritesAreTheirRasterCopiedPixelForPixel) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
      "<rect width=\"100\" height=\"100\" fill=\"#123456\"/>"
      "<circle cx=\"40\" cy=\"55\" r=\"33\" fill=\"#ffcc00\" stroke=\"#ff0000\" "
      "stroke-width=\"3\"/>"
      "<path d=\"M5 95 L95 5 L95 30 Z\" fill=\"#00ff88\"/></svg>";
  std::string error;
  const auto sprite = platform::Sprite::FromSvg(svg, "detail", error);
  ASSERT_TRUE(sprite) << error;
  // 100 px at 96 px a unit: drawn 96 px wide.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, 96, 96);
  SDL_RWclose(rw);
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* raster = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(raster, nullptr);
  const auto rasterAt = [raster](int x, int yFromTop) {
    const Uint8* p = static_cast<const Uint8*>(raster->pixels) + yFromTop * raster->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  // True when the picture holds the raster with its top-left corner at screen (x, top).
  const auto holdsRasterAt = [&](int x, int top) {
    for (int y = 0; y < 96; ++y) {
      for (int i = 0; i < 96; ++i) {
        if (image.At(x + i, top - y) != rasterAt(i, y)) return false;
      }
    }
    return true;
  };
  for (const platform::Vector3 at :
       {platform::Vector3{0, 0, 0}, {1.013f, -0.021f, 0}, {-1.5f, 2.4949f, 0}}) {
    auto& s = AddSprite(sprite, at);
    Draw();
    const platform::Vector3 centre = camera->WorldToScreenPoint(at);
    bool found = false;
    for (int dx = -2; dx <= 2 && !found; ++dx) {
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        found = holdsRasterAt(static_cast<int>(centre.x) - 48 + dx,
                              static_cast<int>(centre.y) + 47 + dy);
      }
    }
    EXPECT_TRUE(found) << "at " << at.x << ", " << at.y;
    s.gameObject().SetActive(false);
  }
  SDL_FreeSurface(raster);
}

// An opaque picture is copied without blending, but drawn translucent (a fade) it blends, and
// that in the same frame as a copy of it drawn opaque.
TEST_F(RenderPixelTest, AnOpaquePictureBlendsOnlyWhereItIsDrawnTranslucent) {
  camera->backgroundColor = {0, 0, 1, 1};
  const auto square = rendertest::Square("#ff0000");
  auto& faded = AddSprite(square, {-1, 0, 0});
  faded.color.a = 0.5f;
  AddSprite(square, {1, 0, 0});
  auto& turnedFaded = AddSprite(square, {0, 2, 0});
  turnedFaded.transform().SetRotation(30);
  turnedFaded.color.a = 0.5f;
  Draw();
  for (const platform::Vector2 p : {platform::Vector2{-1, 0}, {0, 2}}) {
    const Rgba mix = At(p.x, p.y);
    EXPECT_NEAR(mix.r, 128, 2) << p.x << "," << p.y;
    EXPECT_EQ(mix.g, 0);
    EXPECT_NEAR(mix.b, 127, 2) << p.x << "," << p.y;
  }
  EXPECT_EQ(At(1, 0), kRed);
}

}  // namespace
