/*
 * Steers a bee from its release through a search flight into the attack on a capybara. InitBee
 * starts a delayed routine that ends in Attack, which picks the target and switches
 * currentAction_. OnFrame computes nextPosition and OnPhysicsStep moves the body by it, provided
 * useNext is set. The meaning of nextPosition follows the action: a finished step while searching,
 * a direction while attacking. The level controller's lists hold the bee from InitBee until
 * RemoveBee, and its OnWin event leads to DisableBee.
 */
#include "game/Characters/Bee/Bee.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/Characters/Bee/BeeNest.h"
#include "game/Engine/GameEngine.h"
#include "game/Others/TransformHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Characters::Bee {

namespace {

// Lengths at or below this normalise to the zero vector.
constexpr float kNormaliseEpsilon = 0.00001f;
// The bee faces its target when the target lies within about 8.1 degrees of its forward axis.
constexpr float kFacing = 0.99f;
// The path-following companion, found by its registered name.
constexpr std::string_view kAutoPilotType = "VirtualBee";

platform::Vector3 Normalised(platform::Vector3 v) {
  const float m = v.Magnitude();
  return m > kNormaliseEpsilon ? v / m : platform::Vector3{};
}

// The bee's right axis (its local x axis) in world space.
platform::Vector2 RightAxis(const platform::Transform& t) {
  const float r = t.rotation() * platform::math::kDegToRad;
  return {std::cos(r), std::sin(r)};
}

// The difference from `from` to `to` in degrees, the shorter way round, in [-180, 180).
float ShortestTurn(float from, float to) {
  // The remainder lies strictly between -360 and 360, so one correction is enough. From 350 to 10
  // the remainder is -340, which becomes a turn of 20; from 10 to 350 it is 340, which becomes
  // -20.
  float d = std::fmod(to - from, 360.f);
  if (d < -180.f) d += 360.f;
  if (d >= 180.f) d -= 360.f;
  return d;
}

// A vector as the log lines show it.
std::string Text(platform::Vector2 v) {
  return fmt::format("({0:.2f}, {1:.2f})", v.x, v.y);
}

// Waits `seconds` of game time; a wait of zero or less still lets one frame pass.
platform::Routine Wait(float seconds) {
  if (seconds > 0) {
    co_await platform::WaitSeconds{seconds};
  } else {
    co_await platform::NextFrame{};
  }
}

}  // namespace

// The slots start with a callable handler so that they can be run without a test; calling an empty
// std::function would throw.
const Bee::Callback& Bee::NoOp() {
  static const Callback noOp = [] {};
  return noOp;
}
const Bee::BoolCallback& Bee::NoOpBool() {
  static const BoolCallback noOp = [](bool) {};
  return noOp;
}
const Bee::TransformCallback& Bee::NoOpTransform() {
  static const TransformCallback noOp = [](platform::Transform&) {};
  return noOp;
}

void Bee::SetTarget(Capybara* capybara) {
  target = capybara;
  // A slot may replace itself while it runs, so the handler runs from a copy.
  const TransformCallback onTargetSet = OnTargetSet;
  if (capybara) onTargetSet(capybara->transform());
}

void Bee::InitBee() {
  // Set before the check for a level controller, so a bee without one still passes the guards in
  // OnFrame and OnPhysicsStep.
  initialised = true;
  cantDrawLayer = platform::Layers::NameToLayer("CantDrawOver");
  rigidbody2D = gameObject().GetComponent<platform::Rigidbody>();
  // The spread is not symmetric: with the default spreads, a delay of 2 draws a value between 1.9
  // and 2.3 seconds.
  attackDelay = platform::Random::Range(delay - minAdditionalDelay, delay + maxAdditionalDelay);
  // Wait lets at least one frame pass even for a delay of zero, so the attack cannot begin before
  // the rest of the set-up has run.
  StartCoroutine(StartAttackingFromStart(attackDelay));
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (!engine) {
    platform::log::Error("Bee {0} has no level controller", name());
    return;
  }
  lineName = engine->lineName;
  // The bee enters two parallel lists, one of bees and one of transforms; RemoveBee has to erase
  // it from both.
  engine->BeeNestManager.bees.emplace_back(this);
  engine->BeeNestManager.beesTransforms.emplace_back(&transform());
  hasAutoPilot = std::any_of(
      gameObject().components().begin(), gameObject().components().end(),
      [](const auto& c) { return c->typeInfo() && c->typeInfo()->name == kAutoPilotType; });
  // The level is already over, so the bee is stopped directly instead of waiting for OnWin.
  if (engine->end) {
    DisableBee();
    return;
  }
  engine->OnWin.Add(this, &Bee::DisableBee);
  OnInit();
}

platform::Routine Bee::StartAttackingFromStart(float Delay) {
  co_await Wait(Delay);
  const Callback afterMovingFromStart = AfterMovingFromStart;
  afterMovingFromStart();
  Attack();
}

platform::Routine Bee::StartAttacking(float Delay) {
  co_await Wait(Delay);
  if (allowAutoPilot) useNext = true;
  reversed = false;
  const Callback onStartAttacking = OnStartAttacking;
  onStartAttacking();
  Attack();
}

void Bee::Attack() {
  useNext = true;
  stopExternalMove = false;
  // While no capybara is found the flag stays false and the next attack looks again. Once it is
  // set, later attacks keep the stored target.
  if (!foundTarget) {
    const Engine::GameEngine* engine = Engine::GameEngine::Engine;
    if (Capybara* closest = engine ? engine->GetClosest(transform().position()) : nullptr) {
      SetTarget(closest);
      foundTarget = true;
    }
  }
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipX = false;
  const BoolCallback autoPilotEnabled = AutoPilotEnabled;
  autoPilotEnabled(true);
  // Changed last, so the handlers called above still see the previous action when they read
  // currentAction().
  currentAction_ = BeeAction::Attack;
}

void Bee::GoStraightForward() {
  const float direction = toLeft ? -1.f : 1.f;
  // Frame time is already included, so OnPhysicsStep adds this step unscaled. With halfSpeed 2 and
  // a frame of 0.02 seconds the step is 0.04 long.
  nextPosition = RightAxis(transform()) * (direction * halfSpeed * platform::Time::deltaTime());
}

void Bee::MoveTowardsTarget() {
  // Runs first because it may clear toPoint; GoForward then aims at the capybara in the same frame
  // instead of at the point just reached.
  CheckPoint();
  if (rotate) Rotate(platform::Time::deltaTime());
  const Capybara* t = Target();
  if (!t) return;
  const platform::Vector3 d = Normalised(t->transform().position() - transform().position());
  const platform::Vector2 r = RightAxis(transform());
  // The forward axis is the negative right axis; the test is inclusive.
  const bool facing = -(d.x * r.x + d.y * r.y) >= kFacing;
  // When the bee is not facing its target or move is off, nextPosition keeps its last value.
  if (facing && move) GoForward();
}

void Bee::CheckPoint() {
  if (toPoint && platform::Vector3::Distance(transform().position(), targetPoint) <= 1.f) {
    toPoint = false;
    reflect = true;
  }
}

void Bee::Rotate(float time) {
  const Capybara* t = Target();
  if (!t) return;
  const platform::Vector3 from = transform().position();
  const platform::Vector3 to = t->transform().position();
  // The 180 degrees account for the bee facing along its negative x axis. A target straight to the
  // right gives atan2 = 0 and so a rotation of 180, which points that axis to the right.
  const float wanted = std::atan2(to.y - from.y, to.x - from.x) * platform::math::kRadToDeg + 180.f;
  // Turning about z alone, the rotate-towards of unit quaternions moves along the shorter arc by at
  // most angularSpeed * time degrees.
  const float current = transform().rotation();
  const float turn = ShortestTurn(current, wanted);
  const float angle = std::fabs(turn);
  // Snapping the last tiny angle also keeps the division below away from zero.
  if (angle < 1e-4f) {
    transform().SetRotation(wanted);
    return;
  }
  // The cap at 1 prevents overshooting. With angularSpeed 90, a frame of 0.02 seconds and 18
  // degrees to go, the bee may turn 1.8 degrees, a share of 0.1.
  const float share = std::min(1.f, angularSpeed * time / angle);
  transform().SetRotation(current + turn * share);
}

void Bee::GoForward() {
  if (!Target()) return;
  nextPosition = Normalised(GetDifference()).xy();
}

platform::Vector3 Bee::GetDifference() const {
  const platform::Vector3 here = transform().position();
  if (toPoint) return targetPoint - here;
  const Capybara* t = Target();
  return t ? t->transform().position() - here : platform::Vector3{};
}

void Bee::MoveTowards(platform::Vector3 normalized) {
  nextPosition = normalized.xy();
}

void Bee::RemoveBee() {
  if (Capybara* t = Target()) t->ChangeTargetBee();
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) {
    auto& manager = engine->BeeNestManager;
    std::erase(manager.bees, platform::Ref<Bee>(this));
    std::erase(manager.beesTransforms, platform::Ref<platform::Transform>(&transform()));
  }
  // Deactivation returns the object to its pool, so it comes last, after the bee has left both
  // lists.
  gameObject().SetActive(false);
}

float Bee::Distance() const {
  const Capybara* t = Target();
  if (!t) return 5;
  const platform::Vector3 a = transform().position();
  const platform::Vector3 b = t->transform().position();
  return platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

void Bee::DisableBee() {
  if (platform::Rigidbody* body = gameObject().GetComponent<platform::Rigidbody>()) {
    body->SetVelocity({0, 0});
    // A kinematic body also makes OnPhysicsStep return early, so a leftover nextPosition no longer
    // moves the bee.
    body->SetKinematic(true);
    body->SetFreezeRotation(true);
  }
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipY = false;
}

Capybara* Bee::CapybaraOf(const platform::Collision& collision) {
  if (!collision.collider) return nullptr;
  return Others::TransformHelper::TryToFind<Capybara>(&collision.collider->transform());
}

void Bee::OnSceneStart() {
  // Leaving before InitBee keeps initialised false, which turns OnFrame and OnPhysicsStep into
  // no-ops for this bee.
  if (!beeNest) return;
  InitBee();
  // Set only after InitBee returns, so an OnInit override called from there cannot rely on it.
  halfSpeed = speed * 0.5f;
  // The picture faces left; a bee that searches to the right is mirrored.
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipX = !toLeft;
}

void Bee::OnFrame() {
  if (!initialised) return;
  if (currentAction_ == BeeAction::Search) {
    if (allowAutoPilot) useNext = true;
    GoStraightForward();
  } else if (currentAction_ == BeeAction::Attack && !hasAutoPilot) {
    // A bee with the path-following companion gets no steering from this handler while attacking.
    MoveTowardsTarget();
  }
}

void Bee::OnPhysicsStep() {
  platform::Rigidbody* body = rigidbody2D.Get();
  if (!initialised || !body || !useNext || body->isKinematic()) return;
  // The search step is already a distance; the attack gives a direction.
  const platform::Vector2 step = currentAction_ == BeeAction::Search
                                     ? nextPosition
                                     : nextPosition * (speed * platform::Time::fixedDeltaTime());
  // While attacking, a unit direction at speed 3 and a physics step of 0.02 seconds moves the body
  // by 0.06.
  body->MovePosition(body->position() + step);
}

void Bee::OnCollisionEnter(const platform::Collision& collision) {
  if (!enabled() || !collision.collider) return;
  const platform::GameObject& other = collision.collider->gameObject();
  if (other.name().find("Edge") != std::string::npos) return;
  platform::log::Info("name: {0}, tag: {1}, layer: {2}", other.name(), other.tag(),
                      platform::Layers::LayerToName(other.layer()));
  if (currentAction_ == BeeAction::Search) {
    if (other.layer() == cantDrawLayer && !other.CompareTag("Through")) {
      // Cancels the pending first-attack routine, which would otherwise call Attack a second time.
      // AfterMovingFromStart is therefore not run when a wall ends the search.
      StopAllCoroutines();
      Attack();
    }
    return;
  }
  if (currentAction_ != BeeAction::Attack) return;
  const bool wall = other.layer() == cantDrawLayer;
  // Searching for an empty text succeeds in every name, so without the emptiness test a bee with
  // no lineName would take any object for a line.
  const bool line = !lineName.empty() && other.name().find(lineName) != std::string::npos;
  // The trailing space matters: "Bee 3" matches, while "BeeNest" does not.
  const bool bee = other.name().find("Bee ") != std::string::npos;
  // The first contact is read below, and front() on an empty list is undefined.
  if (!(wall || line || bee) || collision.contacts.empty()) return;
  const platform::Vector2 n = collision.contacts.front().normal;
  const platform::Vector2 v = nextPosition;
  // Mirrors the motion at the contact surface, which needs a normal of length 1. For v = (3, -4)
  // and n = (0, 1) the dot product is -4, and the result is (3, 4).
  const platform::Vector2 reflected = v - n * (2 * platform::Vector2::Dot(v, n));
  const platform::Vector2 next = reflected.Normalized() * (speed * platform::Time::deltaTime());
  platform::log::Info("next: {0}, reflection: {1}", Text(v), Text(next));
  nextPosition = next;
  const Callback onCollideWall = OnCollideWall;
  onCollideWall();
}

// The callback slots, beeNest and the two delay spreads are not listed, so they are set from code.
// The strings are the field names seen from outside; currentAction, for one, differs from its
// member currentAction_.
void Bee::Reflect(platform::TypeBuilder<Bee>& t) {
  t.Field("speed", &Bee::speed);
  t.Field("angularSpeed", &Bee::angularSpeed);
  t.Field("delay", &Bee::delay);
  t.Field("delayToCome", &Bee::delayToCome);
  t.Field("reflect", &Bee::reflect);
  t.Field("toLeft", &Bee::toLeft);
  t.Field("move", &Bee::move);
  t.Field("stopExternalMove", &Bee::stopExternalMove);
  t.Field("rotate", &Bee::rotate);
  t.Field("allowAutoPilot", &Bee::allowAutoPilot);
  t.Field("useNext", &Bee::useNext);
  t.Field("nextPosition", &Bee::nextPosition);
  t.Field("spriteRenderer", &Bee::spriteRenderer);
  t.Field("targeted", &Bee::targeted);
  t.Field("toPoint", &Bee::toPoint);
  t.Field("targetPoint", &Bee::targetPoint);
  t.Field("attackDelay", &Bee::attackDelay);
  t.Field("currentAction", &Bee::currentAction_);
}

}  // namespace Characters::Bee
