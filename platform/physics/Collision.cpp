/*
 * Chooses by a null test on rigidbody, so collider must be set without one.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

GameObject& Collision::gameObject() const {
  return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

}  // namespace platform
