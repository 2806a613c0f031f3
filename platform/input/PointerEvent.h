#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// One raw pointer change, from SDL, from the scripted stroke or from a test, applied by the
// InputSystem at the start of a frame.
struct PointerEvent {
  // Scroll: a mouse wheel turn of `scroll` notches (y positive away from the user) at the mouse
  // pointer's position; `position` is not used.
  enum class Kind { Down, Move, Up, Cancel, Scroll };
  // The mouse, a finger by its number, or kFingerMouse: the mouse as a touch screen reports it
  // for the first finger, which moves the mouse state (button 0 and the pointer position) but
  // makes no touch of its own, since the finger's own events make that one.
  static constexpr int64_t kMouse = -1;
  static constexpr int64_t kFingerMouse = -2;

  Kind kind = Kind::Move;
  int64_t source = kMouse;
  Vector2 position{};  // screen pixels, origin bottom-left
  Vector2 scroll{};
};

}  // namespace platform
