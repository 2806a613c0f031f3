#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/AdAction.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerEvents.h"
#include "platform/ads/FullScreenAdEvents.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/core/Object.h"

namespace platform::ads {
class InterstitialAd;
class RewardedAd;
}  // namespace platform::ads

// What the two ad services share: the log lines they write for the events of their ads, the text
// forms those lines append (empty where there is nothing to tell), the retry back-off, and
// running an action handed in earlier.
class AdServiceSupport {
 public:
  // "<kind> paid {0} {1}.", "<kind> recorded an impression.", "<kind> was clicked.",
  // "<kind> full screen content opened.", "... closed." and the error "<kind> failed to open full
  // screen content with error : <text>"; `afterClose` (may be empty) runs after the closed and
  // the failed-to-open lines.
  static void Attach(platform::ads::FullScreenAdEvents& events, const std::string& kind,
                     std::function<void()> afterClose = {});
  // The banner's lines for everything but its load answers: paid, impression, clicked, opened
  // and closed.
  static void Attach(platform::ads::BannerEvents& events);

  static std::string TextOf(const std::optional<platform::ads::ResponseInfo>& info);
  static std::string TextOf(const platform::ads::AdError* error);

  // 2^min(failures, 6) seconds: 1 with no failure, then 2, 4, ... and at most 64.
  static float BackOff(int failures);

  // Runs an action handed in earlier unless it is empty or its owner has died meanwhile (then
  // with the line "Skipped an ad action: its scene is gone").
  static void Run(const AdAction& action);
  // The running ad network; null (with an error line) when there is none.
  static platform::ads::AdNetwork* Network();
  // Brings up the ad network and, once it reports that it is ready (whatever its status, offline
  // too), loads the scene with build index 1. Everything the network reports arrives on the main
  // thread, from its per-frame queue.
  static void StartNetworkThenOpenNextScene();

  // Lets the held object of a kind go before a replacement is loaded.
  template <typename T>
  static void Release(std::shared_ptr<T>& held) {
    if (!held) return;
    held->Destroy();
    held.reset();
  }
  // Holds a new fill. Two loads of one kind may be in flight at once (a retry beside a fresh
  // load): the later fill must not drop the earlier ad without destroying it (an ad on screen
  // goes once it has closed).
  template <typename T>
  static void Keep(std::shared_ptr<T>& held, std::shared_ptr<T> ad) {
    if (held && held != ad) held->Destroy();
    held = std::move(ad);
  }

  // Loads an interstitial (or rewarded ad) for `unitId` on behalf of `owner`, answering with
  // `onFill` or `onFailure` (the error may be null); once the owner has died neither runs, and a
  // fill is let go unseen.
  template <typename Ad>
  using Fill = std::function<void(std::shared_ptr<Ad>)>;
  using Failure = std::function<void(const platform::ads::AdError*)>;
  static void LoadInterstitial(const platform::Object& owner, const std::string& unitId,
                               Fill<platform::ads::InterstitialAd> onFill, Failure onFailure);
  static void LoadRewarded(const platform::Object& owner, const std::string& unitId,
                           Fill<platform::ads::RewardedAd> onFill, Failure onFailure);
};
