#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

TextureCache::~TextureCache() {
  Clear();
}

int TextureCache::ScaleStep(float scale) {
  // Past kMaxSide every step gives the same raster; the clamp also keeps the step a small number.
  return math::CeilToInt(4 * std::log2(std::clamp(scale, 1e-3f, 1e6f)) - 1e-4f);
}

std::pair<int, int> TextureCache::RasterSize(const Sprite& sprite, int step) {
  const Vector2 px = sprite.pixelSize();
  float scale = std::exp2(static_cast<float>(step) / 4);
  scale = std::min(scale, static_cast<float>(kMaxSide) / std::max(px.x, px.y));
  return {std::clamp(math::CeilToInt(px.x * scale), 1, kMaxSide),
          std::clamp(math::CeilToInt(px.y * scale), 1, kMaxSide)};
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, int pixelWidth, int pixelHeight) {
  const Vector2 px = sprite.pixelSize();
  const float scale = std::max(static_cast<float>(std::max(pixelWidth, 1)) / px.x,
                               static_cast<float>(std::max(pixelHeight, 1)) / px.y);
  const int step = ScaleStep(scale);
  Entry& e = entries_[{sprite.serial(), step}];
  e.lastUse = frame_;
  if (e.texture || e.failed) return e.texture;
  e.failed = true;

  const auto [w, h] = RasterSize(sprite, step);
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.svg().data(), static_cast<int>(sprite.svg().size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    log::Error("Cannot draw sprite {0} at {1}x{2}: {3}", sprite.name(), w, h, SDL_GetError());
    return nullptr;
  }
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!e.texture) {
    log::Error("Cannot make a texture of sprite {0}: {1}", sprite.name(), SDL_GetError());
    return nullptr;
  }
  e.failed = false;
  e.pixels = int64_t{w} * h;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  return e.texture;
}

int64_t TextureCache::pixels() const {
  int64_t sum = 0;
  for (const auto& [key, e] : entries_) sum += e.pixels;
  return sum;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUse > kIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [key, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  entries_.clear();
}

}  // namespace platform
