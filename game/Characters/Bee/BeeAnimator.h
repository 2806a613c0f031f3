#pragma once

#include <memory>

#include "game/Characters/Bee/Bee.h"
#include "platform/core/Reflect.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Characters::Bee {

// Flaps a bee's wings: every toChangeFrame seconds it moves on to the next of the wing frames that
// all bees of the level share (the level controller's BeeNestManager), cross-fading to it through
// a second renderer, the fader, over toFadeFrame seconds. The frames cycle 1, 2, ..., last, 0, 1,
// ...; until the first change the bee shows the picture its renderer was given.
class BeeAnimator : public platform::Component {
 public:
  // The renderer that fades the next frame in; without one the picture switches at once.
  platform::Ref<platform::SpriteRenderer> _fader;

  void OnSceneStart() override;
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<BeeAnimator>& t);

 private:
  void Animate(const std::shared_ptr<const platform::Sprite>& sprite, float duration);

  float beeUpdate = 0;
  int current = 0;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  platform::Ref<Bee> bee;
  platform::Tween animation;
};

}  // namespace Characters::Bee
