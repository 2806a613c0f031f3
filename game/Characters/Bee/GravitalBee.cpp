/*
 * Flies a bee by forces on its body. The frame step acts on the current action, and the physics
 * step turns nextPosition into a push, so nextPosition is what steering, triggers and bounces all
 * write to. A collision ends a search by attacking, or turns an attack into a bounce: the action
 * becomes Flee, reversed is set, nextPosition takes the bounce direction and the re-attack routine
 * starts.
 */
#include "game/Characters/Bee/GravitalBee.h"

#include <cmath>
#include <string>

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace Characters::Bee {

namespace {

// Degrees within [0, 360), both ends excluded: 180 flips the picture, 130 and 240 do not.
constexpr float kFlipFrom = 130;
constexpr float kFlipTo = 240;
constexpr int kMaxScalings = 10;

// A vector too short to have a usable direction gives zero, which also avoids dividing by zero.
platform::Vector2 NormalizedOrZero(platform::Vector2 v) {
  const float len = v.Magnitude();
  return len > 1e-5f ? v / len : platform::Vector2{};
}

}  // namespace

void GravitalBee::OnSceneStart() {
  InitBee();
  halfSpeed = speed * 0.5f;
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipX = !toLeft;
  through = platform::Random::Range(0.f, 1.f) >= 0.5f;
}

void GravitalBee::OnFrame() {
  switch (currentAction()) {
    case BeeAction::Attack:
      if (!hasAutoPilot) MoveTowardsTarget();
      break;
    case BeeAction::Search:
      if (allowAutoPilot) useNext = true;
      GoStraightForward();
      break;
    case BeeAction::Flee:
      break;
  }
  // Turned past the vertical, the picture is flipped so that the bee stays upright.
  float z = std::fmod(transform().rotation(), 360.f);
  // fmod keeps the sign of the angle, so -170 must become 190 to fall in the flip range.
  if (z < 0) z += 360;
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) {
    sprite->flipY = z > kFlipFrom && z < kFlipTo;
  }
}

bool GravitalBee::AddGravity() {
  platform::Rigidbody* body = rigidbody2D.Get();
  // Callers use rigidbody2D unchecked after a true result, so a missing body has to give false.
  if (!body) return false;
  // Added before the push is decided, so a bee that is not pushed this step still gets it.
  body->AddForce(gravity, platform::ForceMode::Force);
  return useNext || reversed || forceUpdate;
}

void GravitalBee::OnPhysicsStep() {
  if (!AddGravity()) return;
  float k = 1;
  platform::ForceMode mode = platform::ForceMode::Impulse;
  // The strength is drawn anew each step, which makes the search flight uneven.
  if (currentAction() == BeeAction::Search && !through) {
    k = platform::Random::Range(3.f, 6.f);
    mode = platform::ForceMode::Force;
  }
  rigidbody2D->AddForce(nextPosition * (k * speed) * platform::Time::deltaTime(), mode);
}

void GravitalBee::OnCollisionEnter(const platform::Collision& collision) {
  OnCollision(collision, [this](const platform::Collision& c) { return GetNextPosition(c); });
}

void GravitalBee::OnTriggerEnter(platform::Collider&) {
  // Only the push direction turns round; the body keeps its velocity until the pushes change it. A
  // second trigger restores the direction.
  nextPosition = nextPosition * -1.f;
}

void GravitalBee::OnCollision(const platform::Collision& collision,
                              const BounceDirection& getNextPosition) {
  if (!enabled()) return;
  const platform::GameObject& other = collision.gameObject();
  const bool cantDrawOver = other.layer() == platform::Layers::NameToLayer("CantDrawOver");
  if (currentAction() == BeeAction::Search) {
    if (cantDrawOver && !other.CompareTag("Through")) {
      // Stops the running routines before Attack, not after, or a routine started by Attack would
      // be stopped too.
      StopAllCoroutines();
      Attack();
    }
    return;
  }
  if (currentAction() != BeeAction::Attack) return;
  // Comes before the reflect test, so a bee that does not bounce still injures the player.
  if (other.CompareTag("Player")) {
    if (Capybara* capybara = CapybaraOf(collision)) capybara->Injured();
  }
  // While reversed is set, further contacts start neither a second bounce nor a second routine.
  if (!reflect || reversed) return;
  // Searching a name for an empty string succeeds at once, so without the first test an empty
  // lineName would match every object.
  const bool line = !lineName.empty() && other.name().find(lineName) != std::string::npos;
  const bool bee = other.name().find("Bee") != std::string::npos;
  if (!cantDrawOver && !line && !bee) return;
  SetCurrentAction(BeeAction::Flee);
  int count = 0;
  // The direction is worked out before nextPosition is overwritten, because a derived bee may
  // compute it from the old value.
  const platform::Vector2 v = Multiply(getNextPosition(collision), count);
  reversed = true;
  const Engine::GameEngine* engine = Engine::GameEngine::Engine.Get();
  nextPosition = v * (engine ? engine->force : 0.f);
  OnCollideWall();
  if (gameObject().activeSelf()) StartCoroutine(StartAttacking(delayToCome));
}

platform::Vector2 GravitalBee::GetNextPosition(const platform::Collision& collision) const {
  // A collision that begins reports at least one point; without one there is no direction.
  if (collision.contacts.empty()) return {};
  const platform::Vector3 p = transform().position();
  const platform::Vector2 d =
      NormalizedOrZero(platform::Vector2{p.x, p.y} - collision.contacts.front().point);
  // Clamping each component can bend the direction: (0.6, 0.8) becomes (0.5, 0.5).
  return {platform::math::Clamp(d.x, -0.5f, 0.5f), platform::math::Clamp(d.y, -0.5f, 0.5f)};
}

// For example, (0.01, 0) grows to (0.04, 0) and then (0.16, 0), leaving count at 2. The limit is
// what ends the recursion for a zero vector.
platform::Vector2 GravitalBee::Multiply(platform::Vector2 direction, int& count) {
  if (IsSmallDistance(direction) && count < kMaxScalings) {
    direction = direction * 4.f;
    ++count;
  }
  if (IsSmallDistance(direction) && count < kMaxScalings) return Multiply(direction, count);
  return direction;
}

// Compares the sum of the absolute components, not the length: (0.06, 0.06) gives 0.12 and is not
// short.
bool GravitalBee::IsSmallDistance(platform::Vector2 direction) {
  return std::fabs(direction.x) + std::fabs(direction.y) < 0.1f;
}

void GravitalBee::Reflect(platform::TypeBuilder<GravitalBee>& t) {
  t.Inherit<Bee>();
  t.Field("gravity", &GravitalBee::gravity);
}

}  // namespace Characters::Bee
