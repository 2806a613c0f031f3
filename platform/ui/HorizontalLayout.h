#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/UIAlignment.h"
#include "platform/ui/UIPadding.h"

namespace platform {

// Lays its active children out in one row, left to right in child order, each at its own size,
// `spacing` apart, inside the padded rectangle of its object; the row as a whole sits where
// childAlignment says. Arranging pins each child's anchors to the row's lower-left corner, so
// the child keeps its size whatever anchors it had.
class HorizontalLayout : public Component {
 public:
  float spacing = 0;
  UIPadding padding{};
  UIAlignment childAlignment = UIAlignment::UpperLeft;

  static void Reflect(TypeBuilder<HorizontalLayout>& t);

  // Places the children now. Canvas::UpdateLayout calls it before every hit test and drawing.
  void Arrange();
};

}  // namespace platform
