/*
 * Lays entries out on a timeline counted in ticks and plays them by handing each started one its
 * own local time. Insert keeps end_ at the latest end of any entry, and durationTicks follows it.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform {

namespace {

// A callback is a zero-length entry whose completion is the call.
class CallbackEntry final : public TweenState {
 protected:
  void Update(float, int64_t) override {}
  void Finish() override {}
};

}  // namespace

void SequenceTween::Insert(std::shared_ptr<TweenState> tween, int64_t start) {
  if (!tween) return;
  assert(!tween->nested && "a tween belongs to one sequence at most");
  tween->nested = true;
  end_ = std::max(end_, start + tween->totalTicks());
  durationTicks = end_;
  entries_.push_back(Entry{std::move(tween), start});
}

void SequenceTween::Append(std::shared_ptr<TweenState> tween) {
  // Saved before Insert moves end_, since a later Join starts here.
  lastAppendStart_ = end_;
  Insert(std::move(tween), end_);
}

void SequenceTween::Join(std::shared_ptr<TweenState> tween) {
  Insert(std::move(tween), lastAppendStart_);
}

void SequenceTween::AppendInterval(int64_t ticks) {
  // A Join after an interval starts where the interval does: with end_ at 10 and 5 ticks added, at
  // 10, not 15.
  lastAppendStart_ = end_;
  end_ += std::max<int64_t>(0, ticks);
  durationTicks = end_;
}

void SequenceTween::AppendCallback(std::function<void()> fn) {
  auto call = std::make_shared<CallbackEntry>();
  call->onComplete = std::move(fn);
  Append(std::move(call));
}

void SequenceTween::Drive(int64_t localTicks) {
  // By index and by copy: a callback may add entries to this very sequence.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Checked before each entry, because a callback run by an earlier one may have stopped the
    // sequence.
    if (phase() != Phase::Running) return;
    const Entry e = entries_[i];
    if (localTicks >= e.start) e.tween->Goto(localTicks - e.start);
  }
}

void SequenceTween::Update(float, int64_t localTicks) {
  Drive(localTicks);
}

void SequenceTween::Finish() {
  // No entry ends after end_, so each gets at least its full length.
  Drive(end_);
}

void SequenceTween::OnKilled() {
  for (const Entry& e : entries_) e.tween->Kill();
}

}  // namespace platform
