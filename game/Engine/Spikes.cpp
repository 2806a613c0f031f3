/*
 * Turns a touch by a tagged capybara into an injury; the tag is tested first, so other bodies need
 * no component lookup.
 */
#include "game/Engine/Spikes.h"

#include "game/Characters/Capybara.h"
#include "platform/core/GameObject.h"

namespace Engine {

void Spikes::OnCollisionEnter(const platform::Collision& collision) {
  platform::GameObject& other = collision.gameObject();
  if (!other.CompareTag("Player")) return;
  if (Characters::Capybara* capybara = other.GetComponent<Characters::Capybara>()) {
    capybara->Injured();
  }
}

}  // namespace Engine
