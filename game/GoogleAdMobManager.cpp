#include "game/GoogleAdMobManager.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

platform::Ref<GoogleAdMobManager> GoogleAdMobManager::googleAdMobManager;

namespace {

using platform::ads::AdError;
using platform::ads::AdValue;

constexpr float kMinimumPlayTime = 40.f;
constexpr float kBannerRetryDelay = 2.f;

// 2^min(failures, 6) seconds: 1 s with no failure, then 2, 4, ... up to 64 s.
float BackOff(int failures) {
  return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

std::string TextOf(const std::optional<platform::ads::ResponseInfo>& info) {
  return info ? info->ToString() : std::string();
}

std::string TextOf(const AdError* error) {
  return error ? error->ToString() : std::string();
}

// Runs an action handed in earlier, unless its owner has died meanwhile.
void RunAction(const AdAction& action) {
  if (!action) return;
  if (!action.Run()) platform::log::Info("Skipped an ad action: its scene is gone");
}

platform::ads::AdNetwork* Network() {
  platform::ads::AdNetwork* network = platform::ads::AdNetwork::Current();
  if (!network) platform::log::Error("No ad network is running");
  return network;
}

}  // namespace

GoogleAdMobManager::GoogleAdMobManager() {
  const platform::ads::AdAccount& account =
      platform::ads::AdSettings::Account("GoogleAdMobManager");
  _appId = account.appId;
  _bannerId = account.bannerId;
  _interstitialId = account.interstitialId;
  _rewardedId = account.rewardedId;
}

GoogleAdMobManager::~GoogleAdMobManager() = default;

void GoogleAdMobManager::OnCreate() {
  googleAdMobManager = this;
  platform::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void GoogleAdMobManager::OnSceneStart() {
  platform::ads::AdNetwork* network = Network();
  if (!network) return;
  // The network delivers everything on the main thread from its per-frame queue; start-up
  // completes whatever its status, offline too.
  network->Initialize([](const platform::ads::InitializationStatus&) {
    platform::Runtime::Current().RequestLoadScene(1);
  });
}

void GoogleAdMobManager::OnFrame() {
  _timer += platform::Time::deltaTime();
}

void GoogleAdMobManager::Initialize() {
  RequestBanner();
  LoadInterstitialAd();
  LoadRewardedAd(false, nullptr, nullptr);
}

// ---- banner

void GoogleAdMobManager::RequestBanner() {
  // A retry still pending from an earlier failure would otherwise replace this fresh banner.
  CancelInvoke("RequestBanner");
  platform::ads::AdNetwork* network = Network();
  if (!network) return;
  CreateBannerView(_bannerId, network->AnchoredAdaptiveBannerSize(platform::Screen::width()));
  _bannerView->LoadAd();
  // The load's events are delivered in a later frame, so handlers attached now see them all.
  ListenToBannerEvents();
}

void GoogleAdMobManager::CreateBannerView(const std::string& adId,
                                          platform::ads::AdSize adaptiveSize) {
  if (_bannerView) DestroyBannaerAd();
  _bannerView = Network()->CreateBannerView(adId, adaptiveSize, platform::ads::AdPosition::Bottom);
}

void GoogleAdMobManager::DestroyBannaerAd() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

void GoogleAdMobManager::ListenToBannerEvents() {
  if (!_bannerView) return;
  platform::Ref<GoogleAdMobManager> self = this;
  std::weak_ptr<platform::ads::BannerView> view = _bannerView;
  platform::ads::BannerEvents& e = _bannerView->events;
  e.loaded = [self, view] {
    if (!self) return;
    self->_bannerAdRetryDelay = 0;
    self->_bannerFailCount = 0;
    const auto v = view.lock();
    platform::log::Info("Banner view loaded an ad with response : {0}",
                        v ? TextOf(v->GetResponseInfo()) : std::string());
  };
  e.failedToLoad = [self](const AdError& error) {
    if (!self) return;
    self->_bannerFailCount = 1;
    self->Invoke("RequestBanner", kBannerRetryDelay);
    platform::log::Error("Banner view failed to load an ad with error : {0}", TextOf(&error));
  };
  e.paid = [](const AdValue& value) {
    platform::log::Info("Banner view paid {0} {1}.", value.value, value.currencyCode);
  };
  e.impressionRecorded = [] { platform::log::Info("Banner view recorded an impression."); };
  e.clicked = [] { platform::log::Info("Banner view was clicked."); };
  e.fullScreenOpened = [] { platform::log::Info("Banner view full screen content opened."); };
  e.fullScreenClosed = [] { platform::log::Info("Banner view full screen content closed."); };
}

// ---- interstitial

void GoogleAdMobManager::LoadInterstitialAd() {
  if (_interstitialAd) {
    _interstitialAd->Destroy();
    _interstitialAd.reset();
  }
  platform::ads::AdNetwork* network = Network();
  if (!network) return;
  platform::Ref<GoogleAdMobManager> self = this;
  network->LoadInterstitial(
      _interstitialId,
      [self](std::shared_ptr<platform::ads::InterstitialAd> ad, const AdError* error) {
        if (!self) {
          if (ad) ad->Destroy();
          return;
        }
        if (error || !ad) {
          ++self->interstitialFailedCount;
          self->Invoke("LoadInterstitialAd", BackOff(self->interstitialFailedCount));
          return;
        }
        self->interstitialFailedCount = 0;
        platform::log::Info("Interstitial ad loaded !{0}", TextOf(ad->GetResponseInfo()));
        self->KeepInterstitial(ad);
        self->InterstitialEvent(ad);
      });
}

void GoogleAdMobManager::KeepInterstitial(std::shared_ptr<platform::ads::InterstitialAd> ad) {
  // Two loads may be in flight at once (a retry beside Initialize's load): the later fill must
  // not drop the earlier ad without destroying it.
  if (_interstitialAd && _interstitialAd != ad) _interstitialAd->Destroy();
  _interstitialAd = std::move(ad);
}

void GoogleAdMobManager::ShowInterstitialAd(AdAction onComplete, AdAction onFail,
                                            bool isNextLevel) {
  const bool ready = _interstitialAd && _interstitialAd->CanShowAd();
  if (isNextLevel) {
    if (ready) _interstitialAd->Show();
    RunAction(onComplete);
    return;
  }
  if (_timer < kMinimumPlayTime) {
    RunAction(onComplete);
    return;
  }
  if (ready) {
    _interstitialAd->Show();
    RunAction(onComplete);
    return;
  }
  platform::log::Error("Interstitial ad not ready!!");
  RunAction(onFail);
}

void GoogleAdMobManager::InterstitialEvent(
    const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd) {
  if (!interstitialAd) return;
  platform::ads::FullScreenAdEvents& e = interstitialAd->events;
  e.paid = [](const AdValue& value) {
    platform::log::Info("Interstitial ad paid {0} {1}.", value.value, value.currencyCode);
  };
  e.impressionRecorded = [] { platform::log::Info("Interstitial ad recorded an impression."); };
  e.clicked = [] { platform::log::Info("Interstitial ad was clicked."); };
  e.fullScreenOpened = [] { platform::log::Info("Interstitial ad full screen content opened."); };
  e.fullScreenClosed = [] { platform::log::Info("Interstitial ad full screen content closed."); };
  e.fullScreenFailed = [](const AdError& error) {
    platform::log::Error("Interstitial ad failed to open full screen content with error : {0}",
                         TextOf(&error));
  };
}

// ---- rewarded

void GoogleAdMobManager::LoadRewardedAd(bool isShowAd, AdAction onSuccess, AdAction onFailed) {
  if (_rewardedAd) {
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
  platform::ads::AdNetwork* network = Network();
  if (!network) return;
  platform::Ref<GoogleAdMobManager> self = this;
  network->LoadRewarded(_rewardedId,
                        [self, isShowAd, onSuccess, onFailed](
                            std::shared_ptr<platform::ads::RewardedAd> ad, const AdError* error) {
                          if (!self) {
                            if (ad) ad->Destroy();
                            return;
                          }
                          if (error || !ad) {
                            ++self->rewardedFailCount;
                            // A plain preload; this request is dropped.
                            platform::Ref<GoogleAdMobManager> again = self;
                            platform::Runtime::Current().Schedule(
                                self.Get(), BackOff(self->rewardedFailCount), false, [again] {
                                  if (again) again->LoadRewardedAd(false, nullptr, nullptr);
                                });
                            platform::log::Error("Rewarded failed to load {0}", TextOf(error));
                            return;
                          }
                          self->rewardedFailCount = 0;
                          platform::log::Info("Rewarded ad loaded !!");
                          self->KeepRewarded(ad);
                          self->RewardedAdEvents(ad);
                          if (!isShowAd) return;
                          if (!onSuccess.Alive()) {
                            // The scene that asked is gone: keep the ad for the next request
                            // instead of showing it for a reward nobody receives.
                            platform::log::Info("Skipped a rewarded ad: its scene is gone");
                            return;
                          }
                          self->ShowRewardedAd(onSuccess, onFailed);
                        });
}

void GoogleAdMobManager::KeepRewarded(std::shared_ptr<platform::ads::RewardedAd> ad) {
  if (_rewardedAd && _rewardedAd != ad) _rewardedAd->Destroy();
  _rewardedAd = std::move(ad);
}

void GoogleAdMobManager::ShowRewardedAd(AdAction onSuccess, AdAction onFailed) {
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    _rewardedAd->Show([onSuccess](const platform::ads::Reward&) {
      platform::log::Info("Give reward to player!!");
      RunAction(onSuccess);
    });
    return;
  }
  platform::Ref<GoogleAdMobManager> self = this;
  platform::tween::DelayedCall(
      BackOff(rewardedFailCount),
      [self, onSuccess, onFailed] {
        if (self) self->LoadRewardedAd(true, onSuccess, onFailed);
      },
      true)
      .SetTarget(*this);
}

void GoogleAdMobManager::RewardedAdEvents(const std::shared_ptr<platform::ads::RewardedAd>& ad) {
  if (!ad) return;
  platform::ads::FullScreenAdEvents& e = ad->events;
  e.paid = [](const AdValue& value) {
    platform::log::Info("Rewarded ad paid {0} {1}.", value.value, value.currencyCode);
  };
  e.impressionRecorded = [] { platform::log::Info("Rewarded ad recorded an impression."); };
  e.clicked = [] { platform::log::Info("Rewarded ad was clicked."); };
  e.fullScreenOpened = [] { platform::log::Info("Rewarded ad full screen content opened."); };
  e.fullScreenClosed = [] { platform::log::Info("Rewarded ad full screen content closed."); };
  e.fullScreenFailed = [](const AdError& error) {
    platform::log::Error("Rewarded ad failed to open full screen content with error : {0}",
                         TextOf(&error));
  };
}

void GoogleAdMobManager::Reflect(platform::TypeBuilder<GoogleAdMobManager>& t) {
  t.Field("_appId", &GoogleAdMobManager::_appId);
  t.Field("_bannerId", &GoogleAdMobManager::_bannerId);
  t.Field("_interstitialId", &GoogleAdMobManager::_interstitialId);
  t.Field("_rewardedId", &GoogleAdMobManager::_rewardedId);
  t.Method("RequestBanner", &GoogleAdMobManager::RequestBanner);
  t.Method("LoadInterstitialAd", &GoogleAdMobManager::LoadInterstitialAd);
}
