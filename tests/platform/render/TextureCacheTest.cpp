#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

using platform::TextureCache;

std::shared_ptr<const platform::Sprite> Svg(const std::string& body, int w, int h) {
  std::string error;
  auto s = platform::Sprite::FromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                         std::to_string(w) + "\" height=\"" + std::to_string(h) +
                                         "\">" + body + "</svg>",
                                     "test", error);
  EXPECT_TRUE(s) << error;
  return s;
}
// Covers its whole canvas, so it lets nothing below show through.
std::shared_ptr<const platform::Sprite> Opaque(int w = 100, int h = 50) {
  return Svg("<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                 "\" fill=\"#c00\"/>",
             w, h);
}
std::shared_ptr<const platform::Sprite> Disc() {
  return Svg("<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#0c0\"/>", 100, 100);
}

std::pair<int, int> SizeOf(SDL_Texture* t) {
  int w = 0;
  int h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return {w, h};
}

// A cache over SDL's software renderer drawing into a small surface: no window needed.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(sdl, nullptr);
  }
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(sdl);
};

TEST_F(TextureCacheTest, FilterAndBlendingFollowThePictureAndHowItIsDrawn) {
  constexpr SDL_ScaleMode kNearest = SDL_ScaleModeNearest;
  constexpr SDL_ScaleMode kLinear = SDL_ScaleModeLinear;
  constexpr SDL_BlendMode kNone = SDL_BLENDMODE_NONE;
  constexpr SDL_BlendMode kBlend = SDL_BLENDMODE_BLEND;
  constexpr int kMax = TextureCache::kMaxSide;
  struct Case {
    std::string name;
    std::shared_ptr<const platform::Sprite> sprite;
    int w, h;
    bool turned;
    std::pair<int, int> size;
    SDL_ScaleMode scale;
    SDL_BlendMode blend;
  };
  const std::vector<Case> cases = {
      {"opaque, upright", Opaque(), 40, 20, false, {40, 20}, kNearest, kNone},
      {"opaque, turned", Opaque(), 40, 20, true, {40, 20}, kLinear, kNone},
      // 18.5 pixels high: the last row is half covered.
      {"opaque, cut through a pixel", Opaque(), 37, 19, false, {37, 19}, kNearest, kBlend},
      {"translucent edges", Disc(), 61, 61, false, {61, 61}, kNearest, kBlend},
      // Stretched three to one: rasterised to cover the long side, scaled down in the other.
      {"stretched", Disc(), 90, 30, false, {90, 90}, kLinear, kBlend},
      {"past the largest side", Opaque(), 9000, 4500, false, {kMax, kMax / 2}, kLinear, kNone},
  };
  for (const Case& c : cases) {
    SDL_Texture* t = cache->Get(*c.sprite, c.w, c.h, c.turned);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(SizeOf(t), c.size) << c.name;
    SDL_ScaleMode scale{};
    SDL_BlendMode blend{};
    SDL_GetTextureScaleMode(t, &scale);
    SDL_GetTextureBlendMode(t, &blend);
    EXPECT_EQ(scale, c.scale) << c.name;
    EXPECT_EQ(blend, c.blend) << c.name;
  }
}

// A sprite animated in size uses a few stepped textures, each at least as large as asked, and
// once the size holds still it gets one of exactly that size; a still (a capture) gets exact
// textures at once.
TEST_F(TextureCacheTest, ChangingSizesShareSteppedTexturesUntilTheySettle) {
  const auto sprite = Opaque(100, 100);
  std::set<SDL_Texture*> seen;
  ASSERT_NE(cache->Get(*sprite, 5, 5, false), nullptr);  // first sight: exact at once
  cache->EndFrame();
  for (int px = 6; px <= 120; ++px) {
    SDL_Texture* t = cache->Get(*sprite, px, px, false);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(SizeOf(t).first, px);
    seen.insert(t);
    cache->EndFrame();
  }
  // 6 to 120 pixels is 4.3 octaves: some 19 quarter-octave steps, not 115 textures.
  EXPECT_LE(seen.size(), 20u);
  EXPECT_LE(cache->size(), 21u);
  std::pair<int, int> size;
  for (int frame = 0; frame < TextureCache::kSteadyFrames; ++frame) {
    size = SizeOf(cache->Get(*sprite, 120, 120, false));
    cache->EndFrame();
  }
  EXPECT_EQ(size, (std::pair{120, 120}));

  cache->Get(*sprite, 50, 50, false);  // a new size in motion
  EXPECT_NE(SizeOf(cache->Get(*sprite, 51, 51, false)), (std::pair{51, 51}));
  cache->SetStill(true);
  EXPECT_EQ(SizeOf(cache->Get(*sprite, 51, 51, false)), (std::pair{51, 51}));
  cache->SetStill(false);
}

TEST_F(TextureCacheTest, ASpriteKeepsFewExactTexturesButNeverLosesThoseItDraws) {
  const auto sprite = Opaque(100, 100);
  const auto steady = [&](const std::vector<int>& sizes) {
    std::vector<SDL_Texture*> out;
    for (int frame = 0; frame < TextureCache::kSteadyFrames; ++frame) {
      out.clear();
      for (int px : sizes) out.push_back(cache->Get(*sprite, px, px, false));
      cache->EndFrame();
    }
    return out;
  };
  // Twenty sizes held one after another: only the latest few stay (once the stepped textures
  // used on the way have gone idle).
  for (int px = 10; px < 30; ++px) steady({px});
  for (int64_t frame = 0; frame <= TextureCache::kIdleSteppedFrames; ++frame) {
    cache->Get(*sprite, 29, 29, false);
    cache->EndFrame();
  }
  EXPECT_LE(cache->size(), TextureCache::kExactPerSprite);
  cache->Clear();
  // Twelve sizes drawn in every frame all stay, and are not made again.
  std::vector<int> sizes;
  for (int px = 40; px < 52; ++px) sizes.push_back(px);
  const std::vector<SDL_Texture*> first = steady(sizes);
  const std::vector<SDL_Texture*> later = steady(sizes);
  EXPECT_EQ(first, later);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(SizeOf(later[i]), (std::pair{sizes[i], sizes[i]}));
  }
  // Unused for long enough, everything goes.
  for (int64_t frame = 0; frame <= TextureCache::kIdleFrames; ++frame) cache->EndFrame();
  EXPECT_EQ(cache->size(), 0u);
  EXPECT_EQ(cache->pixels(), 0);
}

}  // namespace
