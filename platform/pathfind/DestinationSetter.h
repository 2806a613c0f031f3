#pragma once

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

namespace platform {

class PathAgent;

// Makes the PathAgent on its object follow a target: every frame while enabled, the agent's
// destination becomes the target's world position. Without a target (or once it is gone) the
// destination is left as it is.
class DestinationSetter : public Component {
 public:
  Ref<Transform> target;

  void OnEnable() override;
  void OnFrame() override;

  static void Reflect(TypeBuilder<DestinationSetter>& t);

 private:
  void Follow();
};

}  // namespace platform
