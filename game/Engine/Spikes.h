#pragma once

#include "platform/core/Reflect.h"
#include "platform/physics/Collision.h"

namespace Engine {

// Spikes hurt a capybara that touches them: the body that touches them must carry the tag
// "Player" and the capybara itself; anything else that touches them is ignored.
class Spikes : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;

  static void Reflect(platform::TypeBuilder<Spikes>&) {}
};

}  // namespace Engine
