#pragma once

#include <vector>

#include "game/Characters/Eye.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/render/SpriteRenderer.h"

namespace Characters {

// One head angle of a capybara: the renderer that draws the head at that angle and its pupils.
// Its object carries the sprite renderer.
class EyeInfo : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> renderer;
  std::vector<platform::Ref<Eye>> eyes;

  static void Reflect(platform::TypeBuilder<EyeInfo>& t);
};

}  // namespace Characters
