/*
 * Ties the interface component classes to the names that data uses for them, in one function that
 * fills the platform's type registry.
 */
#include "game/UI/UITypes.h"

#include "game/UI/ImageToggle.h"
#include "game/UI/LevelSelector.h"
#include "game/UI/LevelSelectorManager.h"
#include "game/UI/LevelsPanel.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/PlayButton.h"
#include "game/UI/Score.h"
#include "game/UI/SkinCard.h"
#include "game/UI/SkinSelector.h"
#include "platform/core/TypeRegistry.h"

namespace UI {

void RegisterUITypes() {
  // The string is separate from the C++ class name, so renaming a class must leave its string
  // alone or data that uses the old name no longer finds the type.
  platform::TypeRegistry::Register<MenuUIScript>("MenuUIScript");
  platform::TypeRegistry::Register<PlayButton>("PlayButton");
  platform::TypeRegistry::Register<LevelSelectorManager>("LevelSelectorManager");
  platform::TypeRegistry::Register<LevelSelector>("LevelSelector");
  platform::TypeRegistry::Register<LevelsPanel>("LevelsPanel");
  platform::TypeRegistry::Register<Score>("Score");
  platform::TypeRegistry::Register<SkinSelector>("SkinSelector");
  platform::TypeRegistry::Register<SkinCard>("SkinCard");
  platform::TypeRegistry::Register<ImageToggle>("ImageToggle");
}

}  // namespace UI
