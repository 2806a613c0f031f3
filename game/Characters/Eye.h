#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace platform {
class GameObject;
}

namespace Characters {

// One pupil. It sits on the side of its eye away from its target, at most `eyeRadius` from the
// eye centre, so that the capybara seems to stare at what it fears.
class Eye : public platform::Component {
 public:
  // The eye centre.
  platform::Ref<platform::GameObject> eye;
  // What the pupil reacts to; none until set.
  platform::Ref<platform::GameObject> target;
  // The largest distance of the pupil from the eye centre, in world units.
  float eyeRadius = 0;
  // The pupil that is moved.
  platform::Ref<platform::GameObject> pupil;
  // The pupil is repositioned every frame.
  bool look = false;

  void OnFrame() override;
  // Nothing without a target (or without an eye centre or pupil).
  void UpdatePosition();

  static void Reflect(platform::TypeBuilder<Eye>& t);
};

}  // namespace Characters
