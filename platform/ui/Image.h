#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UIRect.h"

namespace platform {

class Sprite;

// How much of a picture is shown. None shows it whole and ignores fillAmount.
enum class ImageFillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

// A picture (or, without a sprite, a plain tinted rectangle) filling its RectTransform.
//
// Filling shows the fraction fillAmount (clamped to 0..1) of the picture:
// - Horizontal: from fillOrigin 0 = left or 1 = right;
// - Vertical: from fillOrigin 0 = bottom or 1 = top;
// - Radial360: a sweep about the centre starting at fillOrigin 0 = bottom, 1 = right, 2 = top,
//   3 = left, clockwise or not. The sweep angle is measured on the picture stretched to a
//   square, so every eighth of a turn uncovers exactly an eighth of the picture.
// preserveAspect draws the sprite as large as fits, centred, at its own aspect ratio; touches
// still count over the whole rectangle.
class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  ImageFillMethod fillMethod = ImageFillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  static void Reflect(TypeBuilder<Image>& t);

  // The part of `rect` the picture covers, for a sprite of `spriteSize` (any unit; a zero size
  // means no aspect to keep).
  UIRect DrawRect(UIRect rect, Vector2 spriteSize) const;
  // The triangles of the visible part of the picture drawn over `rect`.
  UIMesh BuildMesh(UIRect rect, Vector2 spriteSize) const;
};

}  // namespace platform
