#pragma once

#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace Characters::Bee {

// A bee nest. It registers with the level controller when its scene starts; Activate starts its
// spawning routine, which raises the controller's OnStart once every bee is out. This form has no
// pools yet, so it releases no bee and reports at once.
class BeeNest : public platform::Component {
 public:
  void OnSceneStart() override;
  // Starts the spawning routine; the level controller calls it once the line is finished.
  void Activate();

  static void Reflect(platform::TypeBuilder<BeeNest>& t);

 private:
  platform::Routine SpawnBees();
};

}  // namespace Characters::Bee
