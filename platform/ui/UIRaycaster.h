#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class GameObject;

// One interface element under a screen point.
struct UIRaycastHit {
  Ref<GameObject> gameObject;
  int layer = 0;
  // Position in the drawing order of all canvases (higher is drawn later, so lies on top).
  int depth = 0;
};

// Finds interface elements under a screen point. An element is an active object under a live
// canvas whose rectangle contains the point and that carries a raycast-target image or label, or
// an interactable-or-not button (a button catches touches even without a picture). Parts of an
// element outside a ScrollRect above it are not hit.
class UIRaycaster {
 public:
  // Every element under the point (screen pixels, origin bottom-left), topmost first. Layout
  // rows are arranged first, so the answer matches what is drawn.
  static std::vector<UIRaycastHit> RaycastAll(Vector2 screenPoint);
};

}  // namespace platform
