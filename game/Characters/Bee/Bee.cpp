#include "game/Characters/Bee/Bee.h"

#include "platform/core/GameObject.h"

namespace Characters::Bee {

float Bee::Distance() const {
  const Capybara* t = Target();
  if (!t) return 5;
  const platform::Vector3 a = transform().position();
  const platform::Vector3 b = t->transform().position();
  return platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

void Bee::RemoveBee() {}

void Bee::Reflect(platform::TypeBuilder<Bee>& t) {
  t.Field("currentAction", &Bee::currentAction);
}

}  // namespace Characters::Bee
