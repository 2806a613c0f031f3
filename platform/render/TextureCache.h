#pragma once

#include <cstdint>
#include <map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Sprite;

// Sprite pictures made into textures of one SDL renderer, at the pixel size they are drawn at.
// The size asked for is rounded up to the next quarter octave of the sprite's own scale, so a
// sprite that grows or shrinks over a few frames reuses a handful of textures instead of making
// one per frame; drawing a texture a little larger than needed only scales it down.
//
// Textures not used for a while (kIdleFrames frames) are released at EndFrame; Clear releases
// all of them (the Renderer ties Clear to the runtime's memory clean-up).
class TextureCache {
 public:
  static constexpr int kMaxSide = 4096;
  static constexpr int64_t kIdleFrames = 600;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture at least pixelWidth x pixelHeight (as far as kMaxSide allows, keeping the
  // sprite's aspect ratio), or null when the SVG cannot be drawn (logged once per size).
  // Owned by the cache: valid until the next EndFrame or Clear.
  SDL_Texture* Get(const Sprite& sprite, int pixelWidth, int pixelHeight);

  void EndFrame();
  void Clear();
  std::size_t size() const { return entries_.size(); }
  // The pixels of every texture held: what the cache costs in memory, four bytes each.
  int64_t pixels() const;

  // The quarter-octave step of a scale, and the pixel size that a sprite is drawn at for it.
  static int ScaleStep(float scale);
  static std::pair<int, int> RasterSize(const Sprite& sprite, int step);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t pixels = 0;
    int64_t lastUse = 0;
    bool failed = false;  // not tried again until released
  };

  SDL_Renderer* renderer_;
  std::map<std::pair<uint64_t, int>, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace platform
