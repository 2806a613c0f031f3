#pragma once

#include <functional>
#include <memory>

#include "platform/tween/SequenceTween.h"
#include "platform/tween/Tween.h"

namespace platform {

// A handle to a sequence made by platform::tween::Sequence(). Tweens added to it leave the
// TweenSystem's own list and run on the sequence's time instead; add them in the frame in which
// they were made, with their delay already set, since their place on the timeline is fixed when
// they are added. Pause() and Play() hold and release the whole sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceTween> state)
      : Tween(state), sequence_(std::move(state)) {}

  // Starts `tween` when everything added so far has ended.
  Sequence& Append(const Tween& tween);
  // Starts `tween` together with the tween appended last.
  Sequence& Join(const Tween& tween);
  // A pause of `seconds` after everything added so far.
  Sequence& AppendInterval(float seconds);
  // Calls `fn` when everything added before it has ended.
  Sequence& AppendCallback(std::function<void()> fn);

 private:
  std::shared_ptr<SequenceTween> sequence_;
};

}  // namespace platform
