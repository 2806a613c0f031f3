#pragma once

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace platform {

// The pointer state of the current frame, as the running InputSystem has collected it. Without
// an input system there are no touches and the mouse is up at the origin.
class Input {
 public:
  static int touchCount();
  // The touch at `index`, in the order the touches began; 0 <= index < touchCount().
  static Touch GetTouch(int index);

  // Only button 0 (the left button, also the scripted stroke) is tracked; others read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels, origin bottom-left, z = 0.
  static Vector3 mousePosition();
};

}  // namespace platform
