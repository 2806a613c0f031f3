/*
 * Wraps each trigger callback in a value that names both colliders and invokes the matching scene
 * event with it.
 */
#include "game/Others/OnTrigger2DDelegator.h"

#include "platform/core/GameObject.h"

namespace Others {

void OnTrigger2DDelegator::OnCreate() {
  // Fetched once here, so both events report the same forwarding collider as their Caller.
  caller = gameObject().GetComponent<platform::Collider>();
}

void OnTrigger2DDelegator::OnTriggerEnter(platform::Collider& other) {
  Enter.Invoke(OnTriggerDelegation(caller.Get(), &other));
}

void OnTrigger2DDelegator::OnTriggerExit(platform::Collider& other) {
  Exit.Invoke(OnTriggerDelegation(caller.Get(), &other));
}

void OnTrigger2DDelegator::Reflect(platform::TypeBuilder<OnTrigger2DDelegator>& t) {
  t.Field("Enter", &OnTrigger2DDelegator::Enter);
  t.Field("Exit", &OnTrigger2DDelegator::Exit);
}

}  // namespace Others
