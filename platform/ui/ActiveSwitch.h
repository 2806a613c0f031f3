#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// Lets scene bindings (a button's click) show and hide the object it sits on, such as a panel
// that no component of its own opens. It works while its object is inactive.
class ActiveSwitch : public Component {
 public:
  static void Reflect(TypeBuilder<ActiveSwitch>& t);

  void Activate();
  void Deactivate();
};

}  // namespace platform
