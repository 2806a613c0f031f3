#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class RectTransform;
class Transform;

// One child that a layout row or column places: its rectangle and the size it keeps.
struct LayoutCell {
  RectTransform* rect;
  Vector2 size;

  // The active children of `parent` that carry a RectTransform, in child order.
  static std::vector<LayoutCell> Collect(const Transform& parent);
  // Pins the cell's anchors to the layout's lower-left corner and puts its lower-left corner at
  // `corner` (reference units from that corner), at its own size.
  void Place(Vector2 corner) const;
};

}  // namespace platform
