#pragma once

#include <memory>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"

namespace Characters::Bee {
class Bee;
class BeeNest;
}  // namespace Characters::Bee

namespace Engine {

// The level's bee registry, held inside the level controller: the wing frames that every bee
// shares, and the live bees and nests, which enter and leave the lists themselves.
struct BeeNestManager {
  std::vector<std::shared_ptr<const platform::Sprite>> beeAnimations;
  float toChangeFrame = 0.2f;
  float toFadeFrame = 0.2f;
  // Run-time registries, never read from scene data. beesTransforms stays in step with bees.
  std::vector<platform::Ref<Characters::Bee::Bee>> bees;
  std::vector<platform::Ref<platform::Transform>> beesTransforms;
  std::vector<platform::Ref<Characters::Bee::BeeNest>> Nests;

  static void Reflect(platform::TypeBuilder<BeeNestManager>& t) {
    t.Field("beeAnimations", &BeeNestManager::beeAnimations);
    t.Field("toChangeFrame", &BeeNestManager::toChangeFrame);
    t.Field("toFadeFrame", &BeeNestManager::toFadeFrame);
  }
};

}  // namespace Engine
