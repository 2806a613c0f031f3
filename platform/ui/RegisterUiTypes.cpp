#include "platform/ui/RegisterUiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RegisterUiTypes() {
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<RectTransform>("RectTransform");
  TypeRegistry::Register<Button>("Button");
  TypeRegistry::Register<HorizontalLayout>("HorizontalLayout");
}

}  // namespace platform
