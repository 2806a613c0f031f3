#include "platform/ui/HorizontalLayout.h"

#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void HorizontalLayout::Reflect(TypeBuilder<HorizontalLayout>& t) {
  t.Field("spacing", &HorizontalLayout::spacing);
  t.Field("padding", &HorizontalLayout::padding);
  t.Field("childAlignment", &HorizontalLayout::childAlignment);
}

void HorizontalLayout::Arrange() {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  const UIRect area = own->rect();
  struct Cell {
    RectTransform* rect;
    Vector2 size;
  };
  std::vector<Cell> cells;
  float total = 0;
  for (Transform* child : transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    RectTransform* r = go.GetComponent<RectTransform>();
    if (!r) continue;
    if (!cells.empty()) total += spacing;
    cells.push_back({r, r->size()});
    total += cells.back().size.x;
  }
  const float innerW = area.width - padding.left - padding.right;
  const float innerH = area.height - padding.top - padding.bottom;
  float x = padding.left + (innerW - total) * HorizontalFactor(childAlignment);
  const float fy = VerticalFactor(childAlignment);
  for (const Cell& c : cells) {
    c.rect->anchorMin = {0, 0};
    c.rect->anchorMax = {0, 0};
    c.rect->sizeDelta = c.size;
    const float y = padding.bottom + (innerH - c.size.y) * fy;
    c.rect->anchoredPosition = {x + c.size.x * c.rect->pivot.x, y + c.size.y * c.rect->pivot.y};
    x += c.size.x + spacing;
  }
}

}  // namespace platform
