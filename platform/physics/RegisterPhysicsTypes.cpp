/*
 * Gives the type registry one name per physics component class; the names are strings apart from
 * the C++ identifiers, so renaming a class leaves its registered name unchanged until the string
 * is edited too.
 */
#include "platform/physics/RegisterPhysicsTypes.h"

#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

void RegisterPhysicsTypes() {
  TypeRegistry::Register<Rigidbody>("Rigidbody");
  TypeRegistry::Register<BoxCollider>("BoxCollider");
  TypeRegistry::Register<CircleCollider>("CircleCollider");
  TypeRegistry::Register<EdgeCollider>("EdgeCollider");
  TypeRegistry::Register<PolygonCollider>("PolygonCollider");
}

}  // namespace platform
