#pragma once

#include <memory>
#include <vector>

#include "game/Characters/Capybara.h"
#include "platform/core/Reflect.h"
#include "platform/io/Template.h"

namespace Characters {

// A capybara spawn point: one capybara template per skin index. The level controller places the
// stored skin's capybara here one frame after the scene starts.
class SkinManager : public platform::Component {
 public:
  std::vector<std::shared_ptr<const platform::Template>> capybaras;
  platform::Ref<Capybara> activeCapybara;

  // Registers this spawn point with the level controller.
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<SkinManager>& t);
};

}  // namespace Characters
