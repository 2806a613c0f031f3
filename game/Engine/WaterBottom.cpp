/*
 * Sends solid and trigger contacts through one tag check and reports a loss to the current level
 * controller; without a controller the contact has no effect.
 */
#include "game/Engine/WaterBottom.h"

#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"

namespace Engine {

void WaterBottom::OnCollisionEnter(const platform::Collision& collision) {
  Touched(collision.gameObject());
}

void WaterBottom::OnTriggerEnter(platform::Collider& other) {
  Touched(other.gameObject());
}

void WaterBottom::Touched(const platform::GameObject& other) {
  if (!other.CompareTag("Player")) return;
  if (GameEngine* engine = GameEngine::Engine) engine->Lost();
}

}  // namespace Engine
