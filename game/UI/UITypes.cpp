#include "game/UI/UITypes.h"

#include "game/UI/Score.h"
#include "platform/core/TypeRegistry.h"

namespace UI {

void RegisterUITypes() {
  platform::TypeRegistry::Register<Score>("Score");
}

}  // namespace UI
