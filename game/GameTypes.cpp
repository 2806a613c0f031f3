/*
 * Fills the type registry in a single pass, one registration call per module, with the platform's
 * modules ahead of the game's own groups.
 */
#include "game/GameTypes.h"

#include "game/AdsTypes.h"
#include "game/Characters/CharactersTypes.h"
#include "game/Engine/EngineTypes.h"
#include "game/Line/StrokeTypes.h"
#include "game/LocalizationManager.h"
#include "game/LocalizerText.h"
#include "game/Others/OthersTypes.h"
#include "game/PathFind/PathFindTypes.h"
#include "game/PeripheryTypes.h"
#include "game/UI/UITypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/SceneFiles.h"
#include "platform/pathfind/RegisterPathfindTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void RegisterGameTypes() {
  platform::RegisterPhysicsTypes();
  platform::RegisterRenderTypes();
  platform::RegisterUiTypes();
  platform::RegisterAudioTypes();
  platform::RegisterPathfindTypes();
  platform::io::RegisterTemplateLoader();

  Engine::RegisterEngineTypes();
  Others::RegisterOthersTypes();
  Line::RegisterStrokeTypes();
  Characters::RegisterCharactersTypes();
  UI::RegisterUITypes();
  PathFind::RegisterPathFindTypes();
  // These two types have no group function, so they are registered here one by one. The string is
  // the name that scene data uses, so it has to stay the same even if the class is renamed.
  platform::TypeRegistry::Register<LocalizationManager>("LocalizationManager");
  platform::TypeRegistry::Register<LocalizerText>("LocalizerText");
  RegisterAdsTypes();
  RegisterPeripheryTypes();
}
