#include "game/Characters/Capybara.h"

#include "game/Engine/GameEngine.h"

namespace Characters {

void Capybara::Panic(Bee::Bee* /*bee*/) {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  if (capybaraStatus.panicked || (engine && engine->end)) return;
  capybaraStatus.panicked = true;
  capybaraStatus.panicking = true;
}

void Capybara::Injured() {}

void Capybara::ChangeTargetBee() {}

void Capybara::Reflect(platform::TypeBuilder<Capybara>& t) {
  t.Field("capybaraStatus", &Capybara::capybaraStatus);
}

}  // namespace Characters
