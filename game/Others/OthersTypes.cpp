/*
 * Ties the trigger forwarder to the string by which data can name it.
 */
#include "game/Others/OthersTypes.h"

#include "game/Others/OnTrigger2DDelegator.h"
#include "platform/core/TypeRegistry.h"

namespace Others {

void RegisterOthersTypes() {
  platform::TypeRegistry::Register<OnTrigger2DDelegator>("OnTrigger2DDelegator");
}

}  // namespace Others
