/*
 * Draws SVG sprites, discs and lines in software onto an ARGB surface, and writes frames of such
 * pixels as an animated GIF. World drawings are placed through toPx and ppu_, interface drawings
 * through uiScale(); both end in blit or disc, which mix pixels with blend. Sprites pass through
 * raster, which remembers natural sizes and finished rasters for the life of the canvas. GifWriter
 * only collects copies of frames until write, which builds one palette for all of them, so the
 * frames have to be added first.
 */
#include "tools/clips/compose.h"

#include <gif_lib.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace compose {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Source-over mixing with colours that are not premultiplied, which is why the sum is divided by
// the resulting alpha. White at alphaMul 0.5 over opaque black gives 127.5 per channel, which
// rounds to 128, and alpha stays 255.
inline std::uint32_t blend(std::uint32_t dst, std::uint32_t src, double alphaMul) {
  const double sa = double(src >> 24) / 255.0 * alphaMul;
  if (sa <= 0.0) return dst;
  const double da = double(dst >> 24) / 255.0;
  const double oa = sa + da * (1.0 - sa);
  auto ch = [&](int shift) {
    const double s = double((src >> shift) & 0xFF);
    const double d = double((dst >> shift) & 0xFF);
    const double v = oa > 0 ? (s * sa + d * da * (1.0 - sa)) / oa : 0.0;
    return std::uint32_t(std::clamp(v + 0.5, 0.0, 255.0));
  };
  return (std::uint32_t(std::clamp(oa * 255.0 + 0.5, 0.0, 255.0)) << 24) | (ch(16) << 16) |
         (ch(8) << 8) | ch(0);
}

}  // namespace

// The smaller ratio is taken so that the whole view fits: 11.25 x 20 units on 1080 x 1920 give 96
// px per unit both ways.
Canvas::Canvas(std::string spritesDir, int w, int h, double viewW, double viewH)
    : dir_(std::move(spritesDir)), w_(w), h_(h), ppu_(std::min(w / viewW, h / viewH)) {
  surf_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  clear(0xFFFFFFFF);
}

// The canvas owns the cached rasters; pointers handed out by raster are borrowed and end here.
Canvas::~Canvas() {
  for (auto& [k, s] : cache_) SDL_FreeSurface(s);
  SDL_FreeSurface(surf_);
}

// Replaces pixels, alpha included, without blending. Filling in one run relies on 32-bit rows
// having no padding.
void Canvas::clear(std::uint32_t argb) {
  auto* p = static_cast<std::uint32_t*>(surf_->pixels);
  std::fill(p, p + std::size_t(w_) * std::size_t(h_), argb);
}

// With a width or height of 0 this only reports the natural size, and the null it returns is then
// no error. On a failed load natW and natH are left untouched, so callers preset them to 0 and
// test for that. A failure is not remembered: the next call tries the file again.
SDL_Surface* Canvas::raster(const std::string& rel, int w, int h, int* natW, int* natH) {
  const std::string path = dir_ + "/" + rel;
  auto nat = natural_.find(rel);
  if (nat == natural_.end()) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s == nullptr) {
      std::fprintf(stderr, "compose: cannot load %s: %s\n", path.c_str(), IMG_GetError());
      return nullptr;
    }
    nat = natural_.emplace(rel, std::make_pair(s->w, s->h)).first;
    SDL_FreeSurface(s);
  }
  if (natW) *natW = nat->second.first;
  if (natH) *natH = nat->second.second;
  if (w <= 0 || h <= 0) return nullptr;
  // The exact pixel size is part of the key, so a sprite that changes scale during a clip adds one
  // raster per size.
  auto key = std::make_tuple(rel, w, h);
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (s == nullptr) return nullptr;
  // blit reads the pixels as 32-bit ARGB words, so the format must be this one.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  cache_[key] = conv;
  return conv;
}

// Walks over the target pixels and looks up the source pixel for each, so a rotated sprite has no
// holes. (cx, cy) is the sprite's centre in canvas pixels. A clipW of 0 or more limits the source
// columns; a negative one means no limit.
void Canvas::blit(SDL_Surface* s, double cx, double cy, bool flipX, double alpha, double rotDeg,
                  int clipW) {
  if (s == nullptr) return;
  auto* dst = static_cast<std::uint32_t*>(surf_->pixels);
  const auto* src = static_cast<const std::uint32_t*>(s->pixels);
  const int sp = s->pitch / 4;
  const int sw = clipW >= 0 ? std::min(clipW, s->w) : s->w;
  const double c = std::cos(rotDeg * kPi / 180.0);
  const double sn = std::sin(rotDeg * kPi / 180.0);
  // Half the diagonal covers the sprite at any angle: 30 x 40 px gives 25, plus 1 for rounding.
  // The bounds are then cut to the canvas, so no write falls outside it.
  const double half = 0.5 * std::hypot(double(s->w), double(s->h)) + 1;
  const int x0 = std::max(0, int(cx - half));
  const int x1 = std::min(w_ - 1, int(cx + half));
  const int y0 = std::max(0, int(cy - half));
  const int y1 = std::min(h_ - 1, int(cy + half));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // inverse rotation (the world's counter-clockwise turn is clockwise on screen)
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      // At 90 degrees a pixel 10 above the centre (dy = -10) reads u = w/2 + 10, so the sprite's
      // right side points up. The half pixels in dx and dy sample at pixel centres.
      double u = c * dx - sn * dy + s->w / 2.0;
      const double v = sn * dx + c * dy + s->h / 2.0;
      // Mirroring comes after the rotation is undone, so the sprite is flipped along its own axis
      // and not the screen's.
      if (flipX) u = s->w - u;
      // A plain cast would turn -0.3 into 0 and repeat the edge column; floor gives -1, which is
      // skipped below.
      const int iu = int(std::floor(u));
      const int iv = int(std::floor(v));
      if (iu < 0 || iv < 0 || iu >= sw || iv >= s->h) continue;
      std::uint32_t& d = dst[std::size_t(y) * std::size_t(surf_->pitch / 4) + std::size_t(x)];
      d = blend(d, src[iv * sp + iu], alpha);
    }
  }
}

// 100 px of a sprite's natural size are one world unit: at 96 px per unit and scale 1, a sprite
// 200 px wide is drawn 192 px wide.
bool Canvas::sprite(const std::string& rel, Vec world, double scale, bool flipX, double alpha,
                    double rotDeg) {
  int nw = 0, nh = 0;
  raster(rel, 0, 0, &nw, &nh);
  // Still 0 means that raster could not load the file.
  if (nw == 0) return false;
  const int w = std::max(1, int(std::lround(nw / 100.0 * ppu_ * scale)));
  const int h = std::max(1, int(std::lround(nh / 100.0 * ppu_ * scale)));
  SDL_Surface* s = raster(rel, w, h, nullptr, nullptr);
  const Vec p = toPx(world);
  blit(s, p.x, p.y, flipX, alpha, rotDeg);
  return s != nullptr;
}

// Interface sprites scale from their natural pixels by uiScale(), without the 100 px per unit of
// the world.
SDL_Surface* Canvas::rasterUi(const std::string& rel, double scale) {
  int nw = 0, nh = 0;
  raster(rel, 0, 0, &nw, &nh);
  if (nw == 0) return nullptr;
  const double k = uiScale() * scale;
  return raster(rel, std::max(1, int(std::lround(nw * k))), std::max(1, int(std::lround(nh * k))),
                nullptr, nullptr);
}

bool Canvas::ui(const std::string& rel, Vec refPx, double scale, double alpha) {
  SDL_Surface* s = rasterUi(rel, scale);
  if (s == nullptr) return false;
  blit(s, refPx.x * uiScale(), refPx.y * uiScale(), false, alpha, 0.0);
  return true;
}

// Shows the left part of a bar: with a raster 200 px wide, fill 0.55 keeps columns 0 to 109. The
// position is still the centre of the full bar, so the left end stays put as the fill changes.
bool Canvas::uiFilled(const std::string& rel, Vec refPx, double fill, double scale) {
  SDL_Surface* s = rasterUi(rel, scale);
  if (s == nullptr) return false;
  blit(s, refPx.x * uiScale(), refPx.y * uiScale(), false, 1.0, 0.0,
       int(std::lround(s->w * std::clamp(fill, 0.0, 1.0))));
  return true;
}

// blit ignores a null surface, so a background that cannot be loaded leaves the canvas as it was
// and returns false.
bool Canvas::background(const std::string& rel) {
  SDL_Surface* s = raster(rel, w_, h_, nullptr, nullptr);
  blit(s, w_ / 2.0, h_ / 2.0, false, 1.0, 0.0);
  return s != nullptr;
}

void Canvas::disc(double cx, double cy, double r, std::uint32_t argb) {
  auto* dst = static_cast<std::uint32_t*>(surf_->pixels);
  const int x0 = std::max(0, int(cx - r - 1)), x1 = std::min(w_ - 1, int(cx + r + 1));
  const int y0 = std::max(0, int(cy - r - 1)), y1 = std::min(h_ - 1, int(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Coverage falls from 1 to 0 across one pixel at the rim, which smooths the edge: for r = 10
      // it is 1 at distance 9.5, 0.5 at 10 and 0 at 10.5.
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      if (cover <= 0) continue;
      std::uint32_t& p = dst[std::size_t(y) * std::size_t(surf_->pitch / 4) + std::size_t(x)];
      p = blend(p, argb, cover);
    }
}

// Stamps overlapping discs along the path, which gives round ends and joints. The stamps blend
// over one another, so an opaque colour gives an even line. A single point draws one disc.
void Canvas::line(const std::vector<Vec>& pts, double widthUnits, std::uint32_t argb) {
  if (pts.empty()) return;
  const double r = widthUnits * ppu_ / 2.0;
  Vec prev = toPx(pts.front());
  disc(prev.x, prev.y, r, argb);
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const Vec p = toPx(pts[i]);
    const double len = std::hypot(p.x - prev.x, p.y - prev.y);
    // The spacing is a quarter of the radius but at least half a pixel: a width of 0.2 at 96 px
    // per unit has r = 9.6 and a stamp about every 2.4 px. Two equal points still get one step,
    // which avoids dividing by 0.
    const int steps = std::max(1, int(len / std::max(0.5, r * 0.25)));
    // Starts at 1 because the segment's first point was stamped already.
    for (int k = 1; k <= steps; ++k) {
      const double t = double(k) / steps;
      disc(prev.x + (p.x - prev.x) * t, prev.y + (p.y - prev.y) * t, r, argb);
    }
    prev = p;
  }
}

bool Canvas::savePng(const std::string& path) const {
  return IMG_SavePNG(surf_, path.c_str()) == 0;
}

// ------------------------------------------------------------------------------------------
// GIF89a

void GifWriter::add(const std::uint32_t* argb, int delayCs) {
  // The pixels are copied, so the caller may draw the next frame into the same buffer. frames_ and
  // delays_ grow together and share their index.
  frames_.emplace_back(argb, argb + std::size_t(w_) * std::size_t(h_));
  delays_.push_back(delayCs);
}

bool GifWriter::write(const std::string& path) const {
  // Palette by popularity of 5-bit-per-channel colours over all frames (flat art has few).
  std::vector<std::uint32_t> hist(32768, 0);
  // Keeps the top five bits of red, green and blue and drops alpha: 0xFF2D2440 has 5, 4 and 8,
  // which makes 5 * 1024 + 4 * 32 + 8 = 5256.
  auto key = [](std::uint32_t c) {
    return ((c >> 19) & 0x1F) << 10 | ((c >> 11) & 0x1F) << 5 | ((c >> 3) & 0x1F);
  };
  // Counting one pixel in three is enough to rank the colours; one that is missed still gets its
  // nearest palette entry in lookup.
  for (const auto& fr : frames_)
    for (std::size_t i = 0; i < fr.size(); i += 3) ++hist[key(fr[i])];
  std::vector<int> order(32768);
  for (int i = 0; i < 32768; ++i) order[i] = i;
  // Only the first 256 places need to be in order.
  std::partial_sort(order.begin(), order.begin() + 256, order.end(),
                    [&](int a, int b) { return hist[a] > hist[b]; });
  std::vector<std::array<int, 3>> pal;
  // Stops at the first colour that was not counted; the rest is filled with black, as the colour
  // map below takes 256 entries.
  for (int i = 0; i < 256 && hist[order[i]] > 0; ++i) {
    const int k = order[i];
    pal.push_back(
        {((k >> 10) & 0x1F) * 255 / 31, ((k >> 5) & 0x1F) * 255 / 31, (k & 0x1F) * 255 / 31});
  }
  while (pal.size() < 256) pal.push_back({0, 0, 0});
  // Remembers the palette entry per reduced colour, with -1 for not searched yet, so the search
  // over 256 entries runs once per colour and not once per pixel.
  std::vector<std::int16_t> nearest(32768, -1);
  auto lookup = [&](std::uint32_t c) {
    const int k = int(key(c));
    if (nearest[k] < 0) {
      const int r = ((k >> 10) & 0x1F) * 255 / 31, g = ((k >> 5) & 0x1F) * 255 / 31,
                b = (k & 0x1F) * 255 / 31;
      int best = 0;
      long bestD = 1L << 40;
      for (int i = 0; i < 256; ++i) {
        const long dr = r - pal[i][0], dg = g - pal[i][1], db = b - pal[i][2];
        // A squared distance that weighs green most and blue least, roughly as the eye does.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      nearest[k] = std::int16_t(best);
    }
    return std::uint8_t(nearest[k]);
  };

  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (!gif) return false;
  // Has to come before the screen descriptor, which writes the file header; the extension blocks
  // below belong to GIF89a.
  EGifSetGifVersion(gif, true);
  std::vector<GifColorType> colours;
  for (const auto& c : pal) {
    colours.push_back({GifByteType(c[0]), GifByteType(c[1]), GifByteType(c[2])});
  }
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  bool ok = map && EGifPutScreenDesc(gif, w_, h_, 8, 0, map) == GIF_OK;
  // Loop forever: the application extension's name block, then its sub-block (loop count 0).
  const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const GifByteType loopForever[] = {0x01, 0x00, 0x00};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK &&
       EGifPutExtensionBlock(gif, sizeof loopForever, loopForever) == GIF_OK &&
       EGifPutExtensionTrailer(gif) == GIF_OK;
  std::vector<GifPixelType> idx(std::size_t(w_) * std::size_t(h_));
  for (std::size_t fi = 0; ok && fi < frames_.size(); ++fi) {
    // Each frame is left in place for the next (no transparency).
    GraphicsControlBlock gcb{DISPOSE_DO_NOT, false, delays_[fi], NO_TRANSPARENT_COLOR};
    GifByteType gce[4];
    EGifGCBToExtension(&gcb, gce);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof gce, gce) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, w_, h_, false, nullptr) == GIF_OK;
    for (std::size_t i = 0; ok && i < idx.size(); ++i) idx[i] = lookup(frames_[fi][i]);
    // The whole frame goes in as one long line, since the pixels are coded as one stream in row
    // order.
    ok = ok && EGifPutLine(gif, idx.data(), int(idx.size())) == GIF_OK;
  }
  // Failures after the file was opened also arrive here, so the map is freed and the file closed
  // in those cases too. The close stands before ok in the condition below, because the other order
  // would skip it after a failure.
  GifFreeMapObject(map);
  return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace compose
