// A small software compositor for the content tools: rasterises the game's SVG sprites with
// SDL2_image at the size their world or interface scale gives, and draws them into an ARGB
// canvas laid out like the level camera (11.25 x 20 world units, portrait) or the 1080 x 1920
// interface reference canvas. No window and no renderer are needed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace compose {

struct Vec {
  double x = 0;
  double y = 0;
};

class Canvas {
 public:
  // w x h pixels showing viewW x viewH world units centred on (0, 0); y goes up in the world.
  Canvas(std::string spritesDir, int w, int h, double viewW = 11.25, double viewH = 20.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  double pxPerUnit() const { return ppu_; }
  // Pixels of the canvas per pixel of the 1080 x 1920 interface reference canvas.
  double uiScale() const { return double(w_) / 1080.0; }

  void clear(std::uint32_t argb);
  // A world sprite (100 px of its SVG = 1 unit), pivot at its centre.
  bool sprite(const std::string& rel, Vec world, double scale = 1.0, bool flipX = false,
              double alpha = 1.0, double rotDeg = 0.0);
  // An interface sprite placed by its centre in reference-canvas pixels (y down).
  bool ui(const std::string& rel, Vec refPx, double scale = 1.0, double alpha = 1.0);
  // Same, but only the left `fill` fraction of the sprite (fill amount of a horizontal bar).
  bool uiFilled(const std::string& rel, Vec refPx, double fill, double scale = 1.0);
  // A fully covering background scaled to the canvas.
  bool background(const std::string& rel);
  // The drawn line: round dots stamped along a world polyline.
  void line(const std::vector<Vec>& pts, double widthUnits, std::uint32_t argb);

  Vec toPx(Vec world) const { return {w_ / 2.0 + world.x * ppu_, h_ / 2.0 - world.y * ppu_}; }
  const std::uint32_t* pixels() const { return static_cast<const std::uint32_t*>(surf_->pixels); }
  SDL_Surface* surface() { return surf_; }
  bool savePng(const std::string& path) const;

 private:
  SDL_Surface* raster(const std::string& rel, int w, int h, int* natW, int* natH);
  // A UI sprite rasterised at its natural size times the canvas's UI scale times `scale`; null
  // when it cannot be read.
  SDL_Surface* rasterUi(const std::string& rel, double scale);
  void blit(SDL_Surface* s, double cx, double cy, bool flipX, double alpha, double rotDeg,
            int clipW = -1);
  void disc(double cx, double cy, double r, std::uint32_t argb);

  std::string dir_;
  int w_;
  int h_;
  double ppu_;
  SDL_Surface* surf_;
  std::map<std::tuple<std::string, int, int>, SDL_Surface*> cache_;
  std::map<std::string, std::pair<int, int>> natural_;
};

// GIF89a writer: frames of identical size (ARGB), one shared palette built from the frames,
// LZW-compressed, looping forever.
class GifWriter {
 public:
  GifWriter(int w, int h) : w_(w), h_(h) {}
  void add(const std::uint32_t* argb, int delayCs);
  bool write(const std::string& path) const;

 private:
  int w_;
  int h_;
  std::vector<std::vector<std::uint32_t>> frames_;
  std::vector<int> delays_;
};

}  // namespace compose
