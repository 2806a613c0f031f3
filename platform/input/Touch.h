#pragma once

#include "platform/core/Math.h"

namespace platform {

// Where a touch is in its life. Each touch reads Began in its first frame and Ended or Canceled
// in its last; in between it reads Moved in frames in which its position changed, else
// Stationary.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  // Small and stable for the touch's life: the lowest number no other live touch holds (the
  // mouse takes 0 when it is free).
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  // Screen pixels, origin bottom-left.
  Vector2 position{};
  // Position change since the previous frame.
  Vector2 deltaPosition{};
};

}  // namespace platform
