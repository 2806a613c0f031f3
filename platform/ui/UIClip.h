#pragma once

#include <optional>

#include "platform/ui/UIRect.h"

namespace platform {

class GameObject;

// Where an interface element may be drawn and touched: inside the screen rectangle of every
// ScrollRect among the element and its ancestors. None when no ScrollRect is above it.
class UIClip {
 public:
  static std::optional<UIRect> Of(const GameObject& element);
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  static UIRect Intersect(const UIRect& a, const UIRect& b);
};

}  // namespace platform
