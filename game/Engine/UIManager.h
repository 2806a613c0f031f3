#pragma once

#include "platform/core/Reflect.h"

namespace Engine {

// The interface controller of a level scene: caption, tick, win and game-over panels, the way back
// to the menu, and the level's rewarded actions.
class UIManager : public platform::Component {
 public:
  // The current level scene's instance; null once it died.
  static platform::Ref<UIManager> manager;

  void ToMenu();
  // The failure action handed to the ad service with every rewarded request of the level.
  void OpenAdErrorPanel();

  static void Reflect(platform::TypeBuilder<UIManager>& t);
};

}  // namespace Engine
