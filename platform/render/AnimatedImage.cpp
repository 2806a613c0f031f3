/*
 * Holds a GIF as its raw bytes and turns it into timed frames on demand. FromBytes checks only the
 * header, so a damaged body shows up later, in Decode. Decode hands out shared frames and
 * remembers them through a weak pointer: simultaneous players share one set, and it is freed when
 * the last of them lets go. FrameAt then maps a playing time to a frame index.
 */
#include "platform/render/AnimatedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include "platform/core/JsonText.h"

namespace platform {

AnimationFrames::AnimationFrames(std::vector<SDL_Surface*> surfaces, std::vector<int> delaysMs)
    : surfaces_(std::move(surfaces)), delaysMs_(std::move(delaysMs)) {
  // Raising each delay to at least 1 ms keeps the total above zero whenever there are frames,
  // which the modulo in FrameAt needs.
  for (int& d : delaysMs_) {
    if (d <= 0) d = kDefaultDelayMs;
    totalMs_ += d;
  }
}

AnimationFrames::~AnimationFrames() {
  for (SDL_Surface* s : surfaces_) SDL_FreeSurface(s);
}

int AnimationFrames::FrameAt(double seconds, bool loop) const {
  // Written as a negation so that NaN also gives frame 0.
  if (surfaces_.empty() || !(seconds > 0)) return 0;
  // Whole milliseconds, so that a frame boundary is met exactly at its stated time.
  double ms = std::floor(seconds * 1000.0 + 1e-6);
  if (loop) {
    // With delays of 100 and 200 ms, 0.35 s is 350 ms, which wraps to 50 and shows frame 0.
    // Without looping, 350 is past the total of 300 and the last frame stays.
    ms = std::fmod(ms, static_cast<double>(totalMs_));
  } else if (ms >= static_cast<double>(totalMs_)) {
    return count() - 1;
  }
  // Takes off each frame's delay until the rest falls inside one: at 100 ms, frame 0 (100 ms long)
  // is already over and frame 1 shows.
  int64_t at = static_cast<int64_t>(ms);
  for (int i = 0; i < count(); ++i) {
    if (at < delaysMs_[static_cast<std::size_t>(i)]) return i;
    at -= delaysMs_[static_cast<std::size_t>(i)];
  }
  return count() - 1;
}

AnimatedImage::AnimatedImage(std::string bytes, std::string name, Vector2 pixelSize)
    : bytes_(std::move(bytes)), name_(std::move(name)), pixelSize_(pixelSize) {}

std::shared_ptr<AnimatedImage> AnimatedImage::FromBytes(std::string bytes, std::string name,
                                                        std::string& error) {
  // "GIF87a" or "GIF89a", then the logical screen's width and height, little-endian.
  if (bytes.size() < 10 || (bytes.compare(0, 6, "GIF87a") != 0 && bytes.compare(0, 6, "GIF89a"))) {
    error = name + ": not a GIF file";
    return nullptr;
  }
  // The low byte comes first: 0x40 0x01 is 64 + 256 = 320. The unsigned char casts stop bytes from
  // 0x80 up turning negative. The size test above covers the last byte read, at index 9.
  auto u16 = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at])) |
           static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const int w = u16(6);
  const int h = u16(8);
  if (w == 0 || h == 0) {
    error = name + ": the GIF has no size";
    return nullptr;
  }
  if (w > kMaxSide || h > kMaxSide) {
    error = name + ": the GIF is larger than " + std::to_string(kMaxSide) + " pixels a side";
    return nullptr;
  }
  const Vector2 size{static_cast<float>(w), static_cast<float>(h)};
  return std::make_shared<AnimatedImage>(std::move(bytes), std::move(name), size);
}

std::shared_ptr<AnimatedImage> AnimatedImage::LoadFile(const std::filesystem::path& file,
                                                       std::string& error) {
  std::string bytes;
  if (!JsonText::ReadFile(file, file.filename().string(), bytes, error)) return nullptr;
  return FromBytes(std::move(bytes), file.filename().string(), error);
}

std::shared_ptr<const AnimationFrames> AnimatedImage::Decode(std::string& error) const {
  if (auto held = decoded_.lock()) return held;
  // The stream reads bytes_ in place without a copy. The 1 passed to the loader makes it close the
  // stream, on failure too.
  SDL_RWops* in = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  IMG_Animation* anim = in ? IMG_LoadAnimationTyped_RW(in, 1, "GIF") : nullptr;
  if (!anim || anim->count <= 0) {
    error = name_ + ": " + (anim ? std::string("no frames") : std::string(IMG_GetError()));
    if (anim) IMG_FreeAnimation(anim);
    return nullptr;
  }
  std::vector<SDL_Surface*> surfaces;
  std::vector<int> delays;
  for (int i = 0; i < anim->count; ++i) {
    // One pixel layout for every frame, whatever the decoder made, so drawing needs no case.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(anim->frames[i], SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) {
      // The converted surfaces are still raw pointers here; AnimationFrames owns them only once it
      // is built.
      for (SDL_Surface* done : surfaces) SDL_FreeSurface(done);
      error = name_ + ": " + SDL_GetError();
      IMG_FreeAnimation(anim);
      return nullptr;
    }
    surfaces.push_back(s);
    delays.push_back(anim->delays[i]);
  }
  // Frees the decoder's own frames; the converted ones are separate copies.
  IMG_FreeAnimation(anim);
  auto frames = std::make_shared<const AnimationFrames>(std::move(surfaces), std::move(delays));
  decoded_ = frames;
  return frames;
}

}  // namespace platform
