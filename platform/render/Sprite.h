#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

// A picture drawn from an SVG document. Its size in the world is its SVG size in px divided by
// 100, its pivot is its centre. Pixels are made only when it is drawn, at the size it is drawn
// at (see TextureCache). Held by components as std::shared_ptr<const Sprite>.
//
// The SVG size comes from the root element's width and height (plain numbers or px), else from
// its viewBox. SDL2_image's reader draws no <text>, and wants gradients inside <defs>.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // Null, with `error` set, when the text is not an SVG document with a size.
  static std::shared_ptr<Sprite> FromSvg(std::string svg, std::string name, std::string& error);
  // The loader registered with Assets.
  static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file, std::string& error);

  const std::string& name() const { return name_; }
  const std::string& svg() const { return svg_; }
  // Width and height in SVG px.
  Vector2 pixelSize() const { return pixelSize_; }
  // Width and height in world units.
  Vector2 size() const { return pixelSize_ / kPixelsPerUnit; }
  // Unique for the life of the process; identifies the sprite in texture caches.
  uint64_t serial() const { return serial_; }

  Sprite(std::string svg, std::string name, Vector2 pixelSize);

 private:
  std::string svg_;
  std::string name_;
  Vector2 pixelSize_;
  uint64_t serial_;
};

}  // namespace platform
