/*
 * Runs a second set of ads whose callers pass no actions; whatever happens to an ad, the game goes
 * on through the single action loadScene. The Show methods run it at once when there is nothing to
 * show, and otherwise leave it to the handlers attached to the ad when it was loaded. Loading
 * follows one pattern for all three kinds: success clears a failure count, failure raises it and
 * invokes the same load method by name after a delay taken from that count. Initialize starts the
 * loads and has to come before a caller sets its own loadScene.
 */
#include "game/GoogleAdsManager.h"

#include <functional>

#include "game/AdServiceSupport.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

platform::Ref<GoogleAdsManager> GoogleAdsManager::Instance;

namespace {

using platform::ads::AdError;

// Seconds on _timer before ShowRandomAD tries an ad; the other Show methods do not look at it.
constexpr float kMinimumPlayTime = 40.f;

}  // namespace

GoogleAdsManager::GoogleAdsManager() {
  const platform::ads::AdAccount& account = platform::ads::AdSettings::Account("GoogleAdsManager");
  _appId = account.appId;
  _bannerId = account.bannerId;
  _interstitialId = account.interstitialId;
  _rewardedId = account.rewardedId;
}

GoogleAdsManager::~GoogleAdsManager() = default;

void GoogleAdsManager::OnCreate() {
  Instance = this;
  platform::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void GoogleAdsManager::OnSceneStart() {
  AdServiceSupport::StartNetworkThenOpenNextScene();
}

void GoogleAdsManager::OnFrame() {
  // Only SetTimer can turn this back; showing an ad leaves it running.
  _timer += platform::Time::deltaTime();
}

void GoogleAdsManager::Initialize() {
  LoadBannerAd();
  LoadInterstitialAd();
  LoadRewardedAd();
  // Each call overwrites loadScene, so a caller with its own continuation must set it after
  // Initialize.
  loadScene = AdAction(std::function<void()>([] {}));
}

void GoogleAdsManager::RunLoadScene() const {
  AdServiceSupport::Run(loadScene);
}

bool GoogleAdsManager::InterstitialReady() const {
  // An ad that is held may still be unable to show, so both conditions are needed.
  return _interstitialAd && _interstitialAd->CanShowAd();
}

bool GoogleAdsManager::RewardedReady() const {
  return _rewardedAd && _rewardedAd->CanShowAd();
}

// ---- showing

void GoogleAdsManager::ShowInterstitialAd() {
  if (InterstitialReady()) {
    // loadScene is not run here: the handlers from InterstitialEvent run it later, and a call at
    // this point would continue the game while the ad is still up.
    _interstitialAd->Show();
  } else {
    RunLoadScene();
  }
}

void GoogleAdsManager::ShowRewardedAd() {
  if (!RewardedReady()) {
    RunLoadScene();
    return;
  }
  // The reward is only logged. The game continues through the handlers from RegisterEventHandlers,
  // not through this callback.
  _rewardedAd->Show([](const platform::ads::Reward& reward) {
    platform::log::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type,
                        reward.amount);
  });
}

void GoogleAdsManager::ShowRandomRewardedAD() {
  // The choice follows readiness alone; with neither ad ready, ShowInterstitialAd ends in
  // loadScene.
  if (RewardedReady()) {
    ShowRewardedAd();
  } else {
    ShowInterstitialAd();
  }
}

void GoogleAdsManager::ShowRandomAD() {
  if (_timer < kMinimumPlayTime) {
    RunLoadScene();
    return;
  }
  const int draw = platform::Random::Range(1, 6);
  // With both ads ready the rewarded one is shown whatever the draw. With only the rewarded ad
  // ready, a draw of 1 shows it, while a draw of 3 goes to ShowInterstitialAd, which finds nothing
  // ready and runs loadScene. With only the interstitial ready, the interstitial is shown.
  if ((draw == 1 || InterstitialReady()) && RewardedReady()) {
    ShowRewardedAd();
  } else {
    ShowInterstitialAd();
  }
}

// ---- banner

void GoogleAdsManager::LoadBannerAd() {
  if (!_bannerView) {
    // Without a network the view stays null; the two steps that follow then do nothing and no
    // retry is set.
    CreateBannerView();
    ListenToBannerEvents();
  }
  // A held view is loaded again with the handlers it already carries.
  if (_bannerView) _bannerView->LoadAd();
}

void GoogleAdsManager::CreateBannerView() {
  // A view made by calling this directly has no handlers yet. LoadBannerAd attaches them only to a
  // view it has just created, so ListenToBannerEvents must be called as well, or a failed load is
  // not retried.
  if (_bannerView) DestroyBannaerAd();
  platform::ads::AdNetwork* network = AdServiceSupport::Network();
  if (!network) return;
  _bannerView = network->CreateBannerView(
      _bannerId, network->AnchoredAdaptiveBannerSize(platform::Screen::width()),
      platform::ads::AdPosition::Bottom);
}

void GoogleAdsManager::DestroyBannaerAd() {
  if (!_bannerView) return;
  _bannerView->Destroy();
  _bannerView.reset();
}

void GoogleAdsManager::ListenToBannerEvents() {
  if (!_bannerView) return;
  platform::Ref<GoogleAdsManager> self = this;
  // Held weakly because the view owns the handlers that capture it; a strong pointer would keep
  // the view alive through itself.
  std::weak_ptr<platform::ads::BannerView> view = _bannerView;
  platform::ads::BannerEvents& e = _bannerView->events;
  // The shared handlers go on first, since the assignments below replace whatever the two events
  // held.
  AdServiceSupport::Attach(e);
  e.loaded = [self, view] {
    const auto v = view.lock();
    platform::log::Info("Banner view loaded an ad with response : {0}",
                        v ? AdServiceSupport::TextOf(v->GetResponseInfo()) : std::string());
    if (self) self->bannerFailCount = 0;
  };
  e.failedToLoad = [self](const AdError& error) {
    platform::log::Error("Banner view failed to load an ad with error : {0}",
                         AdServiceSupport::TextOf(&error));
    if (!self) return;
    // Raised first, so a third failure in a row passes 3 to BackOff; a load that succeeds sets the
    // count back to 0.
    ++self->bannerFailCount;
    self->Invoke("LoadBannerAd", AdServiceSupport::BackOff(self->bannerFailCount));
  };
}

// ---- interstitial

void GoogleAdsManager::LoadInterstitialAd() {
  // The held ad is let go before the new request, so a retry or a repeated call starts with the
  // slot released.
  AdServiceSupport::Release(_interstitialAd);
  platform::Ref<GoogleAdsManager> self = this;
  // The answers run only while this service lives.
  AdServiceSupport::LoadInterstitial(
      *this, _interstitialId,
      [self](std::shared_ptr<platform::ads::InterstitialAd> ad) {
        self->interstitialFailedCount = 0;
        AdServiceSupport::Keep(self->_interstitialAd, ad);
        // Without this step the ad could still be shown, but closing it would not run loadScene.
        self->InterstitialEvent(ad);
      },
      [self](const AdError*) {
        ++self->interstitialFailedCount;
        self->Invoke("LoadInterstitialAd",
                     AdServiceSupport::BackOff(self->interstitialFailedCount));
      });
}

void GoogleAdsManager::InterstitialEvent(
    const std::shared_ptr<platform::ads::InterstitialAd>& interstitialAd) {
  if (!interstitialAd) return;
  platform::Ref<GoogleAdsManager> self = this;
  // The action reads loadScene when the event fires, not now, so a continuation set after the ad
  // was loaded is the one that runs.
  AdServiceSupport::Attach(interstitialAd->events, "Interstitial ad", [self] {
    if (self) self->RunLoadScene();
  });
}

// ---- rewarded

void GoogleAdsManager::LoadRewardedAd() {
  AdServiceSupport::Release(_rewardedAd);
  platform::log::Info("Loading the rewarded ad.");
  platform::Ref<GoogleAdsManager> self = this;
  AdServiceSupport::LoadRewarded(
      *this, _rewardedId,
      [self](std::shared_ptr<platform::ads::RewardedAd> ad) {
        self->rewardedFailCount = 0;
        platform::log::Info("Rewarded ad loaded with response : {0}",
                            AdServiceSupport::TextOf(ad->GetResponseInfo()));
        AdServiceSupport::Keep(self->_rewardedAd, ad);
        // Attached to each loaded ad anew, as the events are part of the ad and not of this
        // service.
        self->RegisterEventHandlers(ad);
      },
      [self](const AdError* error) {
        platform::log::Error("Rewarded ad failed to load an ad with error : {0}",
                             AdServiceSupport::TextOf(error));
        ++self->rewardedFailCount;
        // The retry calls this whole method again, including the release at its start.
        self->Invoke("LoadRewardedAd", AdServiceSupport::BackOff(self->rewardedFailCount));
      });
}

void GoogleAdsManager::RegisterEventHandlers(const std::shared_ptr<platform::ads::RewardedAd>& ad) {
  if (!ad) return;
  platform::Ref<GoogleAdsManager> self = this;
  // The Ref is tested when the event fires, because the ad can outlive this component.
  AdServiceSupport::Attach(ad->events, "Rewarded ad", [self] {
    if (self) self->RunLoadScene();
  });
}

void GoogleAdsManager::Reflect(platform::TypeBuilder<GoogleAdsManager>& t) {
  t.Field("_appId", &GoogleAdsManager::_appId);
  t.Field("_bannerId", &GoogleAdsManager::_bannerId);
  t.Field("_interstitialId", &GoogleAdsManager::_interstitialId);
  t.Field("_rewardedId", &GoogleAdsManager::_rewardedId);
  // Scene bindings and the delayed retries reach these methods by name, so an entry must keep its
  // string even when the C++ method is renamed.
  t.Method("Initialize", &GoogleAdsManager::Initialize);
  t.Method("ShowRandomAD", &GoogleAdsManager::ShowRandomAD);
  t.Method("ShowRandomRewardedAD", &GoogleAdsManager::ShowRandomRewardedAD);
  t.Method("ShowInterstitialAd", &GoogleAdsManager::ShowInterstitialAd);
  t.Method("ShowRewardedAd", &GoogleAdsManager::ShowRewardedAd);
  t.Method("LoadBannerAd", &GoogleAdsManager::LoadBannerAd);
  t.Method("CreateBannerView", &GoogleAdsManager::CreateBannerView);
  t.Method("ListenToBannerEvents", &GoogleAdsManager::ListenToBannerEvents);
  t.Method("DestroyBannaerAd", &GoogleAdsManager::DestroyBannaerAd);
  t.Method("LoadInterstitialAd", &GoogleAdsManager::LoadInterstitialAd);
  t.Method("LoadRewardedAd", &GoogleAdsManager::LoadRewardedAd);
}
