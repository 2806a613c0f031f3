#pragma once

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned rectangle: corner (x, y) at its minimum and a size that is never negative once
// a layout has produced it. In screen space y grows upwards (origin bottom-left).
struct UIRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so that two touching elements both claim their shared border.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  // The largest rectangle of the aspect ratio of `size`, centred in this one; this one itself
  // when either has no area.
  UIRect Fitted(Vector2 size) const {
    if (!(size.x > 0 && size.y > 0 && width > 0 && height > 0)) return *this;
    const float k = width / size.x < height / size.y ? width / size.x : height / size.y;
    const Vector2 c = center();
    return {c.x - size.x * k * 0.5f, c.y - size.y * k * 0.5f, size.x * k, size.y * k};
  }
  bool operator==(const UIRect&) const = default;
};

}  // namespace platform
