#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Math.h"

struct SDL_Texture;

namespace platform {

class Font;
class Renderer;

// Text runs made into textures once and reused while they keep being drawn; a run not drawn for
// kIdleFrames frames is released. White text, tinted when drawn.
//
// Lifetime: one cache serves one Renderer and must die before it (the app declares it right
// after its Renderer). While it lives it is the one canvases use; without one, canvases make
// and release text textures every frame, which is correct but slower.
class TextTextureCache {
 public:
  static constexpr int64_t kIdleFrames = 120;

  explicit TextTextureCache(Renderer& renderer);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // The cache serving `renderer`, or null.
  static TextTextureCache* For(const Renderer& renderer);

  struct Texture {
    SDL_Texture* texture = nullptr;  // null when the text cannot be drawn
    Vector2 size;                    // pixels
  };
  // Owned by the cache; valid for the current frame.
  Texture Get(const Font& font, int pixels, bool bold, const std::string& text);
  std::size_t size() const { return entries_.size(); }

  // A texture owned by the caller (SDL_DestroyTexture), for drawing without a cache.
  static Texture Make(Renderer& renderer, const Font& font, int pixels, bool bold,
                      const std::string& text);

 private:
  struct Entry {
    Texture texture;
    int64_t lastUse = 0;
  };
  void Sweep(int64_t frame);

  Renderer& renderer_;
  // By font file rather than font object, so that a font reloaded at another address (or a
  // freed one whose address is reused) never meets a stale texture.
  std::map<std::tuple<std::string, int, bool, std::string>, Entry> entries_;
  int64_t sweptAt_ = -1;
  TextTextureCache* previous_ = nullptr;
};

}  // namespace platform
