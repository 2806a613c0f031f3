#include "game/Characters/Bee/BeeAnimator.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace Characters::Bee {

void BeeAnimator::OnSceneStart() {
  bee = gameObject().GetComponent<Bee>();
  if (!bee) {
    platform::log::Error("BeeAnimator on {0} needs a Bee", name());
    return;
  }
  spriteRenderer = bee->spriteRenderer;
}

void BeeAnimator::OnFrame() {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (!engine) return;
  const Engine::BeeNestManager& m = engine->BeeNestManager;
  if (beeUpdate >= m.toChangeFrame) {
    // Without frames there is nothing to change to.
    if (!m.beeAnimations.empty()) {
      ++current;
      if (current >= static_cast<int>(m.beeAnimations.size())) current = 0;
      Animate(m.beeAnimations[static_cast<std::size_t>(current)], m.toFadeFrame);
    }
    beeUpdate = 0;
  }
  beeUpdate += platform::Time::deltaTime();
}

void BeeAnimator::Animate(const std::shared_ptr<const platform::Sprite>& sprite, float duration) {
  platform::SpriteRenderer* fader = _fader.Get();
  if (!fader) {
    if (platform::SpriteRenderer* own = spriteRenderer.Get()) own->sprite = sprite;
    return;
  }
  if (animation.IsPlaying()) animation.Kill();
  fader->sprite = sprite;
  // The fader shows the frame the way the bee shows its own picture.
  if (const platform::SpriteRenderer* own = spriteRenderer.Get()) {
    fader->flipX = own->flipX;
    fader->flipY = own->flipY;
  }
  // The fade dies with the fader; the completion reaches both renderers through handles, so a
  // renderer that is gone by then is left alone.
  const platform::Ref<platform::SpriteRenderer> faderRef = fader;
  const platform::Ref<platform::SpriteRenderer> ownRef = spriteRenderer;
  animation = platform::tween::Fade(*fader, 1.f, duration).OnComplete([faderRef, ownRef, sprite] {
    if (platform::SpriteRenderer* f = faderRef.Get()) f->color = platform::Color{1, 1, 1, 0};
    if (platform::SpriteRenderer* own = ownRef.Get()) own->sprite = sprite;
  });
}

void BeeAnimator::Reflect(platform::TypeBuilder<BeeAnimator>& t) {
  t.Field("_fader", &BeeAnimator::_fader);
}

}  // namespace Characters::Bee
