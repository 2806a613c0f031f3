#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// A read-back of what was drawn: 8-bit RGBA rows from the top, as SDL keeps them.
class PixelImage {
 public:
  struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
  };

  PixelImage() = default;
  PixelImage(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<uint8_t>& bytes() const { return rgba_; }

  // The pixel at screen position (x, y), origin bottom-left like every screen point; x and y
  // must lie inside the image.
  Rgba At(int x, int y) const;

  // Writes a PNG; false (and an error line in the log) when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

}  // namespace platform
