#pragma once

#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Engine {

// Water, and the screen's bottom edge: a capybara (tag "Player") that touches it, solid or as a
// trigger, loses the level at once; after the end of the level nothing happens.
class WaterBottom : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;

  static void Reflect(platform::TypeBuilder<WaterBottom>&) {}

 private:
  static void Touched(const platform::GameObject& other);
};

}  // namespace Engine
