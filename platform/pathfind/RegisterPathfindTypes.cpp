/*
 * Hands four component types to the type registry, each under a string equal to its class name; a
 * further component type needs its own line here.
 */
#include "platform/pathfind/RegisterPathfindTypes.h"

#include "platform/core/Reflect.h"
#include "platform/pathfind/DestinationSetter.h"
#include "platform/pathfind/PathAgent.h"
#include "platform/pathfind/PathFinder.h"
#include "platform/pathfind/PathSeeker.h"

namespace platform {

void RegisterPathfindTypes() {
  TypeRegistry::Register<PathFinder>("PathFinder");
  TypeRegistry::Register<PathSeeker>("PathSeeker");
  TypeRegistry::Register<PathAgent>("PathAgent");
  TypeRegistry::Register<DestinationSetter>("DestinationSetter");
}

}  // namespace platform
