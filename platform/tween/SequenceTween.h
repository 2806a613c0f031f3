#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenState.h"

namespace platform {

// A timeline of tweens and callbacks. Each entry starts at a fixed time of the sequence (its own
// delay then runs from there); the sequence lasts until its last entry has ended. Its own time is
// not eased. Entries that start or end in the same frame are driven in the order they were
// added. An entry whose target dies drops out; the sequence goes on.
class SequenceTween final : public TweenState {
 public:
  SequenceTween() { ease = Ease::Linear; }

  // After everything added so far.
  void Append(std::shared_ptr<TweenState> tween);
  // At the start of the entry appended last, so that both run together.
  void Join(std::shared_ptr<TweenState> tween);
  void AppendInterval(int64_t ticks);
  void AppendCallback(std::function<void()> fn);

 protected:
  void Update(float progress, int64_t localTicks) override;
  void Finish() override;
  void OnKilled() override;

 private:
  struct Entry {
    std::shared_ptr<TweenState> tween;
    int64_t start;
  };
  void Insert(std::shared_ptr<TweenState> tween, int64_t start);
  void Drive(int64_t localTicks);

  std::vector<Entry> entries_;
  int64_t end_ = 0;
  int64_t lastAppendStart_ = 0;
};

}  // namespace platform
