/*
 * Places a pupil relative to its eye's centre from the target's position, each frame while `look`
 * is set or directly when Capybara calls UpdatePosition.
 */
#include "game/Characters/Eye.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace Characters {

void Eye::OnFrame() {
  if (look) UpdatePosition();
}

void Eye::UpdatePosition() {
  platform::GameObject* t = target.Get();
  platform::GameObject* centre = eye.Get();
  platform::GameObject* moved = pupil.Get();
  if (!t || !centre || !moved) return;
  const platform::Vector3 c = centre->transform().position();
  platform::Vector3 offset = c - t->transform().position();
  // Caps the offset at eyeRadius: at four times the radius it is scaled by a quarter. Shorter
  // offsets stay as they are, so a zero length is never divided by.
  if (offset.SqrMagnitude() > eyeRadius * eyeRadius) {
    offset = offset * (eyeRadius / offset.Magnitude());
  }
  moved->transform().SetPosition(c + offset);
}

void Eye::Reflect(platform::TypeBuilder<Eye>& t) {
  t.Field("eye", &Eye::eye);
  t.Field("target", &Eye::target);
  t.Field("eyeRadius", &Eye::eyeRadius);
  t.Field("pupil", &Eye::pupil);
  t.Field("look", &Eye::look);
}

}  // namespace Characters
