#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenState.h"

namespace platform {

// A handle to a tween made by the functions of platform::tween. Copies share the tween; a
// default handle names none, and every call on it does nothing. A handle stays valid after its
// tween has ended, and then reads as neither active nor playing.
//
// Settings (delay, ease, time scale) take effect if made before the tween begins, that is, in
// the frame in which it was made.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Waits this long (seconds) before it begins.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // With true it advances by real time, unaffected by the game's time scale.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Binds it to an object: once that object is destroyed the tween dies without completing.
  Tween& SetTarget(const Object& target);
  // Replaces the completion, which runs once, when the tween ends or is completed.
  Tween& OnComplete(std::function<void()> fn);
  Tween& Pause();
  Tween& Play();

  // Not yet completed or killed, and its target still exists.
  bool IsActive() const;
  // Active and not paused; also true during its delay. False from the moment it completes, so
  // also inside its own completion.
  bool IsPlaying() const;
  // Jumps to the end (writing the end value) and runs the completion.
  void Complete();
  // Stops it where it is, without completing.
  void Kill();

  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<TweenState>& state() const { return state_; }

 protected:
  std::shared_ptr<TweenState> state_;
};

}  // namespace platform
