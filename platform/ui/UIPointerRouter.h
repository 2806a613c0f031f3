#pragma once

#include <map>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;

// Turns touches into button presses and clicks. A touch presses the button of the topmost
// element under it (that element's own button or its nearest ancestor's), so an image lying
// over a button shields it; the button clicks when the same touch ends with that button again
// as the one under it. Each touch holds at most one button.
class UIPointerRouter {
 public:
  void Began(int fingerId, Vector2 screenPoint);
  void Ended(int fingerId, Vector2 screenPoint);
  void Canceled(int fingerId);
  // Drops every press without clicks (scene change, focus loss).
  void CancelAll();

  // The button under a point as a touch there would see it, or null.
  static Button* ButtonAt(Vector2 screenPoint);

 private:
  std::map<int, Ref<Button>> pressed_;
};

}  // namespace platform
