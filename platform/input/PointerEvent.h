#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// One raw pointer change, from SDL, from the scripted stroke or from a test, applied by the
// InputSystem at the start of a frame.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  // The mouse, or a finger by its device number.
  static constexpr int64_t kMouse = -1;

  Kind kind = Kind::Move;
  int64_t source = kMouse;
  Vector2 position{};  // screen pixels, origin bottom-left
};

}  // namespace platform
