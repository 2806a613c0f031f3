/*
 * Ties each ad manager class to the string name under which it is registered.
 */
#include "game/AdsTypes.h"

#include "game/GoogleAdMobManager.h"
#include "game/GoogleAdsManager.h"
#include "platform/core/TypeRegistry.h"

void RegisterAdsTypes() {
  platform::TypeRegistry::Register<GoogleAdMobManager>("GoogleAdMobManager");
  platform::TypeRegistry::Register<GoogleAdsManager>("GoogleAdsManager");
}
