/*
 * Keeps one clamped offset and writes it into the content's vertical placement. Wheel turns, drags
 * and the scene start all go through SetOffset, so the limits are worked out anew from the current
 * sizes each time.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  t.Field("dragThreshold", &ScrollRect::dragThreshold);
}

float ScrollRect::maxOffset() const {
  const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
  const RectTransform* c = content.Get();
  if (!viewport || !c) return 0;
  return std::max(0.f, c->size().y - viewport->size().y);
}

void ScrollRect::SetOffset(float units) {
  // A NaN would pass through the clamp and spoil later relative scrolls, so non-finite input
  // counts as 0.
  offset_ = std::clamp(std::isfinite(units) ? units : 0.f, 0.f, maxOffset());
  RectTransform* c = content.Get();
  if (!c) return;
  c->anchorMin.y = 1;
  c->anchorMax.y = 1;
  c->pivot.y = 1;
  // With the top edges pinned, a positive offset lifts the content and reveals what lies below.
  c->anchoredPosition.y = offset_;
}

void ScrollRect::ScrollBy(float units) {
  SetOffset(offset_ + units);
}

void ScrollRect::Drag(Vector2 screenDelta) {
  const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
  const float scale = viewport ? viewport->screenScale().y : 1.f;
  // At 2 pixels per unit, a 30-pixel upward drag scrolls 15 units; a zero scale has no such
  // conversion and is ignored.
  if (scale != 0) ScrollBy(screenDelta.y / scale);
}

float ScrollRect::dragThresholdPixels() const {
  const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
  return dragThreshold * (viewport ? std::fabs(viewport->screenScale().y) : 1.f);
}

}  // namespace platform
