#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

// The tweens the game starts. Each is added to the current TweenSystem, begins in the frame it is
// made in (after its delay), uses kDefaultEase (OutQuad) unless told otherwise, and dies with the
// object it moves.
namespace platform::tween {

namespace detail {

std::shared_ptr<TweenState> Start(std::shared_ptr<TweenState> tween, float duration);

template <typename T>
concept HasColorField = requires(T& t) {
  { t.color } -> std::convertible_to<Color>;
};
template <typename T>
concept HasColorAccessors = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};

template <typename T>
Color ColorOf(T& t) {
  if constexpr (HasColorField<T>) {
    return t.color;
  } else {
    return t.color();
  }
}
template <typename T>
void SetColorOf(T& t, Color c) {
  if constexpr (HasColorField<T>) {
    t.color = c;
  } else {
    t.SetColor(c);
  }
}

}  // namespace detail

// Any value of type float, Vector3 or Color, through a getter and setter; bound to `target` when
// one is given.
template <typename V>
Tween To(const Object* target, std::function<V()> get, std::function<void(V)> set, V to,
         float duration) {
  auto state = std::make_shared<ValueTween<V>>(std::move(get), std::move(set), to);
  if (target) state->SetTarget(target->Id());
  return Tween(detail::Start(std::move(state), duration));
}

Tween Scale(Transform& target, Vector3 to, float duration);
// The same scale on all three axes.
Tween Scale(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
// Moves the local x only; y and z stay free for others to change meanwhile.
Tween LocalMoveX(Transform& target, float to, float duration);
// See ShakeTween. It ends exactly where it started.
Tween ShakePosition(Transform& target, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);

// The alpha of anything with a colour (a sprite renderer, an interface image): either a `color`
// field or `color()` and `SetColor(Color)`. Red, green and blue are left as they are at each step.
template <typename T>
requires std::derived_from<T, Object> &&
    (detail::HasColorField<T> || detail::HasColorAccessors<T>)Tween
    Fade(T& target, float alpha, float duration) {
  Ref<T> ref(&target);
  return To<float>(
      &target, [ref] { return ref ? detail::ColorOf(*ref.Get()).a : 0.f; },
      [ref](float a) {
        if (T* t = ref.Get()) {
          Color c = detail::ColorOf(*t);
          c.a = a;
          detail::SetColorOf(*t, c);
        }
      },
      alpha, duration);
}

// The whole colour, alpha included.
template <typename T>
requires std::derived_from<T, Object> &&
    (detail::HasColorField<T> || detail::HasColorAccessors<T>)Tween
    ColorTo(T& target, Color to, float duration) {
  Ref<T> ref(&target);
  return To<Color>(
      &target, [ref] { return ref ? detail::ColorOf(*ref.Get()) : Color{}; },
      [ref](Color c) {
        if (T* t = ref.Get()) detail::SetColorOf(*t, c);
      },
      to, duration);
}

// A new, empty sequence; it plays from the frame it is made in unless paused.
platform::Sequence Sequence();

// Calls `fn` after `delay` seconds, of real time when `ignoreTimeScale` (so also while the game
// stands still at a time scale of 0), of game time otherwise. Bound to no object; use SetTarget
// to make it die with one.
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

// Kills every tween, sequence and delayed call; with `complete` each is completed first.
void KillAll(bool complete = false);

}  // namespace platform::tween
