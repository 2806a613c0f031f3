#pragma once

#include "platform/core/Reflect.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

class GameEngine;

// A plank: fixed while the player draws; the level controller makes its body dynamic 0.5 s after
// the line is finished.
class Wood : public platform::Component {
 public:
  // The plank's own body, taken when the scene starts.
  platform::Ref<platform::Rigidbody> _rigidbody2D;
  // The controller to register with; the current one when the scene sets none.
  platform::Ref<GameEngine> gameEngine;

  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<Wood>& t);
};

}  // namespace Engine
