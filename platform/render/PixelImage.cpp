#include "platform/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

#include "platform/core/Log.h"

namespace platform {

PixelImage::PixelImage(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  assert(rgba_.size() == static_cast<std::size_t>(width_) * height_ * 4);
}

PixelImage::Rgba PixelImage::At(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
  const std::size_t i = (row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

bool PixelImage::SavePng(const std::filesystem::path& file) const {
  if (empty()) {
    log::Error("No picture to write to {0}", file.string());
    return false;
  }
  // SDL only reads the bytes here; the surface does not outlive this call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::Error("Cannot make a picture for {0}: {1}", file.string(), SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) log::Error("Cannot write {0}: {1}", file.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
