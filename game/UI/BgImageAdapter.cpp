/*
 * Looks up the image on its own object and takes two sizes into locals that nothing uses
 * afterwards. A missing image, sprite or canvas gives a default Vector2 instead of a null access.
 */
#include "game/UI/BgImageAdapter.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace UI {

void BgImageAdapter::Reflect(platform::TypeBuilder<BgImageAdapter>& t) {
  t.Field("canvas", &BgImageAdapter::canvas);
}

void BgImageAdapter::OnSceneStart() {
  const platform::Image* image = gameObject().GetComponent<platform::Image>();
  // Read as the scenes expect, and left as they are.
  [[maybe_unused]] const platform::Vector2 spriteSize =
      image && image->sprite ? image->sprite->pixelSize() : platform::Vector2{};
  [[maybe_unused]] const platform::Vector2 canvasSize =
      canvas ? canvas->size() : platform::Vector2{};
}

}  // namespace UI
