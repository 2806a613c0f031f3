#include "game/GameTypes.h"

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Bee/BeeNest.h"
#include "game/Characters/Capybara.h"
#include "game/Characters/SkinManager.h"
#include "game/Engine/EngineTypes.h"
#include "game/Line/LineDrawer.h"
#include "game/Line/StrokeTypes.h"
#include "game/Others/OthersTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/SceneFiles.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void RegisterGameTypes() {
  platform::RegisterPhysicsTypes();
  platform::RegisterRenderTypes();
  platform::RegisterUiTypes();
  platform::RegisterAudioTypes();
  platform::io::RegisterTemplateLoader();

  Engine::RegisterEngineTypes();
  Others::RegisterOthersTypes();
  Line::RegisterStrokeTypes();
  // The character and bee folders have no registration function of their own yet; the drawer
  // stays here until the drawing folder registers it.
  platform::TypeRegistry::Register<Characters::Capybara>("Capybara");
  platform::TypeRegistry::Register<Characters::SkinManager>("SkinManager");
  platform::TypeRegistry::Register<Characters::Bee::Bee>("Bee");
  platform::TypeRegistry::Register<Characters::Bee::BeeNest>("BeeNest");
  platform::TypeRegistry::Register<Line::LineDrawer>("LineDrawer");
}
