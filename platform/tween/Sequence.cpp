/*
 * Forwards each building call to the shared SequenceTween and returns the handle for chaining; on
 * a default-constructed handle, which holds no sequence, the calls do nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Time.h"

namespace platform {

Sequence& Sequence::Append(const Tween& tween) {
  if (sequence_) sequence_->Append(tween.state());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (sequence_) sequence_->Join(tween.state());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (sequence_) sequence_->AppendInterval(Time::SecondsToTicks(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (sequence_) sequence_->AppendCallback(std::move(fn));
  return *this;
}

}  // namespace platform
