#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdError.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "tests/support/QuickAds.h"

namespace adstest {

// A runtime with the simulated network (no latency unless a test sets one) and an input system
// fed only by injected events; frames of 1/60 s.
struct AdNetworkRig {
  static constexpr double kFrame = 1.0 / 60;

  explicit AdNetworkRig(platform::ads::AdBehaviour behaviour = testsupport::QuickAds())
      : network(behaviour, 7) {
    input.SetPollSdl(false);
    input.SetCapture(&network);
    rt.AddSystem(input);
    rt.AddSystem(network);
  }
  ~AdNetworkRig() {
    input.SetCapture(nullptr);
    rt.RemoveSystem(network);
    rt.RemoveSystem(input);
  }
  AdNetworkRig(const AdNetworkRig&) = delete;
  AdNetworkRig& operator=(const AdNetworkRig&) = delete;

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // A tap (press, then lift a frame later) at a screen point.
  void Tap(platform::Vector2 p) {
    input.Inject({platform::PointerEvent::Kind::Down, platform::PointerEvent::kMouse, p});
    Frames();
    input.Inject({platform::PointerEvent::Kind::Up, platform::PointerEvent::kMouse, p});
    Frames();
  }

  // A filled interstitial (or null), after the frames its load takes.
  std::shared_ptr<platform::ads::InterstitialAd> Interstitial() {
    std::shared_ptr<platform::ads::InterstitialAd> got;
    network.LoadInterstitial("unit-i", [&](auto ad, const platform::ads::AdError*) { got = ad; });
    Frames(2 + static_cast<int>(network.behaviour().latency / kFrame));
    return got;
  }
  std::shared_ptr<platform::ads::RewardedAd> Rewarded() {
    std::shared_ptr<platform::ads::RewardedAd> got;
    network.LoadRewarded("unit-r", [&](auto ad, const platform::ads::AdError*) { got = ad; });
    Frames(2 + static_cast<int>(network.behaviour().latency / kFrame));
    return got;
  }

  platform::Runtime rt;
  platform::InputSystem input;
  platform::ads::SimulatedAdNetwork network;
};

// Records the events of a full-screen ad in order.
inline void Record(platform::ads::FullScreenAd& ad, std::vector<std::string>& log) {
  ad.events.paid = [&log](const platform::ads::AdValue& v) {
    log.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode);
  };
  ad.events.impressionRecorded = [&log] { log.push_back("impression"); };
  ad.events.clicked = [&log] { log.push_back("clicked"); };
  ad.events.fullScreenOpened = [&log] { log.push_back("opened"); };
  ad.events.fullScreenClosed = [&log] { log.push_back("closed"); };
  ad.events.fullScreenFailed = [&log](const platform::ads::AdError& e) {
    log.push_back("failed " + e.message);
  };
}

}  // namespace adstest
