#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Sprite;

// Sprite pictures made into textures of one SDL renderer.
//
// A sprite drawn at a steady size gets a texture of exactly that size (an exact texture), so that
// it is copied pixel for pixel: as sharp as the SVG allows, and through SDL's plain copy. A size
// that keeps changing (a tween, a panel that grows) would cost a rasterisation per frame, some
// milliseconds for a large SVG, and a texture per frame; while a size is new, the sprite is drawn
// from a texture at the next quarter octave of its own scale above it (a stepped texture), scaled
// down, so an animation reuses a handful of them. A size is steady once it has been asked for in
// kSteadyFrames frames running; a sprite that had no texture when its frame began gets exact
// textures at once, since nothing says that it moves.
//
// In still mode (SetStill: pictures that are kept, such as captures and screenshots) every
// texture handed out is exact, so a still never depends on the frames drawn before it.
//
// Filtering is fixed per texture (SDL applies a change to draws already queued): nearest for an
// exact texture asked for unturned, linear for every other. Pictures without a translucent pixel
// get no blending (SDL_BLENDMODE_NONE); drawing one translucent is the drawer's business.
//
// Memory: a texture unused for kIdleFrames frames (stepped: kIdleSteppedFrames) is released at
// EndFrame, and so are a sprite's least recently used exact textures beyond kExactPerSprite that
// were not used in the frame just ended. Clear releases everything (the Renderer ties it to the
// runtime's memory clean-up).
class TextureCache {
 public:
  static constexpr int kMaxSide = 4096;
  static constexpr int64_t kIdleFrames = 600;
  static constexpr int64_t kIdleSteppedFrames = 120;
  static constexpr int kSteadyFrames = 4;
  static constexpr std::size_t kExactPerSprite = 8;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture for drawing the sprite pixelWidth x pixelHeight large, `turned` when it is drawn
  // rotated (or otherwise not pixel for pixel); null when the SVG cannot be drawn (logged once per
  // size). Keeps the sprite's aspect ratio, covering both sides as far as kMaxSide allows. Owned
  // by the cache: valid until the next EndFrame or Clear.
  SDL_Texture* Get(const Sprite& sprite, int pixelWidth, int pixelHeight, bool turned);

  void SetStill(bool still) { still_ = still; }
  void EndFrame();
  void Clear();
  std::size_t size() const { return entries_.size(); }
  // The pixels of every texture held: what the cache costs in memory, four bytes each.
  int64_t pixels() const;

  // The quarter-octave step of a scale, and the pixel size that a sprite is drawn at for it.
  static int ScaleStep(float scale);
  static std::pair<int, int> RasterSize(const Sprite& sprite, int step);
  // The pixel size an exact texture is rasterised at to cover pixelWidth x pixelHeight.
  static std::pair<int, int> ExactSize(const Sprite& sprite, int pixelWidth, int pixelHeight);

 private:
  enum class Kind : uint8_t { Stepped, Exact, ExactTurned };
  // Sprite serial, kind, then the step (stepped) or the asked-for width and height (exact).
  using Key = std::tuple<uint64_t, Kind, int, int>;
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t pixels = 0;
    int64_t lastUse = 0;
    bool failed = false;  // not tried again until released
  };
  struct Sighting {
    int64_t lastFrame = 0;
    int frames = 0;  // frames running, up to lastFrame
  };

  bool HasTextures(uint64_t serial) const;
  bool Steady(const Key& key);
  std::map<Key, Entry>::iterator Make(const Key& key, const Sprite& sprite, int width, int height,
                                      bool smooth);
  std::map<Key, Entry>::iterator Release(std::map<Key, Entry>::iterator it);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::map<Key, Sighting> sightings_;  // exact sizes asked for lately
  std::set<uint64_t> fresh_;           // sprites without textures when this frame began
  int64_t frame_ = 0;
  bool still_ = false;
};

}  // namespace platform
