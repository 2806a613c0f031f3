/*
 * Links collider components to the current PhysicsWorld: enabling and disabling enter or remove
 * them, and the questions are passed on to the world. Without a world there is nothing to join,
 * and the answers are false or an empty box.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

void Collider::Reflect(TypeBuilder<Collider>& t) {
  t.Field("isTrigger", &Collider::isTrigger_);
  t.Field("offset", &Collider::offset);
  t.Field("friction", &Collider::friction);
  t.Field("bounciness", &Collider::bounciness);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return PhysicsWorld::HostOf(*this);
}

bool Collider::OverlapPoint(Vector2 worldPoint) const {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->ColliderContains(*this, worldPoint);
}

Bounds Collider::bounds() const {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->ColliderBounds(*this) : Bounds{};
}

bool Collider::IsTouching(const Collider& other) const {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Answers from the pairs judged at the last step, whereas the point and bounds questions sync
  // the world first.
  return world && world->AreTouching(*this, other);
}

}  // namespace platform
