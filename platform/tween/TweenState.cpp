#include "platform/tween/TweenState.h"

#include <algorithm>
#include <utility>

namespace platform {

bool TweenState::alive() const {
  if (phase_ == Phase::Completed || phase_ == Phase::Killed) return false;
  return !hasTarget_ || Object::IsAlive(target_);
}

void TweenState::Goto(int64_t ticks) {
  if (phase_ == Phase::Completed || phase_ == Phase::Killed) return;
  if (hasTarget_ && !Object::IsAlive(target_)) {
    Kill();
    return;
  }
  elapsed_ = std::max(elapsed_, ticks);
  if (phase_ == Phase::Waiting) {
    if (elapsed_ < delayTicks) return;
    phase_ = Phase::Running;
    Begin();
  }
  const int64_t local = elapsed_ - delayTicks;
  if (local < durationTicks) {
    Update(ApplyEase(ease, static_cast<float>(static_cast<double>(local) /
                                              static_cast<double>(durationTicks))),
           local);
    return;
  }
  Finish();
  // A completion run inside Finish (a sequence's children) may have killed this tween.
  if (phase_ != Phase::Running) return;
  phase_ = Phase::Completed;
  // Moved out first: the callback may start new tweens or drop the last handle to this one.
  std::function<void()> done = std::move(onComplete);
  onComplete = nullptr;
  if (done) done();
}

void TweenState::Complete() {
  Goto(std::max(elapsed_, totalTicks()));
}

void TweenState::Kill() {
  if (phase_ == Phase::Completed || phase_ == Phase::Killed) return;
  phase_ = Phase::Killed;
  onComplete = nullptr;
  OnKilled();
}

}  // namespace platform
