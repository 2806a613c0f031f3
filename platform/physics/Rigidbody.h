#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BodyType.h"
#include "platform/physics/ForceMode.h"

class b2Body;

namespace platform {

// Makes its object (and the colliders on it and its descendants) one rigid body. The body exists
// while the component is live; moving or rotating the object's transform moves the body, and each
// physics step writes the body's pose back to the transform.
//
// The public values below are read by the world at every step, so they may be changed at any
// time. Velocities and forces set before the body exists are kept and applied when it appears.
class Rigidbody final : public Component {
 public:
  float mass = 1;          // kilograms, spread over the shapes by area
  float gravityScale = 1;  // multiplies the world's gravity
  float drag = 0;          // linear damping
  float angularDrag = 0.05f;

  BodyType bodyType() const { return bodyType_; }
  void SetBodyType(BodyType type);
  bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
  // Kinematic, or back to dynamic; the velocity is kept across the switch.
  void SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
  }

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  // Ignored unless the body is dynamic.
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  // Moves the body to `position` over the next physics step, sweeping through what lies between.
  void MovePosition(Vector2 position);

  Vector2 position() const;
  float rotation() const;  // degrees

  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  bool IsAwake() const;

  static void Reflect(TypeBuilder<Rigidbody>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  b2Body* body_ = nullptr;  // owned by the world; null while not simulated
  BodyType bodyType_ = BodyType::Dynamic;
  bool freezeRotation_ = false;
  // Held while there is no body.
  Vector2 velocity_;
  float angularVelocity_ = 0;
  Vector2 pendingForce_;
  Vector2 pendingImpulse_;
  bool hasMoveTarget_ = false;
  Vector2 moveTarget_;
};

}  // namespace platform
