/*
 * Ties the component classes included here to the text names under which the type registry knows
 * them. It is one flat function that keeps no state of its own.
 */
#include "game/Engine/EngineTypes.h"

#include "game/Engine/Acid.h"
#include "game/Engine/BorderCollider.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/LevelManager.h"
#include "game/Engine/SoundManager.h"
#include "game/Engine/Spikes.h"
#include "game/Engine/TimeCounter.h"
#include "game/Engine/UIManager.h"
#include "game/Engine/WaterBottom.h"
#include "game/Engine/Wood.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes() {
  // The string stands apart from the C++ name, so renaming a class leaves its data name alone,
  // while changing the string cuts off data that uses the old one.
  platform::TypeRegistry::Register<GameEngine>("GameEngine");
  platform::TypeRegistry::Register<TimeCounter>("TimeCounter");
  platform::TypeRegistry::Register<SoundManager>("SoundManager");
  platform::TypeRegistry::Register<Wood>("Wood");
  platform::TypeRegistry::Register<InkBar>("InkBar");
  platform::TypeRegistry::Register<LevelManager>("LevelManager");
  platform::TypeRegistry::Register<UIManager>("UIManager");
  platform::TypeRegistry::Register<Acid>("Acid");
  platform::TypeRegistry::Register<Spikes>("Spikes");
  platform::TypeRegistry::Register<WaterBottom>("WaterBottom");
  platform::TypeRegistry::Register<BorderCollider>("BorderCollider");
}

}  // namespace Engine
