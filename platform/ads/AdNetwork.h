#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdError.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/Reward.h"

namespace platform::ads {

class AdObject;
class BannerView;
class InterstitialAd;
class RewardedAd;

// The mobile ad network the game talks to. Its promises, whatever serves them:
// - everything it reports (start-up completion, load answers, ad events, rewards) is delivered on
//   the main thread from one queue drained once per frame, never inside the call that caused it;
// - start-up always completes, also offline;
// - each load is answered exactly once, with a filled ad or an error;
// - an ad is shown at most once: once shown, CanShowAd is false for good;
// - after Destroy an object's queued and later events are dropped (an ad on screen goes once its
//   closed event has been delivered).
// The newest live network is Current(); there is none in runs that made none.
class AdNetwork {
 public:
  AdNetwork();
  virtual ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  static AdNetwork* Current();

  using InitializeAnswer = std::function<void(const InitializationStatus&)>;
  // Each answer gets either a filled ad or an error (then the ad is null).
  using InterstitialAnswer =
      std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;
  using RewardedAnswer = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError* error)>;

  virtual void Initialize(InitializeAnswer onComplete) = 0;
  // The size of a banner anchored at the screen's edge for the current orientation, `width`
  // pixels wide.
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(std::string unitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual void LoadInterstitial(std::string unitId, InterstitialAnswer answer) = 0;
  virtual void LoadRewarded(std::string unitId, RewardedAnswer answer) = 0;

  // ---- called by the ad objects
  virtual void LoadBanner(BannerView& view) = 0;
  virtual void Show(InterstitialAd& ad) = 0;
  virtual void Show(RewardedAd& ad, std::function<void(const Reward&)> onReward) = 0;
  virtual void Destroy(AdObject& object) = 0;

 protected:
  // Objects made by this network; they are cut loose from it when it dies.
  void Adopt(const std::shared_ptr<AdObject>& object);
  void ForgetDeadObjects();

 private:
  std::vector<std::weak_ptr<AdObject>> objects_;
  AdNetwork* previous_ = nullptr;
};

}  // namespace platform::ads
