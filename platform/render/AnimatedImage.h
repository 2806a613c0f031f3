#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace platform {

// The decoded pictures of an AnimatedImage with how long each one stands. Shared by whoever
// plays them; the surfaces (32-bit, rows from the top) are freed with the last holder.
class AnimationFrames {
 public:
  // A frame whose stored delay is 0 or negative stands this long, as image viewers show it.
  static constexpr int kDefaultDelayMs = 100;

  // Takes ownership of the surfaces; `delaysMs` has one entry per surface.
  AnimationFrames(std::vector<SDL_Surface*> surfaces, std::vector<int> delaysMs);
  ~AnimationFrames();
  AnimationFrames(const AnimationFrames&) = delete;
  AnimationFrames& operator=(const AnimationFrames&) = delete;

  int count() const { return static_cast<int>(surfaces_.size()); }
  SDL_Surface* surface(int frame) const { return surfaces_[static_cast<std::size_t>(frame)]; }
  // Milliseconds, kDefaultDelayMs for a stored delay of 0 or less.
  int delayMs(int frame) const { return delaysMs_[static_cast<std::size_t>(frame)]; }
  // The sum of the delays, in seconds.
  double duration() const { return static_cast<double>(totalMs_) / 1000.0; }
  // The frame shown `seconds` after the start: the last frame from the end on, or, looping, the
  // frame at that time modulo the duration. Negative times show the first frame.
  int FrameAt(double seconds, bool loop) const;

 private:
  std::vector<SDL_Surface*> surfaces_;
  std::vector<int> delaysMs_;
  int64_t totalMs_ = 0;
};

// An animated picture (an animated GIF) in the assets. Loading keeps the file's bytes and
// checks its header; the frames are decoded by SDL2_image only when something plays them, and
// are shared while anyone holds them, so a menu that lists many clips holds one clip's pictures.
class AnimatedImage {
 public:
  // Larger pictures are refused: their frames would not fit in memory.
  static constexpr int kMaxSide = 4096;

  // The loader registered with Assets: null, with `error` set, for a file that is not a GIF.
  static std::shared_ptr<AnimatedImage> LoadFile(const std::filesystem::path& file,
                                                 std::string& error);
  // The same from bytes; `name` names it in messages.
  static std::shared_ptr<AnimatedImage> FromBytes(std::string bytes, std::string name,
                                                  std::string& error);

  const std::string& name() const { return name_; }
  // The logical screen size from the header, in pixels.
  Vector2 pixelSize() const { return pixelSize_; }

  // The decoded frames (decoded now unless someone still holds them), or null when the file
  // does not decode or has no frame; `error` says why.
  std::shared_ptr<const AnimationFrames> Decode(std::string& error) const;

  AnimatedImage(std::string bytes, std::string name, Vector2 pixelSize);

 private:
  std::string bytes_;
  std::string name_;
  Vector2 pixelSize_;
  mutable std::weak_ptr<const AnimationFrames> decoded_;
};

}  // namespace platform
