#pragma once

#include <vector>

#include "game/Characters/GrinEye.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace Characters {

// The moving eyes of one grin object.
class GrinEyes : public platform::Component {
 public:
  std::vector<platform::Ref<GrinEye>> eyes;

  static void Reflect(platform::TypeBuilder<GrinEyes>& t);
};

}  // namespace Characters
