#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

// True when no pixel of the surface lets what is below show through.
bool Opaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & f->Amask) != f->Amask) return false;
    }
  }
  return true;
}

// Both sides at most kMaxSide, keeping their ratio.
std::pair<int, int> Capped(float w, float h) {
  const float longest = std::max(w, h);
  const float k = longest > TextureCache::kMaxSide ? TextureCache::kMaxSide / longest : 1.f;
  return {std::clamp(math::CeilToInt(w * k - 1e-3f), 1, TextureCache::kMaxSide),
          std::clamp(math::CeilToInt(h * k - 1e-3f), 1, TextureCache::kMaxSide)};
}

}  // namespace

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

std::pair<int, int> TextureCache::ExactSize(const Sprite& sprite, int pixelWidth, int pixelHeight) {
  const Vector2 px = sprite.pixelSize();
  const float w = static_cast<float>(std::max(pixelWidth, 1));
  const float h = static_cast<float>(std::max(pixelHeight, 1));
  const float sx = w / px.x;
  const float sy = h / px.y;
  // Sides in the sprite's own ratio to within a pixel are taken as asked, so that the texture
  // matches the drawn rectangle; a stretched sprite is rasterised to cover its longer stretch
  // and scaled down in the other direction.
  if (std::fabs(sx - sy) * std::max(px.x, px.y) <= 1) return Capped(w, h);
  const float scale = std::max(sx, sy);
  return Capped(px.x * scale, px.y * scale);
}

bool TextureCache::HasTextures(uint64_t serial) const {
  const auto it = entries_.lower_bound(Key{serial, Kind::Stepped, 0, 0});
  return it != entries_.end() && std::get<0>(it->first) == serial;
}

bool TextureCache::Steady(const Key& key) {
  Sighting& s = sightings_[key];
  if (s.frames == 0 || s.lastFrame < frame_ - 1) {
    s.frames = 1;
  } else if (s.lastFrame == frame_ - 1) {
    s.frames = std::min(s.frames + 1, kSteadyFrames);
  }
  s.lastFrame = frame_;
  return s.frames >= kSteadyFrames;
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, int pixelWidth, int pixelHeight, bool turned) {
  pixelWidth = std::max(pixelWidth, 1);
  pixelHeight = std::max(pixelHeight, 1);
  const uint64_t serial = sprite.serial();
  if (!HasTextures(serial)) fresh_.insert(serial);
  const Key exact{serial, turned ? Kind::ExactTurned : Kind::Exact, pixelWidth, pixelHeight};
  const bool steady = Steady(exact);
  auto it = entries_.find(exact);
  if (it == entries_.end() && (still_ || steady || fresh_.contains(serial))) {
    const auto [w, h] = ExactSize(sprite, pixelWidth, pixelHeight);
    it = Make(exact, sprite, w, h, turned);
  }
  if (it == entries_.end()) {
    const Vector2 px = sprite.pixelSize();
    const int step = ScaleStep(
        std::max(static_cast<float>(pixelWidth) / px.x, static_cast<float>(pixelHeight) / px.y));
    const Key stepped{serial, Kind::Stepped, step, 0};
    it = entries_.find(stepped);
    if (it == entries_.end()) {
      const auto [w, h] = RasterSize(sprite, step);
      it = Make(stepped, sprite, w, h, true);
    }
  }
  it->second.lastUse = frame_;
  return it->second.texture;
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::Make(const Key& key,
                                                                              const Sprite& sprite,
                                                                              int width, int height,
                                                                              bool smooth) {
  const auto it = entries_.emplace(key, Entry{}).first;
  Entry& e = it->second;
  e.failed = true;
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.svg().data(), static_cast<int>(sprite.svg().size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    log::Error("Cannot draw sprite {0} at {1}x{2}: {3}", sprite.name(), width, height,
               SDL_GetError());
    return it;
  }
  // SDL_image rounds the raster's sides up after scaling in floats, so a side can come out one
  // pixel longer than asked, a pixel that the picture hardly reaches: it is left out.
  SDL_Surface* raster = surface;
  if ((surface->w == width + 1 || surface->h == height + 1) && surface->w <= width + 1 &&
      surface->h <= height + 1) {
    raster = SDL_CreateRGBSurfaceWithFormatFrom(
        surface->pixels, std::min(surface->w, width), std::min(surface->h, height),
        surface->format->BitsPerPixel, surface->pitch, surface->format->format);
    if (!raster) raster = surface;
  }
  const bool opaque = Opaque(raster);
  // Pixel for pixel only when the raster came out exactly as large as the rectangle asked for.
  const bool exactFit = std::get<1>(key) == Kind::Exact && raster->w == std::get<2>(key) &&
                        raster->h == std::get<3>(key);
  e.texture = SDL_CreateTextureFromSurface(renderer_, raster);
  e.pixels = int64_t{raster->w} * raster->h;
  if (raster != surface) SDL_FreeSurface(raster);
  SDL_FreeSurface(surface);
  if (!e.texture) {
    log::Error("Cannot make a texture of sprite {0}: {1}", sprite.name(), SDL_GetError());
    return it;
  }
  e.failed = false;
  SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture,
                          smooth || !exactFit ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return it;
}

int64_t TextureCache::pixels() const {
  int64_t sum = 0;
  for (const auto& [key, e] : entries_) sum += e.pixels;
  return sum;
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::Release(
    std::map<Key, Entry>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  return entries_.erase(it);
}

void TextureCache::EndFrame() {
  ++frame_;
  fresh_.clear();
  std::erase_if(sightings_, [this](const auto& s) { return s.second.lastFrame < frame_ - 1; });
  for (auto it = entries_.begin(); it != entries_.end();) {
    const int64_t idle = std::get<1>(it->first) == Kind::Stepped ? kIdleSteppedFrames : kIdleFrames;
    it = frame_ - it->second.lastUse > idle ? Release(it) : std::next(it);
  }
  // Each sprite's exact textures beyond the limit, least recently used first; those used in the
  // frame just ended stay, so that a frame never loses what it draws.
  std::vector<std::map<Key, Entry>::iterator> group;
  for (auto it = entries_.begin(); it != entries_.end();) {
    const uint64_t serial = std::get<0>(it->first);
    group.clear();
    for (; it != entries_.end() && std::get<0>(it->first) == serial; ++it) {
      if (std::get<1>(it->first) != Kind::Stepped) group.push_back(it);
    }
    if (group.size() <= kExactPerSprite) continue;
    std::sort(group.begin(), group.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
    std::size_t left = group.size();
    for (auto g : group) {
      if (left <= kExactPerSprite || g->second.lastUse >= frame_ - 1) break;
      Release(g);
      --left;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [key, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  entries_.clear();
  sightings_.clear();
  fresh_.clear();
}

}  // namespace platform
