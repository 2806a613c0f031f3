/*
 * Makes the grid scanner known to the type registry under its class name.
 */
#include "game/PathFind/PathFindTypes.h"

#include "game/PathFind/AStarPathfinderScanner.h"
#include "platform/core/Reflect.h"

namespace PathFind {

void RegisterPathFindTypes() {
  platform::TypeRegistry::Register<AStarPathfinderScanner>("AStarPathfinderScanner");
}

}  // namespace PathFind
