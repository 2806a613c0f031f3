#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

// Awaitables of a routine.
struct NextFrame {};  // resume in the next frame's routine pass
struct WaitSeconds {  // resume once this much game time has passed
  float seconds;
};
struct WaitSecondsRealtime {  // the same in real time (ignores the time scale)
  float seconds;
};

class Routine;

namespace routine_detail {

enum class WaitKind { None, Frame, GameTime, RealTime, Child };

struct Promise;
using Handle = std::coroutine_handle<Promise>;

struct Promise {
  WaitKind wait = WaitKind::None;
  int64_t untilTick = 0;   // for GameTime and RealTime waits
  int64_t frameAfter = 0;  // for Frame waits: resume once the frame counter exceeds this
  Handle child;            // for Child waits: the routine being awaited
  Handle parent;           // set when this routine is awaited by another

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  std::suspend_always await_transform(NextFrame);
  std::suspend_always await_transform(WaitSeconds w);
  std::suspend_always await_transform(WaitSecondsRealtime w);
  std::suspend_always await_transform(Routine&& child);
};

}  // namespace routine_detail

// A resumable routine: a C++20 coroutine that may `co_await NextFrame{}`,
// `co_await WaitSeconds{s}`, `co_await WaitSecondsRealtime{s}` or another Routine. It is started
// by Component::StartCoroutine, which runs its first step at once and then drives it from the
// frame loop. A Routine owns its coroutine frame.
class Routine {
 public:
  using promise_type = routine_detail::Promise;

  Routine() = default;
  explicit Routine(routine_detail::Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Runs the routine until its next wait that is not yet over, given the current clocks.
  // Returns false once it has finished.
  bool Step(int64_t frame, int64_t gameTick, int64_t realTick);

  routine_detail::Handle release() { return std::exchange(handle_, {}); }

 private:
  void Reset();
  routine_detail::Handle handle_;
};

}  // namespace platform
