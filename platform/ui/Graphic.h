#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class RectTransform;

// What images and labels share: a tint and whether the element takes part in the interface
// ray cast (and so catches touches that would otherwise reach what lies beneath).
class Graphic : public Component {
 public:
  Color color{};
  bool raycastTarget = true;

  static void Reflect(TypeBuilder<Graphic>& t);

  // The rectangle transform on the same object, or null (then the graphic is not drawn).
  RectTransform* rectTransform() const;
};

}  // namespace platform
