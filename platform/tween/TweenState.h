#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

// The running state of one tween, shared by its handles and by whoever drives it (the
// TweenSystem, or the sequence that holds it). Time is counted in the engine's ticks, so a tween
// of 0.5 s ends exactly on the 30th frame of 1/60 s.
//
// Life: waiting (its delay) -> running -> completed, or killed at any point before completion.
// The start value is read when the delay has passed, not when the tween is made. A tween bound
// to a target dies (without completing) once the target is destroyed.
class TweenState {
 public:
  enum class Phase { Waiting, Running, Completed, Killed };

  TweenState() = default;
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  int64_t delayTicks = 0;
  int64_t durationTicks = 0;
  Ease ease = kDefaultEase;
  bool ignoreTimeScale = false;
  bool paused = false;
  // Held by a sequence, which drives it; the TweenSystem leaves it alone.
  bool nested = false;
  std::function<void()> onComplete;

  void SetTarget(ObjectId target) {
    target_ = target;
    hasTarget_ = true;
  }

  Phase phase() const { return phase_; }
  // Neither completed nor killed, and its target (if any) still exists.
  bool alive() const;
  int64_t totalTicks() const { return delayTicks + durationTicks; }
  int64_t elapsedTicks() const { return elapsed_; }

  // Moves the tween's clock forward to `ticks` since it was made (never backwards): begins it
  // once its delay has passed, updates it, and completes it at the end, running its completion
  // once. The completion runs after the phase has become Completed, so inside it the tween no
  // longer counts as playing.
  void Goto(int64_t ticks);
  void Advance(int64_t deltaTicks) { Goto(elapsed_ + deltaTicks); }
  // Jumps to the end, paused or not, and completes.
  void Complete();
  // Stops where it is; its completion never runs.
  void Kill();

 protected:
  // Reads the start value.
  virtual void Begin() {}
  // `progress` is the eased fraction of the duration, `localTicks` the time since Begin.
  virtual void Update(float progress, int64_t localTicks) = 0;
  // Writes the exact end state.
  virtual void Finish() = 0;
  virtual void OnKilled() {}

 private:
  Phase phase_ = Phase::Waiting;
  int64_t elapsed_ = 0;
  ObjectId target_;
  bool hasTarget_ = false;
};

}  // namespace platform
