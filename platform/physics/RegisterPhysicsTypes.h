#pragma once

namespace platform {

// Registers the physics components with the type registry, so that scene files can carry them:
// Rigidbody, BoxCollider, CircleCollider, EdgeCollider, PolygonCollider. Call once at start-up.
void RegisterPhysicsTypes();

}  // namespace platform
