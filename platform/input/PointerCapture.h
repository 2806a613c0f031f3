#pragma once

#include "platform/core/Math.h"
#include "platform/input/PointerEvent.h"

namespace platform {

// Something drawn above the whole game that takes the pointer where it lies (an ad network's
// banner strip, a full-window ad). A touch belongs to whoever received its press: a press that
// the capture claims, and every later event of that touch, go to the capture and never become a
// touch of the game; touches that began in the game stay the game's.
class PointerCapture {
 public:
  virtual ~PointerCapture() = default;
  // True when a press at this screen point belongs to the capture.
  virtual bool Claims(Vector2 screenPoint) const = 0;
  // An event of a claimed touch, press included, or a wheel turn while the pointer stands where
  // the capture claims. Touch screens also echo their first finger as kFingerMouse: that echo is
  // claimed and handed over too, beside the finger's own events.
  virtual void Pointer(const PointerEvent& event) = 0;
};

}  // namespace platform
