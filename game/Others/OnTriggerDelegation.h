#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace Others {

// A trigger contact as a forwarder reports it: the forwarding collider and the one that entered
// or left. A value; either collider reads null once it has been destroyed.
class OnTriggerDelegation {
 public:
  OnTriggerDelegation() = default;
  OnTriggerDelegation(platform::Collider* caller, platform::Collider* other)
      : caller_(caller), other_(other) {}

  platform::Collider* Caller() const { return caller_.Get(); }
  platform::Collider* Other() const { return other_.Get(); }

 private:
  platform::Ref<platform::Collider> caller_;
  platform::Ref<platform::Collider> other_;
};

}  // namespace Others
