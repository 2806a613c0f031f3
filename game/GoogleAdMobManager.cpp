/*
 * Runs the ads of one account, with a banner, an interstitial and a rewarded ad each loaded, kept
 * and retried on its own path. A load is asked for through AdServiceSupport, and its answer either
 * stores the ad and attaches handlers or counts the failure and schedules another load. Callers
 * pass actions to the two Show methods, which use the stored ads. The failure counts link the
 * steps: an answer changes them and the next delay is worked out from them. Callbacks hold a Ref
 * to the component, because they can run after the call that made them has returned.
 */
#include "game/GoogleAdMobManager.h"

#include "game/AdServiceSupport.h"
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

// Seconds on _timer before an interstitial is tried off the next-level road: at 39.9 onComplete
// runs without an ad, at exactly 40 the ad is tried.
constexpr float kMinimumPlayTime = 40.f;
// Banner retries wait this fixed time, while the other two kinds pass their failure count to
// BackOff.
constexpr float kBannerRetryDelay = 2.f;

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
  AdServiceSupport::StartNetworkThenOpenNextScene();
}

void GoogleAdMobManager::OnFrame() {
  // Showing an ad does not reset the timer, so once the minimum play time has passed it stays
  // passed unless SetTimer lowers it.
  _timer += platform::Time::deltaTime();
}

void GoogleAdMobManager::Initialize() {
  RequestBanner();
  LoadInterstitialAd();
  // A plain preload: with isShowAd false the two null actions are not run.
  LoadRewardedAd(false, nullptr, nullptr);
}

// ---- banner

void GoogleAdMobManager::RequestBanner() {
  // A retry still pending from an earlier failure would otherwise replace this fresh banner.
  CancelInvoke("RequestBanner");
  platform::ads::AdNetwork* network = AdServiceSupport::Network();
  // Without a network the request ends here, before the held banner is touched, and no retry is
  // set.
  if (!network) return;
  CreateBannerView(_bannerId, network->AnchoredAdaptiveBannerSize(platform::Screen::width()));
  _bannerView->LoadAd();
  // The load's events are delivered in a later frame, so handlers attached now see them all.
  ListenToBannerEvents();
}

void GoogleAdMobManager::CreateBannerView(const std::string& adId,
                                          platform::ads::AdSize adaptiveSize) {
  // The old view is destroyed before its replacement is made, so two banners do not share the
  // bottom of the screen.
  if (_bannerView) DestroyBannaerAd();
  // The network is used unchecked because RequestBanner has already tested it; a new caller must
  // do the same.
  _bannerView = AdServiceSupport::Network()->CreateBannerView(adId, adaptiveSize,
                                                              platform::ads::AdPosition::Bottom);
}

void GoogleAdMobManager::DestroyBannaerAd() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

void GoogleAdMobManager::ListenToBannerEvents() {
  if (!_bannerView) return;
  platform::Ref<GoogleAdMobManager> self = this;
  // The handlers are stored inside the view itself, so a shared_ptr captured here would form a
  // cycle and keep the view alive for good.
  std::weak_ptr<platform::ads::BannerView> view = _bannerView;
  platform::ads::BannerEvents& e = _bannerView->events;
  // Attach comes first so that the two handlers assigned below are the ones that stay in force.
  AdServiceSupport::Attach(e);
  e.loaded = [self, view] {
    if (!self) return;
    self->_bannerAdRetryDelay = 0;
    self->_bannerFailCount = 0;
    const auto v = view.lock();
    platform::log::Info("Banner view loaded an ad with response : {0}",
                        v ? AdServiceSupport::TextOf(v->GetResponseInfo()) : std::string());
  };
  e.failedToLoad = [self](const AdError& error) {
    if (!self) return;
    self->_bannerFailCount = 1;
    // The retry is found by its name, which Reflect must therefore list.
    self->Invoke("RequestBanner", kBannerRetryDelay);
    platform::log::Error("Banner view failed to load an ad with error : {0}",
                         AdServiceSupport::TextOf(&error));
  };
}

// ---- interstitial

void GoogleAdMobManager::LoadInterstitialAd() {
  // The old ad is released before the request goes out, not when the answer arrives.
  AdServiceSupport::Release(_interstitialAd);
  platform::Ref<GoogleAdMobManager> self = this;
  // The answers run only while this service lives.
  AdServiceSupport::LoadInterstitial(
      *this, _interstitialId,
      [self](std::shared_ptr<platform::ads::InterstitialAd> ad) {
        // A success ends the run of failures: after three in a row BackOff has been given 1, 2 and
        // 3, and the next failure after a success starts again with 1.
        self->interstitialFailedCount = 0;
        platform::log::Info("Interstitial ad loaded !{0}",
                            AdServiceSupport::TextOf(ad->GetResponseInfo()));
        AdServiceSupport::Keep(self->_interstitialAd, ad);
        // Events belong to the ad object, so each newly loaded ad needs its handlers attached
        // again.
        self->InterstitialEvent(ad);
      },
      [self](const AdError*) {
        // Counted before the delay is worked out, so the first failure passes 1 to BackOff, not 0.
        ++self->interstitialFailedCount;
        self->Invoke("LoadInterstitialAd",
                     AdServiceSupport::BackOff(self->interstitialFailedCount));
      });
}

void GoogleAdMobManager::ShowInterstitialAd(AdAction onComplete, AdAction onFail,
                                            bool isNextLevel) {
  const bool ready = _interstitialAd && _interstitialAd->CanShowAd();
  // The next-level road ignores the play time, and a missing ad does not hold up the level:
  // onComplete runs either way.
  if (isNextLevel) {
    if (ready) _interstitialAd->Show();
    AdServiceSupport::Run(onComplete);
    return;
  }
  if (_timer < kMinimumPlayTime) {
    AdServiceSupport::Run(onComplete);
    return;
  }
  if (ready) {
    _interstitialAd->Show();
    // onComplete runs straight after Show is called; it does not wait for the ad to be closed.
    AdServiceSupport::Run(onComplete);
    return;
  }
  platform::log::Error("Interstitial ad not ready!!");
  AdServiceSupport::Run(onFail);
}

void GoogleAdMobManager::InterstitialEvent(
    const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd) {
  if (!interstitialAd) return;
  AdServiceSupport::Attach(interstitialAd->events, "Interstitial ad");
}

// ---- rewarded

void GoogleAdMobManager::LoadRewardedAd(bool isShowAd, AdAction onSuccess, AdAction onFailed) {
  AdServiceSupport::Release(_rewardedAd);
  platform::Ref<GoogleAdMobManager> self = this;
  AdServiceSupport::LoadRewarded(
      *this, _rewardedId,
      [self, isShowAd, onSuccess, onFailed](std::shared_ptr<platform::ads::RewardedAd> ad) {
        // Reset before any showing below, so that a ShowRewardedAd that has to wait again starts
        // from a count of 0.
        self->rewardedFailCount = 0;
        platform::log::Info("Rewarded ad loaded !!");
        AdServiceSupport::Keep(self->_rewardedAd, ad);
        self->RewardedAdEvents(ad);
        // Preloads stop here, before onSuccess, which they pass as null, is looked at.
        if (!isShowAd) return;
        if (!onSuccess.Alive()) {
          // The scene that asked is gone: keep the ad for the next request instead of showing
          // it for a reward nobody receives.
          platform::log::Info("Skipped a rewarded ad: its scene is gone");
          return;
        }
        // ShowRewardedAd checks readiness again; if this ad cannot be shown after all, the request
        // goes back to waiting and loading.
        self->ShowRewardedAd(onSuccess, onFailed);
      },
      [self](const AdError* error) {
        ++self->rewardedFailCount;
        // A plain preload, in game time; this request is dropped.
        platform::Runtime::Current().Schedule(
            self.Get(), AdServiceSupport::BackOff(self->rewardedFailCount), false, [self] {
              // Runs after the delay, so self is tested again before it is used.
              if (self) self->LoadRewardedAd(false, nullptr, nullptr);
            });
        platform::log::Error("Rewarded failed to load {0}", AdServiceSupport::TextOf(error));
      });
}

void GoogleAdMobManager::ShowRewardedAd(AdAction onSuccess, AdAction onFailed) {
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    // Only the reward callback runs onSuccess, so an ad closed before the reward is earned does
    // not run it.
    _rewardedAd->Show([onSuccess](const platform::ads::Reward&) {
      platform::log::Info("Give reward to player!!");
      AdServiceSupport::Run(onSuccess);
    });
    return;
  }
  platform::Ref<GoogleAdMobManager> self = this;
  // The request travels in a loop: wait, LoadRewardedAd with isShowAd set, then back to
  // ShowRewardedAd from the load's answer. Both actions are captured by value because the caller
  // has long returned by then.
  platform::tween::DelayedCall(
      AdServiceSupport::BackOff(rewardedFailCount),
      [self, onSuccess, onFailed] {
        if (self) self->LoadRewardedAd(true, onSuccess, onFailed);
      },
      true)
      .SetTarget(*this);
}

void GoogleAdMobManager::RewardedAdEvents(const std::shared_ptr<platform::ads::RewardedAd>& ad) {
  if (!ad) return;
  AdServiceSupport::Attach(ad->events, "Rewarded ad");
}

void GoogleAdMobManager::Reflect(platform::TypeBuilder<GoogleAdMobManager>& t) {
  t.Field("_appId", &GoogleAdMobManager::_appId);
  t.Field("_bannerId", &GoogleAdMobManager::_bannerId);
  t.Field("_interstitialId", &GoogleAdMobManager::_interstitialId);
  t.Field("_rewardedId", &GoogleAdMobManager::_rewardedId);
  // These two methods are listed because their delayed retries name them in strings; rename the
  // method, this entry and the Invoke call together.
  t.Method("RequestBanner", &GoogleAdMobManager::RequestBanner);
  t.Method("LoadInterstitialAd", &GoogleAdMobManager::LoadInterstitialAd);
}
