#pragma once

#include "game/Others/OnTriggerDelegation.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneEvent.h"

namespace Others {

// Passes its own collider's trigger entries and exits on to listeners bound in the scene.
class OnTrigger2DDelegator : public platform::Component {
 public:
  platform::SceneEvent<OnTriggerDelegation> Enter;
  platform::SceneEvent<OnTriggerDelegation> Exit;

  void OnCreate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  static void Reflect(platform::TypeBuilder<OnTrigger2DDelegator>& t);

 private:
  platform::Ref<platform::Collider> caller;
};

}  // namespace Others
