/*
 * Routes the component's state to a Box2D body while one exists and keeps it in the component's
 * own fields otherwise, so callers use the same methods either way. OnEnable and OnDisable ask the
 * current world to add or remove that body. Angles are in degrees on this side and radians in
 * Box2D, and are converted at each crossing.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// A non-finite value would reach Box2D's asserts at the next step; such calls are ignored.
bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Velocities, pending pushes and the move target are run-time state and are not listed.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Field("bodyType", &Rigidbody::bodyType_);
  t.Field("mass", &Rigidbody::mass);
  t.Field("gravityScale", &Rigidbody::gravityScale);
  t.Field("drag", &Rigidbody::drag);
  t.Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("freezeRotation", &Rigidbody::freezeRotation_);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
  if (type == bodyType_) return;
  // Both velocities are read before the type changes, so they can be written back whatever the
  // switch does to the body's motion. A switch to static skips the write-back.
  const Vector2 v = velocity();
  const float w = angularVelocity();
  bodyType_ = type;
  if (body_) PhysicsWorld::ApplyBodyType(*this);
  if (type != BodyType::Static) {
    SetVelocity(v);
    SetAngularVelocity(w);
  }
}

Vector2 Rigidbody::velocity() const {
  // The simulation changes the body's velocity without passing through SetVelocity, so the body's
  // value takes precedence over the field.
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vector2 v) {
  if (!Finite(v)) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * math::kRadToDeg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a body with fixed rotation by a velocity set on it.
  if (freezeRotation_ || !std::isfinite(degreesPerSecond)) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDegToRad);
}

void Rigidbody::AddForce(Vector2 force, ForceMode mode) {
  if (bodyType_ != BodyType::Dynamic || !Finite(force)) return;
  // Pushes without a body add up, with forces and impulses kept apart: two impulses of (1, 0)
  // raise pendingImpulse_ by (2, 0).
  if (!body_) {
    (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
    return;
  }
  // The body's mass must reflect its shapes before a push is turned into motion.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncIfPending();
  if (mode == ForceMode::Force) {
    // The true wakes a sleeping body, which would otherwise ignore the push. A force acts over the
    // next step, while an impulse changes the velocity at once.
    body_->ApplyForceToCenter({force.x, force.y}, true);
  } else {
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  }
}

void Rigidbody::MovePosition(Vector2 position) {
  if (!Finite(position)) return;
  // Only the target is recorded here, so a later call before the world uses it replaces the
  // earlier one.
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

Vector2 Rigidbody::position() const {
  if (!body_) return transform().position().xy();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody::rotation() const {
  return body_ ? body_->GetAngle() * math::kRadToDeg : transform().rotation();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

bool Rigidbody::IsAwake() const {
  return body_ && body_->IsAwake();
}

}  // namespace platform
