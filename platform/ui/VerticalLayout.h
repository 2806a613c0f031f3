#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/UIAlignment.h"
#include "platform/ui/UIPadding.h"

namespace platform {

// Lays its active children out in one column, top to bottom in child order, each at its own
// size, `spacing` apart, inside the padded rectangle of its object; the column as a whole sits
// where childAlignment says. With fitHeight the object's own height becomes the column's (the
// content of a ScrollRect grows with what is put in it). Arranging pins each child's anchors to
// the column's lower-left corner, so the child keeps its size whatever anchors it had.
class VerticalLayout : public Component {
 public:
  float spacing = 0;
  UIPadding padding{};
  UIAlignment childAlignment = UIAlignment::UpperLeft;
  bool fitHeight = false;

  static void Reflect(TypeBuilder<VerticalLayout>& t);

  // Places the children now. Canvas::UpdateLayout calls it before every hit test and drawing.
  void Arrange();
};

}  // namespace platform
