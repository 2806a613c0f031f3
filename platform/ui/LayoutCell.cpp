/*
 * Records each child's current size, then rewrites its anchors so that this size survives.
 */
#include "platform/ui/LayoutCell.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::vector<LayoutCell> LayoutCell::Collect(const Transform& parent) {
  std::vector<LayoutCell> cells;
  for (Transform* child : parent.children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    if (RectTransform* r = go.GetComponent<RectTransform>()) cells.push_back({r, r->size()});
  }
  return cells;
}

void LayoutCell::Place(Vector2 corner) const {
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 0};
  // With both anchors on one point the anchor box is empty, so sizeDelta alone is the size.
  rect->sizeDelta = size;
  rect->anchoredPosition = {corner.x + size.x * rect->pivot.x, corner.y + size.y * rect->pivot.y};
}

}  // namespace platform
