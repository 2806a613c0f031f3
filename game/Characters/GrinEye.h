#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace platform {
class GameObject;
}

namespace Characters {

// One eye of a win grin: it rests at the local horizontal position `minX` and glances once to
// `maxX` and back.
class GrinEye : public platform::Component {
 public:
  float minX = 0;
  float maxX = 0;
  // The eye that is moved.
  platform::Ref<platform::GameObject> eye;

  static void Reflect(platform::TypeBuilder<GrinEye>& t);
};

}  // namespace Characters
