#pragma once

#include "platform/core/Event.h"
#include "platform/core/Reflect.h"

namespace Engine {
class InkBar;
}

namespace Line {

// The level's drawing component. This form holds what the level controller needs: the event raised
// once when the player's line is finished, and the ink meter it spends.
class LineDrawer : public platform::Component {
 public:
  platform::Action OnEndedDrawing;
  // The ink meter; read through the drawer when the level records its stars.
  platform::Ref<Engine::InkBar> inkBar;

  static void Reflect(platform::TypeBuilder<LineDrawer>& t);
};

}  // namespace Line
