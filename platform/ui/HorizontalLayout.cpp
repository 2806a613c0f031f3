/*
 * Measures the whole row first, then moves a cursor from left to right and hands each cell its
 * lower-left corner. Sizes are collected before any child is moved, so placing one cannot alter
 * the total.
 */
#include "platform/ui/HorizontalLayout.h"

#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutCell.h"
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
  const std::vector<LayoutCell> cells = LayoutCell::Collect(transform());
  float total = 0;
  for (const LayoutCell& c : cells) total += c.size.x;
  // The count is unsigned, so subtracting 1 from an empty row would wrap around.
  if (!cells.empty()) total += spacing * static_cast<float>(cells.size() - 1);
  const float innerW = area.width - padding.left - padding.right;
  const float innerH = area.height - padding.top - padding.bottom;
  // With an inner width of 300, a total of 220 and a factor of 0.5, the row starts 40 past the
  // left padding.
  float x = padding.left + (innerW - total) * HorizontalFactor(childAlignment);
  const float fy = VerticalFactor(childAlignment);
  for (const LayoutCell& c : cells) {
    c.Place({x, padding.bottom + (innerH - c.size.y) * fy});
    x += c.size.x + spacing;
  }
}

}  // namespace platform
