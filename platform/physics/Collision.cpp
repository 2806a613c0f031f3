#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace platform {

GameObject& Collision::gameObject() const {
  return collider->gameObject();
}

}  // namespace platform
