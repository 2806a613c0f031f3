#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Drawable.h"

namespace platform {

class Sprite;

// Draws a sprite centred on its object, turned and scaled with it, tinted by `color` (alpha
// included), mirrored by the flips. Drawn while live, in the world pass at `sortingOrder`.
class SpriteRenderer : public Component, public Drawable {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color{};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<SpriteRenderer>& t);

  int drawOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;

  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }
};

}  // namespace platform
