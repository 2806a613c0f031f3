#pragma once

#include <string>

#include "game/AdAction.h"
#include "platform/core/Reflect.h"

// The game's ad service: one component of the start scene that survives every scene load. It holds
// one banner, one interstitial and one rewarded ad of the ad network at a time.
class GoogleAdMobManager : public platform::Component {
 public:
  // The current instance; null until the start scene has created it.
  static platform::Ref<GoogleAdMobManager> googleAdMobManager;

  std::string _appId;
  std::string _bannerId;
  std::string _interstitialId;
  std::string _rewardedId;

  // Replaces the banner and starts a fresh load of one interstitial and one rewarded ad.
  void Initialize();
  void LoadInterstitialAd();
  // Runs exactly one of the two actions before it returns.
  virtual void ShowInterstitialAd(AdAction onComplete, AdAction onFail, bool isNextLevel);
  void LoadRewardedAd(bool isShowAd, AdAction onSuccess, AdAction onFailed);
  // Returns at once; onSuccess runs later, when the player has earned the reward.
  virtual void ShowRewardedAd(AdAction onSuccess, AdAction onFailed);

  static void Reflect(platform::TypeBuilder<GoogleAdMobManager>& t);
};
