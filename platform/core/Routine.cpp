#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace platform {
namespace routine_detail {

Routine Promise::get_return_object() {
  return Routine(Handle::from_promise(*this));
}

std::suspend_always Promise::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  frameAfter = Time::FrameCount();
  return {};
}

std::suspend_always Promise::await_transform(WaitSeconds w) {
  wait = WaitKind::GameTime;
  untilTick = Time::GameTicks() + Time::SecondsToTicks(w.seconds);
  return {};
}

std::suspend_always Promise::await_transform(WaitSecondsRealtime w) {
  wait = WaitKind::RealTime;
  untilTick = Time::RealTicks() + Time::SecondsToTicks(w.seconds);
  return {};
}

std::suspend_always Promise::await_transform(Routine&& child) {
  wait = WaitKind::Child;
  Handle h = child.release();
  this->child = h;
  if (h) h.promise().parent = Handle::from_promise(*this);
  return {};
}

namespace {

// True when the innermost routine of the chain may run now.
bool Ready(const Promise& p, int64_t frame, int64_t gameTick, int64_t realTick) {
  switch (p.wait) {
    case WaitKind::None:
      return true;
    case WaitKind::Frame:
      return frame > p.frameAfter;
    case WaitKind::GameTime:
      return gameTick >= p.untilTick;
    case WaitKind::RealTime:
      return realTick >= p.untilTick;
    case WaitKind::Child:
      return false;
  }
  return false;
}

void DestroyChain(Handle h) {
  while (h) {
    Handle child = h.promise().wait == WaitKind::Child ? h.promise().child : Handle{};
    h.destroy();
    h = child;
  }
}

}  // namespace
}  // namespace routine_detail

using namespace routine_detail;

bool Routine::Step(int64_t frame, int64_t gameTick, int64_t realTick) {
  if (!handle_) return false;
  // Walk down to the innermost awaited routine, run it while it is ready; when a child finishes,
  // its parent continues in the same pass.
  for (;;) {
    Handle h = handle_;
    while (h.promise().wait == WaitKind::Child && h.promise().child) h = h.promise().child;
    if (h.done()) {
      // Only the outermost routine can be found done here (children are reaped below).
      return false;
    }
    if (!Ready(h.promise(), frame, gameTick, realTick)) return true;
    h.promise().wait = WaitKind::None;
    h.resume();
    if (!h.done()) {
      if (h.promise().wait == WaitKind::Child) continue;  // a new child: run its first step too
      return true;
    }
    Handle parent = h.promise().parent;
    if (!parent) return false;  // the outermost routine finished
    h.destroy();
    parent.promise().child = {};
    parent.promise().wait = WaitKind::None;
  }
}

void Routine::Reset() {
  if (handle_) DestroyChain(handle_);
  handle_ = {};
}

}  // namespace platform
