#pragma once

#include <map>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;
class ScrollRect;

// Turns touches into button presses and clicks, and touches and the mouse wheel into scrolling.
// A touch presses the button of the topmost element under it (that element's own button or its
// nearest ancestor's), so an image lying over a button shields it; the button clicks when the
// same touch ends with that button again as the one under it. Each touch holds at most one
// button.
//
// A touch that goes down inside a ScrollRect (the topmost element's nearest one) and travels
// more than its drag threshold vertically drags it from then on: its button press is dropped
// without a click. The wheel scrolls the ScrollRect under the mouse.
class UIPointerRouter {
 public:
  void Began(int fingerId, Vector2 screenPoint);
  void Moved(int fingerId, Vector2 screenPoint);
  void Ended(int fingerId, Vector2 screenPoint);
  void Canceled(int fingerId);
  // A wheel turn of `notches` (positive: away from the user) with the mouse at `screenPoint`.
  void Scrolled(Vector2 screenPoint, float notches);
  // Drops every press without clicks (scene change, focus loss).
  void CancelAll();

  // The button under a point as a touch there would see it, or null.
  static Button* ButtonAt(Vector2 screenPoint);
  // The scroll view under a point, or null.
  static ScrollRect* ScrollRectAt(Vector2 screenPoint);

 private:
  struct Scroll {
    Ref<ScrollRect> view;
    Vector2 start;
    Vector2 last;
    bool dragging = false;
  };
  void DropPress(int fingerId);

  std::map<int, Ref<Button>> pressed_;
  std::map<int, Scroll> scrolls_;
};

}  // namespace platform
