#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class RectTransform;

// A viewport that scrolls its `content` up and down: the content's top edge is pinned to the
// viewport's top edge and moved by the offset, which stays between 0 (the start of the content in
// view) and the content's height less the viewport's (its end in view). Everything under the
// viewport is drawn and touched only inside the viewport's rectangle.
//
// The pointer router moves it: the mouse wheel over it scrolls by `scrollSensitivity` per notch;
// a touch that goes down inside it and then travels more than `dragThreshold` up or down drags
// the content with the finger, and the button it went down on is not clicked.
class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  // Reference units per wheel notch.
  float scrollSensitivity = 120;
  // Reference units a touch must travel vertically before it drags instead of pressing.
  float dragThreshold = 24;

  static void Reflect(TypeBuilder<ScrollRect>& t);

  void OnSceneStart() override { ScrollBy(0); }

  // Reference units scrolled from the start of the content.
  float offset() const { return offset_; }
  // The largest offset: the content's height beyond the viewport's, or 0.
  float maxOffset() const;
  // Moves toward the content's end (positive) or start (negative), clamped to 0..maxOffset.
  void ScrollBy(float units);
  void SetOffset(float units);
  // A wheel turn of `notches` (positive: away from the user, toward the start).
  void Wheel(float notches) { ScrollBy(-notches * scrollSensitivity); }
  // A drag by `screenDelta` pixels (origin bottom-left): the content follows the finger.
  void Drag(Vector2 screenDelta);
  // The drag threshold in screen pixels at the viewport's current scale.
  float dragThresholdPixels() const;

 private:
  float offset_ = 0;
};

}  // namespace platform
