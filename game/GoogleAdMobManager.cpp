#include "game/GoogleAdMobManager.h"

platform::Ref<GoogleAdMobManager> GoogleAdMobManager::googleAdMobManager;

void GoogleAdMobManager::Initialize() {}

void GoogleAdMobManager::LoadInterstitialAd() {}

void GoogleAdMobManager::ShowInterstitialAd(AdAction onComplete, AdAction /*onFail*/,
                                            bool /*isNextLevel*/) {
  onComplete.Run();
}

void GoogleAdMobManager::LoadRewardedAd(bool /*isShowAd*/, AdAction /*onSuccess*/,
                                        AdAction /*onFailed*/) {}

void GoogleAdMobManager::ShowRewardedAd(AdAction /*onSuccess*/, AdAction /*onFailed*/) {}

void GoogleAdMobManager::Reflect(platform::TypeBuilder<GoogleAdMobManager>& t) {
  t.Field("_appId", &GoogleAdMobManager::_appId);
  t.Field("_bannerId", &GoogleAdMobManager::_bannerId);
  t.Field("_interstitialId", &GoogleAdMobManager::_interstitialId);
  t.Field("_rewardedId", &GoogleAdMobManager::_rewardedId);
}
