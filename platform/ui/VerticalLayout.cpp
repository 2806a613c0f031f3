/*
 * Measures the collected cells, optionally resizes its own rectangle to fit them, then places them
 * downwards from the top. The resize has to precede the reading of the rectangle, because padding
 * and alignment are worked out from the final height.
 */
#include "platform/ui/VerticalLayout.h"

#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutCell.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void VerticalLayout::Reflect(TypeBuilder<VerticalLayout>& t) {
  t.Field("spacing", &VerticalLayout::spacing);
  t.Field("padding", &VerticalLayout::padding);
  t.Field("childAlignment", &VerticalLayout::childAlignment);
  t.Field("fitHeight", &VerticalLayout::fitHeight);
}

void VerticalLayout::Arrange() {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<LayoutCell> cells = LayoutCell::Collect(transform());
  float total = 0;
  for (const LayoutCell& c : cells) total += c.size.y;
  // n cells have n - 1 gaps; the check also keeps size() - 1 from wrapping around at zero.
  if (!cells.empty()) total += spacing * static_cast<float>(cells.size() - 1);
  if (fitHeight) own->SetSize({own->size().x, total + padding.top + padding.bottom});
  const UIRect area = own->rect();
  const float innerW = area.width - padding.left - padding.right;
  const float innerH = area.height - padding.top - padding.bottom;
  // From the top: the free space above the column is (innerH - total) * (1 - factor).
  float top = area.height - padding.top - (innerH - total) * (1.f - VerticalFactor(childAlignment));
  const float fx = HorizontalFactor(childAlignment);
  for (const LayoutCell& c : cells) {
    // Stepping down first makes top the cell's lower edge, which Place is given.
    top -= c.size.y;
    c.Place({padding.left + (innerW - c.size.x) * fx, top});
    top -= spacing;
  }
}

}  // namespace platform
