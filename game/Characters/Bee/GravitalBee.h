#pragma once

#include <functional>

#include "game/Characters/Bee/Bee.h"
#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

namespace platform {
class Collider;
struct Collision;
}  // namespace platform

namespace Characters::Bee {

// A bee flown by forces on its body: a constant force every physics step plus a push along
// nextPosition, and its own bounce rule on collisions. While it attacks it steers toward its
// target itself, unless a path-following companion does.
class GravitalBee : public Bee {
 public:
  // Added to the body as a continuous force every physics step; the default points up and holds
  // a body of 1 kg against the world's gravity.
  platform::Vector2 gravity{0, 9.81f};

  void OnSceneStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;

  static void Reflect(platform::TypeBuilder<GravitalBee>& t);

 protected:
  using BounceDirection = std::function<platform::Vector2(const platform::Collision&)>;

  // The bounce rule; `getNextPosition` gives the kind's bounce direction for the contact.
  void OnCollision(const platform::Collision& collision, const BounceDirection& getNextPosition);
  // Adds the constant force; false when the push is to be skipped this step.
  bool AddGravity();

  // Push every physics step whatever useNext and reversed say.
  bool forceUpdate = false;
  // While searching, push by impulses of strength 1 instead of random-strength forces; drawn when
  // the scene starts.
  bool through = false;

  // Scales a short bounce vector by 4 until it is no longer short, at most 10 times in all
  // (counted in `count`); the zero vector stays zero.
  static platform::Vector2 Multiply(platform::Vector2 direction, int& count);
  static bool IsSmallDistance(platform::Vector2 direction);

 private:
  // Away from the first contact point, each component clamped to [-0.5, 0.5].
  platform::Vector2 GetNextPosition(const platform::Collision& collision) const;
};

}  // namespace Characters::Bee
