#pragma once

#include <memory>
#include <string>

#include "game/AdAction.h"
#include "platform/core/Reflect.h"

namespace platform::ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace platform::ads

// A second, self-contained ad service with an account of its own: it takes no success or failure
// actions but runs one continuation, loadScene, after an ad closes, fails to open or cannot be
// shown, and it can choose at random between an interstitial and a rewarded ad. It acts only
// where a scene holds it: when that scene starts it brings up the ad network and opens build
// index 1; its other operations run when the scene binds them to buttons or events.
class GoogleAdsManager : public platform::Component {
 public:
  // The current instance; null until a scene has created one.
  static platform::Ref<GoogleAdsManager> Instance;

  // Account identifiers, read from the ad settings (account "GoogleAdsManager") by the
  // constructor; a scene may set others. _appId is read by no operation.
  std::string _appId;
  std::string _bannerId;
  std::string _interstitialId;
  std::string _rewardedId;
  // Run after an ad closes, fails to open or cannot be shown; empty until Initialize sets it to
  // an action that does nothing. One bound to an owner is skipped once the owner has died.
  AdAction loadScene;

  GoogleAdsManager();
  ~GoogleAdsManager() override;

  // Loads the banner, an interstitial and a rewarded ad, then sets loadScene to do nothing.
  void Initialize();
  // Before 40 s of play only loadScene; then, on a draw of 1 to 5, the rewarded ad if it is ready
  // and the draw is 1 or the interstitial is ready too; otherwise the interstitial.
  void ShowRandomAD();
  // The rewarded ad if it is ready, else the interstitial.
  void ShowRandomRewardedAD();
  void ShowInterstitialAd();
  void ShowRewardedAd();

  void LoadBannerAd();
  void CreateBannerView();
  void ListenToBannerEvents();
  void DestroyBannaerAd();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void InterstitialEvent(const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd);

  // For tests: the play timer and the held objects.
  float timer() const { return _timer; }
  void SetTimer(float seconds) { _timer = seconds; }
  const std::shared_ptr<platform::ads::BannerView>& bannerView() const { return _bannerView; }
  const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd() const {
    return _interstitialAd;
  }
  const std::shared_ptr<platform::ads::RewardedAd>& rewardedAd() const { return _rewardedAd; }

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<GoogleAdsManager>& t);

 private:
  void RegisterEventHandlers(const std::shared_ptr<platform::ads::RewardedAd>& ad);
  bool InterstitialReady() const;
  bool RewardedReady() const;
  void RunLoadScene() const;

  std::shared_ptr<platform::ads::BannerView> _bannerView;
  std::shared_ptr<platform::ads::InterstitialAd> _interstitialAd;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
  float _timer = 0;
  int bannerFailCount = 0;
  int interstitialFailedCount = 0;
  int rewardedFailCount = 0;
};
