/*
 * Switches the object's own active flag on and off through two methods that Reflect registers by
 * name for scene data.
 */
#include "platform/ui/ActiveSwitch.h"

#include "platform/core/GameObject.h"

namespace platform {

void ActiveSwitch::Reflect(TypeBuilder<ActiveSwitch>& t) {
  t.Method("Activate", &ActiveSwitch::Activate);
  t.Method("Deactivate", &ActiveSwitch::Deactivate);
}

void ActiveSwitch::Activate() {
  gameObject().SetActive(true);
}

void ActiveSwitch::Deactivate() {
  gameObject().SetActive(false);
}

}  // namespace platform
