/*
 * Forwards handle calls to the shared TweenState, so a change made through one copy shows in all
 * of them. The setters return the handle itself, which lets calls be chained.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Time.h"

namespace platform {

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delayTicks = Time::SecondsToTicks(seconds < 0 ? 0 : seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (state_) state_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (state_) state_->SetTarget(target.Id());
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  // An ended tween takes no new callback: it would never run, yet it would keep whatever it
  // captures alive as long as a handle remains.
  if (state_ && state_->alive()) state_->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::Pause() {
  if (state_) state_->paused = true;
  return *this;
}

Tween& Tween::Play() {
  if (state_) state_->paused = false;
  return *this;
}

bool Tween::IsActive() const {
  return state_ && state_->alive();
}

bool Tween::IsPlaying() const {
  return IsActive() && !state_->paused;
}

void Tween::Complete() {
  if (state_) state_->Complete();
}

void Tween::Kill() {
  if (state_) state_->Kill();
}

}  // namespace platform
