#include "game/AdsTypes.h"

#include "game/GoogleAdMobManager.h"
#include "platform/core/TypeRegistry.h"

void RegisterAdsTypes() {
  platform::TypeRegistry::Register<GoogleAdMobManager>("GoogleAdMobManager");
}
