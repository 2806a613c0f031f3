#pragma once

#include <memory>

#include "platform/core/Reflect.h"
#include "platform/io/Template.h"
#include "platform/physics/Collider.h"

namespace Engine {

class GameEngine;

// An acid pool. A capybara that falls in is destroyed with a splash, the level's OnLost is raised
// at once and the level is lost after the controller's delayToLose; a bee that falls in splashes
// and leaves play while the level goes on. Each capybara and each bee is taken once: the further
// colliders of a capybara already being destroyed, or of a bee already out of play, are ignored.
class Acid : public platform::Component {
 public:
  void OnSceneStart() override;
  void OnTriggerEnter(platform::Collider& other) override;

  static void Reflect(platform::TypeBuilder<Acid>& t);

 private:
  void ShowParticle(platform::Transform& target, bool bee);
  // Run by name after delayToLose once a capybara has been taken.
  void ReloadLevel();

  std::shared_ptr<const platform::Template> death;
  platform::Ref<GameEngine> _gameEngine;
  // The splash's rotation in degrees.
  float rotation = 0;
};

}  // namespace Engine
