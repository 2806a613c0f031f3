#include "platform/render/PixelImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>

#include "platform/core/Log.h"

namespace platform {
namespace {

bool WriteWhole(SDL_Surface* surface, const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // Replacing it would replace a device or a folder, not write a picture.
    log::Error("Cannot write {0}: it is not a regular file", file.string());
    return false;
  }
  // Written under a name of its own and read back before it takes the asked name, so that a full
  // disk leaves no cut picture behind.
  std::string tmp = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    log::Error("Cannot write {0}: {1}", file.string(), std::strerror(errno));
    return false;
  }
  ::fchmod(fd, 0644);
  FILE* out = ::fdopen(fd, "wb");
  SDL_RWops* rw = out ? SDL_RWFromFP(out, SDL_TRUE) : nullptr;
  if (!rw) {
    if (out)
      std::fclose(out);
    else
      ::close(fd);
    ::unlink(tmp.c_str());
    log::Error("Cannot write {0}: {1}", file.string(), SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
  ok = SDL_RWclose(rw) == 0 && ok;
  if (ok) {
    SDL_Surface* back = IMG_Load(tmp.c_str());
    ok = back && back->w == surface->w && back->h == surface->h;
    if (back) SDL_FreeSurface(back);
  }
  if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) {
    const std::string why =
        ok ? std::strerror(errno) : "the written picture does not read back whole";
    ::unlink(tmp.c_str());
    log::Error("Cannot write {0}: {1}", file.string(), why);
    return false;
  }
  return true;
}

}  // namespace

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
  const bool ok = WriteWhole(surface, file);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
