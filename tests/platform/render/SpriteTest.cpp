/*
 * Checks how the size declared in an SVG becomes a sprite's pixel and world size, and how large a
 * texture is rasterised for a given draw scale. The size cases pass little more than a root tag,
 * several of them unclosed, so the size has to come from that tag's attributes. The asset test
 * writes a real file and points the static asset root at its folder; the others build their
 * sprites from strings in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

using platform::Sprite;
using platform::Vector2;

TEST(SpriteTest, SizeComesFromTheSvgRootElement) {
  struct Case {
    std::string name;
    std::string svg;
    // Empty when FromSvg must refuse the text.
    std::optional<Vector2> pixels;
  };
  const std::vector<Case> cases = {
      {"width and height", R"(<svg width="120" height="80"></svg>)", Vector2{120, 80}},
      {"px units", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height='32px'>)",
       Vector2{64, 32}},
      {"viewBox only", R"(<svg viewBox="0 0 300 150">)", Vector2{300, 150}},
      {"viewBox with commas", R"(<svg viewBox="-10,-10,50,25">)", Vector2{50, 25}},
      {"percent falls back to viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 20">)",
       Vector2{40, 20}},
      {"after an XML prologue", "<?xml version=\"1.0\"?>\n<svg\n  width=\"10\"\n  height=\"30\">",
       Vector2{10, 30}},
      {"stroke-width is not width", R"(<svg stroke-width="3" viewBox="0 0 8 4">)", Vector2{8, 4}},
      {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
      {"only one side", R"(<svg width="10">)", std::nullopt},
      {"not svg", "<html></html>", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    auto s = Sprite::FromSvg(c.svg, c.name, error);
    if (!c.pixels) {
      EXPECT_EQ(s, nullptr) << c.name;
      // The name handed to FromSvg has to turn up in the message. The string is new for each case,
      // so text left by an earlier failure can't satisfy this.
      EXPECT_NE(error.find(c.name), std::string::npos) << c.name << ": " << error;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.name << ": " << error;
    EXPECT_EQ(s->pixelSize(), *c.pixels) << c.name;
    // 100 pixels make one world unit: 120 x 80 gives 1.2 x 0.8.
    EXPECT_EQ(s->size(), *c.pixels / 100) << c.name;
  }
}

TEST(SpriteTest, LoadsThroughTheAssetRegistry) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "sprite_test_assets";
  std::filesystem::create_directories(dir / "sprites");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before Load reads it.
  std::ofstream(dir / "sprites" / "dot.svg") << R"(<svg width="50" height="25"></svg>)";
  platform::RegisterRenderTypes();
  const auto oldRoot = platform::Assets::Root();
  platform::Assets::SetRoot(dir);
  std::string error;
  auto dot = platform::Assets::Load<Sprite>("sprites/dot.svg", error);
  ASSERT_NE(dot, nullptr) << error;
  EXPECT_EQ(dot->size(), (Vector2{0.5f, 0.25f}));
  EXPECT_EQ(platform::Assets::Load<Sprite>("sprites/missing.svg", error), nullptr);
  platform::Assets::SetRoot(oldRoot);
  std::filesystem::remove_all(dir);
}

TEST(SpriteTest, TexturesAreMadeAtRoundedUpQuarterOctaves) {
  std::string error;
  auto s = Sprite::FromSvg(R"(<svg width="100" height="50"></svg>)", "s", error);
  ASSERT_NE(s, nullptr);
  struct Case {
    float scale;
    int step;
  };
  // Each step is 2^(1/4) ~ 1.19 larger than the one before.
  const std::vector<Case> cases = {{1, 0}, {1.1f, 1},  {1.18f, 1},  {1.2f, 2},
                                   {2, 4}, {0.5f, -4}, {0.45f, -4}, {0.4f, -5}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::TextureCache::ScaleStep(c.scale), c.step) << c.scale;
    // The step sets the size, not the scale itself: 1.1 rounds up to step 1, about 119 pixels wide
    // where 110 are needed. The bounds below allow nothing smaller than asked and at most one step
    // more, plus a pixel for rounding.
    const auto [w, h] = platform::TextureCache::RasterSize(*s, c.step);
    EXPECT_GE(static_cast<float>(w), 100 * c.scale - 0.01f) << c.scale;
    EXPECT_GE(static_cast<float>(h), 50 * c.scale - 0.01f) << c.scale;
    EXPECT_LE(static_cast<float>(w), 100 * c.scale * 1.19f + 1) << c.scale;
  }
  // The longer side never passes the limit, and the aspect ratio is kept.
  const auto [w, h] = platform::TextureCache::RasterSize(*s, 60);
  // Step 60 is a scale of 2^15, over three million pixels wide, so the limit decides.
  EXPECT_EQ(w, platform::TextureCache::kMaxSide);
  EXPECT_EQ(h, platform::TextureCache::kMaxSide / 2);
}

}  // namespace
