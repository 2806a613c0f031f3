/*
 * Builds tween states, sets their times in ticks and hands them to the current TweenSystem, so one
 * must exist before these calls. The moves and scales go through To, which ends in detail::Start;
 * a sequence is added directly, with no duration set here. Nothing moves during the call itself,
 * as a new tween is first advanced in a later pass of the system.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Time.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenSystem.h"

namespace platform::tween {

namespace {

// Waits out its delay and then completes, which is the call.
class DelayedCallTween final : public TweenState {
 protected:
  void Update(float, int64_t) override {}
  void Finish() override {}
};

Tween TransformTween(Transform& target, std::function<Vector3(Transform&)> get,
                     std::function<void(Transform&, Vector3)> set, Vector3 to, float duration) {
  // The closures hold a Ref because the target may be destroyed while the tween still exists; the
  // getter then yields a default value and the setter does nothing.
  Ref<Transform> ref(&target);
  return To<Vector3>(
      &target, [ref, get] { return ref ? get(*ref.Get()) : Vector3{}; },
      [ref, set](Vector3 v) {
        if (Transform* t = ref.Get()) set(*t, v);
      },
      to, duration);
}

}  // namespace

namespace detail {

std::shared_ptr<TweenState> Start(std::shared_ptr<TweenState> tween, float duration) {
  tween->durationTicks = Time::SecondsToTicks(duration < 0 ? 0 : duration);
  // Adding does not advance the tween, so a delay or ease chained onto the returned handle is
  // still in time.
  TweenSystem::Current().Add(tween);
  return tween;
}

}  // namespace detail

Tween Scale(Transform& target, Vector3 to, float duration) {
  return TransformTween(
      target, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, to, duration);
}

Tween Scale(Transform& target, float to, float duration) {
  return Scale(target, Vector3{to, to, to}, duration);
}

Tween LocalMove(Transform& target, Vector3 to, float duration) {
  return TransformTween(
      target, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Tween LocalMoveX(Transform& target, float to, float duration) {
  Ref<Transform> ref(&target);
  return To<float>(
      &target, [ref] { return ref ? ref->localPosition().x : 0.f; },
      [ref](float x) {
        if (Transform* t = ref.Get()) {
          Vector3 p = t->localPosition();
          p.x = x;
          t->SetLocalPosition(p);
        }
      },
      to, duration);
}

Tween ShakePosition(Transform& target, float duration, float strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  return Tween(detail::Start(
      std::make_shared<ShakeTween>(target, strength, vibrato, randomness, snapping, fadeOut),
      duration));
}

platform::Sequence Sequence() {
  auto state = std::make_shared<SequenceTween>();
  TweenSystem::Current().Add(state);
  return platform::Sequence(std::move(state));
}

Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto state = std::make_shared<DelayedCallTween>();
  state->onComplete = std::move(fn);
  state->ignoreTimeScale = ignoreTimeScale;
  state->delayTicks = Time::SecondsToTicks(delay < 0 ? 0 : delay);
  // With a duration of 0, the first pass at which the delay has run out does everything: Goto
  // begins the tween, finds no time left, finishes it and runs fn, without an Update. Even a delay
  // of 0 waits for a pass, so fn is not called from here.
  return Tween(detail::Start(std::move(state), 0));
}

void KillAll(bool complete) {
  TweenSystem::Current().KillAll(complete);
}

}  // namespace platform::tween
