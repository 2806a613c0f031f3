#pragma once

#include <memory>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/render/Sprite.h"

namespace Characters {

// The sprite sets and timings of one capybara skin. The level controller holds one per skin index
// and picks the one of the stored skin.
struct CapybaraManager {
  enum class CapybaraSkins {
    Capybara = 0,
    CapybaraGirl = 1,
    FrenchCapybara = 2,
    Clown = 3,
    Doctor = 4,
    Dracula = 5,
    Faraon = 6,
    Pirat = 7,
    Santa = 8,
  };
  using SpriteRef = std::shared_ptr<const platform::Sprite>;

  std::vector<SpriteRef> worryAngles;  // one per head angle (seven)
  SpriteRef cryLeft;
  SpriteRef cryRight;
  std::vector<SpriteRef> panicAngles;
  std::vector<SpriteRef> panic2Angles;
  CapybaraSkins capybaraSkins = CapybaraSkins::Capybara;
  float timeToChangeFrames = 0.3f;
  float timeToChangeAnimationFrame = 0.3f;
  // A bee at this distance or nearer makes its capybara panic.
  float panicThreshold = 1.0f;
  float animationDuration = 0.3f;
  float angleAnimationDuration = 0.07f;
  // Least time between two choices of the head angle.
  float AnimationDelay = 1.0f;
  float grinDuration = 0.4f;
  float grinDelay = 0.5f;
  bool shouldChangeAngle = true;

  static void Reflect(platform::TypeBuilder<CapybaraManager>& t);
};

}  // namespace Characters
