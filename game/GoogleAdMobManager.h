#pragma once

#include <memory>
#include <string>

#include "game/AdAction.h"
#include "platform/ads/AdSize.h"
#include "platform/core/Reflect.h"

namespace platform::ads {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace platform::ads

// The game's ad service: one component of the start scene that survives every scene load. When
// its scene starts it brings up the ad network and then opens build index 1. It holds one banner,
// one interstitial and one rewarded ad of the ad network at a time, and keeps a play timer (the
// scaled time since it was made).
//
// Everything the network reports reaches it on the main thread, in a later frame than the call
// that caused it; actions handed in for later are skipped (with a log line) once their owner has
// died.
class GoogleAdMobManager : public platform::Component {
 public:
  // The current instance; null until the start scene has created it. The two Show operations are
  // virtual so that tests of their callers can stand in for the service.
  static platform::Ref<GoogleAdMobManager> googleAdMobManager;

  // Account identifiers: the constructor reads them from the ad settings (account
  // "GoogleAdMobManager"); a scene may set others. _appId is read by no operation.
  std::string _appId;
  std::string _bannerId;
  std::string _interstitialId;
  std::string _rewardedId;

  GoogleAdMobManager();
  ~GoogleAdMobManager() override;

  // Replaces the banner and starts a fresh load of one interstitial and one rewarded ad.
  void Initialize();
  // Replaces the held interstitial by a new load; also the target of its own retry by name.
  void LoadInterstitialAd();
  // Runs exactly one of the two actions before it returns: onFail only when, past the minimum
  // play time and off the next-level road, no interstitial is ready.
  virtual void ShowInterstitialAd(AdAction onComplete, AdAction onFail, bool isNextLevel);
  // Replaces the held rewarded ad by a new load; with isShowAd the ad is shown with the two
  // actions as soon as it has loaded.
  void LoadRewardedAd(bool isShowAd, AdAction onSuccess, AdAction onFailed);
  // Returns at once; onSuccess runs later, when the player has earned the reward. Without a
  // ready ad the request waits (real time, as a tween: killing all tweens cancels it), loads one
  // and shows it. No path runs onFailed.
  virtual void ShowRewardedAd(AdAction onSuccess, AdAction onFailed);

  // Attaches the banner handlers to the banner view now held.
  void ListenToBannerEvents();
  // Destroys the held banner view, if any.
  void DestroyBannaerAd();
  void InterstitialEvent(const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd);
  void RewardedAdEvents(const std::shared_ptr<platform::ads::RewardedAd>& ad);

  // For tests: the play timer and the held objects.
  float timer() const { return _timer; }
  void SetTimer(float seconds) { _timer = seconds; }
  const std::shared_ptr<platform::ads::BannerView>& bannerView() const { return _bannerView; }
  const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd() const {
    return _interstitialAd;
  }
  const std::shared_ptr<platform::ads::RewardedAd>& rewardedAd() const { return _rewardedAd; }
  int interstitialFailures() const { return interstitialFailedCount; }
  int rewardedFailures() const { return rewardedFailCount; }

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<GoogleAdMobManager>& t);

 private:
  // Asks for a new banner; also the target of the banner's delayed retry by name.
  void RequestBanner();
  void CreateBannerView(const std::string& adId, platform::ads::AdSize adaptiveSize);

  std::shared_ptr<platform::ads::InterstitialAd> _interstitialAd;
  std::shared_ptr<platform::ads::BannerView> _bannerView;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
  int _bannerAdRetryDelay = 0;
  int _bannerFailCount = 0;
  int interstitialFailedCount = 0;
  int rewardedFailCount = 0;
  float _timer = 0;
};
