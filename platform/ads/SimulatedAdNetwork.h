#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/ads/SimulatedAdLayout.h"
#include "platform/core/Runtime.h"
#include "platform/input/PointerCapture.h"
#include "platform/render/Drawable.h"

namespace platform::ads {

class FullScreenAd;

// The ad network of this build: no ad is fetched from anywhere, but everything behaves as a
// network would, and the player sees it. Loads are answered after `latency` seconds of real time
// with a fill or an error as the AdBehaviour scripts it (flaky draws come from a generator of the
// given seed); a loaded banner stands as a strip across the bottom of the window, above every
// scene and marked as a test ad; interstitial and rewarded ads cover the whole window (the
// rewarded one counts down, grants its reward and only then offers its close button).
//
// As a RuntimeSystem it keeps its own real-time clock and, once per frame before any component
// runs, answers what has become due and delivers its queue. While a full-window ad is up it holds
// the game (the level stands still beneath it), takes every touch, and keeps what it reports
// queued until the game runs again: a click that closes an ad never reaches the level.
//
// Add it to the runtime and hand it the input (InputSystem::SetCapture); it draws itself, a
// Drawable of the overlay pass above every canvas. The player's actions are also public, for
// tests: Click, Close, ClickBanner.
class SimulatedAdNetwork final : public AdNetwork,
                                 public RuntimeSystem,
                                 public Drawable,
                                 public PointerCapture {
 public:
  enum class OnScreen { Nothing, Interstitial, Rewarded, BannerPage };

  explicit SimulatedAdNetwork(AdBehaviour behaviour = {}, uint64_t seed = 0);
  ~SimulatedAdNetwork() override;

  // Changes apply to loads and ads from now on.
  AdBehaviour& behaviour() { return behaviour_; }

  // ---- AdNetwork
  void Initialize(InitializeAnswer onComplete) override;
  AdSize AnchoredAdaptiveBannerSize(int width) const override;
  std::shared_ptr<BannerView> CreateBannerView(std::string unitId, AdSize size,
                                               AdPosition position) override;
  void LoadInterstitial(std::string unitId, InterstitialAnswer answer) override;
  void LoadRewarded(std::string unitId, RewardedAnswer answer) override;
  void LoadBanner(BannerView& view) override;
  void Show(InterstitialAd& ad) override;
  void Show(RewardedAd& ad, std::function<void(const Reward&)> onReward) override;
  void Destroy(AdObject& object) override;

  // ---- RuntimeSystem
  void BeforeFrame() override;
  bool HoldsGame() const override { return overlay_.has_value(); }

  // ---- Drawable
  DrawPass drawPass() const override { return DrawPass::Overlay; }
  int drawOrder() const override;
  void Draw(Renderer& renderer) override;

  // ---- PointerCapture
  bool Claims(Vector2 screenPoint) const override;
  void Pointer(const PointerEvent& event) override;

  // ---- what the player sees and does
  OnScreen onScreen() const;
  // The banner on screen, or null.
  const BannerView* banner() const;
  // A rewarded ad offers its close button once it has granted its reward; other ads at once.
  bool closeOffered() const;
  // Seconds the rewarded ad on screen still plays before its reward (0 once granted).
  double rewardSecondsLeft() const;
  SimulatedAdLayout layout() const;
  // A click on the ad on screen (its own button): a clicked event.
  void Click();
  // Closes the ad on screen, offered or not (a player who leaves a rewarded ad early earns
  // nothing); its closed event follows.
  void Close();
  // A click on the banner: clicked, then the advertiser's page opens over the whole window.
  void ClickBanner();
  // Reports waiting in the queue (delivered at the next frame the game runs).
  std::size_t queued() const { return queue_.size(); }
  // Loads asked for so far, by kind.
  struct LoadCounts {
    int banner = 0;
    int interstitial = 0;
    int rewarded = 0;
  };
  const LoadCounts& loads() const { return loads_; }

 private:
  struct Delivery {
    std::weak_ptr<AdObject> source;
    bool hasSource = false;
    bool closes = false;  // a closed event: a destroy waiting for it takes effect after it
    std::function<void()> deliver;
  };
  struct Timer {
    int64_t due;
    std::function<void()> fire;
  };
  struct Overlay {
    OnScreen kind;
    std::shared_ptr<AdObject> ad;
    std::function<void(const Reward&)> onReward;
    double seconds = 0;
    bool earned = false;
  };
  enum class Target { None, Close, Action, Banner };

  void Post(const std::shared_ptr<AdObject>& source, std::function<void()> deliver,
            bool closes = false);
  void After(double seconds, std::function<void()> fire);
  // Answers a load of an interstitial or rewarded ad after the latency.
  template <typename Ad>
  void LoadFullScreen(std::string unitId,
                      std::function<void(std::shared_ptr<Ad>, const AdError*)> answer);
  // The outcome of one load: nothing (a fill) or the error it fails with.
  std::optional<AdError> Answer();
  std::optional<ResponseInfo> NextResponse();
  bool ShowFullScreen(FullScreenAd& ad, OnScreen kind, std::function<void(const Reward&)> onReward);
  void PostOpened(FullScreenAd& ad);
  void AdvanceOverlay(double seconds);
  void ActAsUser();
  void Deliver();
  Target HitTest(Vector2 screenPoint) const;
  void Activate(Target target);
  void DrawBanner(Renderer& renderer, const SimulatedAdLayout& l);
  void DrawOverlay(Renderer& renderer, const SimulatedAdLayout& l);

  AdBehaviour behaviour_;
  std::mt19937_64 random_;
  int64_t now_ = 0;  // ticks of real time seen by this network
  std::vector<Timer> timers_;
  std::vector<Delivery> queue_;
  std::weak_ptr<BannerView> banner_;  // the one on screen
  std::optional<Overlay> overlay_;
  std::map<int64_t, Target> pressed_;  // touch source -> what its press landed on
  int responses_ = 0;
  LoadCounts loads_;
};

}  // namespace platform::ads
