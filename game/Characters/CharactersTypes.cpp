/*
 * Ties each character component class to the string under which the type registry knows it, in one
 * function that has to run before those names are looked up.
 */
#include "game/Characters/CharactersTypes.h"

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Bee/BeeAnimator.h"
#include "game/Characters/Bee/BeeNest.h"
#include "game/Characters/Bee/GravitalBee.h"
#include "game/Characters/Bee/PhysicalBee.h"
#include "game/Characters/Bee/VirtualBee.h"
#include "game/Characters/Capybara.h"
#include "game/Characters/CapybaraSensor.h"
#include "game/Characters/Eye.h"
#include "game/Characters/EyeInfo.h"
#include "game/Characters/GrinEye.h"
#include "game/Characters/GrinEyes.h"
#include "game/Characters/SensorManager.h"
#include "game/Characters/SkinManager.h"
#include "platform/core/TypeRegistry.h"

namespace Characters {

void RegisterCharactersTypes() {
  using platform::TypeRegistry;
  // CapybaraManager and CapybaraStatus have a Reflect of their own but are not registered here:
  // they are plain structs held by other objects, not components.
  TypeRegistry::Register<Capybara>("Capybara");
  TypeRegistry::Register<SkinManager>("SkinManager");
  TypeRegistry::Register<SensorManager>("SensorManager");
  TypeRegistry::Register<CapybaraSensor>("CapybaraSensor");
  TypeRegistry::Register<EyeInfo>("EyeInfo");
  TypeRegistry::Register<Eye>("Eye");
  TypeRegistry::Register<GrinEye>("GrinEye");
  TypeRegistry::Register<GrinEyes>("GrinEyes");
  // The bee classes live in a nested namespace, but their registered names leave it out, so they
  // must stay distinct from the names above.
  TypeRegistry::Register<Bee::Bee>("Bee");
  TypeRegistry::Register<Bee::BeeNest>("BeeNest");
  TypeRegistry::Register<Bee::BeeAnimator>("BeeAnimator");
  TypeRegistry::Register<Bee::GravitalBee>("GravitalBee");
  TypeRegistry::Register<Bee::PhysicalBee>("PhysicalBee");
  TypeRegistry::Register<Bee::VirtualBee>("VirtualBee");
}

}  // namespace Characters
