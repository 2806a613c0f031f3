/*
 * Logs what happens to ads and carries ad loads from request to answer. A load asks Network for
 * the running network and hands it a callback built by Answer, which checks that the requesting
 * object still lives before it passes on the ad or the error. Attach fills event slots with
 * logging handlers and, for full screen ads, lets the caller continue once the ad is over. The
 * class holds no state; what must last is captured in the callbacks.
 */
#include "game/AdServiceSupport.h"

#include <algorithm>

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

void AdServiceSupport::Attach(platform::ads::FullScreenAdEvents& events, const std::string& kind,
                              std::function<void()> afterClose) {
  events.paid = [kind](const platform::ads::AdValue& value) {
    platform::log::Info("{0} paid {1} {2}.", kind, value.value, value.currencyCode);
  };
  events.impressionRecorded = [kind] { platform::log::Info("{0} recorded an impression.", kind); };
  events.clicked = [kind] { platform::log::Info("{0} was clicked.", kind); };
  events.fullScreenOpened = [kind] {
    platform::log::Info("{0} full screen content opened.", kind);
  };
  // Closing and failing to open both end in afterClose, so a caller waiting for the ad goes on
  // either way. The test is needed because calling an empty std::function throws.
  events.fullScreenClosed = [kind, afterClose] {
    platform::log::Info("{0} full screen content closed.", kind);
    if (afterClose) afterClose();
  };
  events.fullScreenFailed = [kind, afterClose](const platform::ads::AdError& error) {
    platform::log::Error("{0} failed to open full screen content with error : {1}", kind,
                         TextOf(&error));
    if (afterClose) afterClose();
  };
}

void AdServiceSupport::Attach(platform::ads::BannerEvents& events) {
  events.paid = [](const platform::ads::AdValue& value) {
    platform::log::Info("Banner view paid {0} {1}.", value.value, value.currencyCode);
  };
  events.impressionRecorded = [] { platform::log::Info("Banner view recorded an impression."); };
  events.clicked = [] { platform::log::Info("Banner view was clicked."); };
  events.fullScreenOpened = [] { platform::log::Info("Banner view full screen content opened."); };
  events.fullScreenClosed = [] { platform::log::Info("Banner view full screen content closed."); };
}

std::string AdServiceSupport::TextOf(const std::optional<platform::ads::ResponseInfo>& info) {
  return info ? info->ToString() : std::string();
}

std::string AdServiceSupport::TextOf(const platform::ads::AdError* error) {
  return error ? error->ToString() : std::string();
}

float AdServiceSupport::BackOff(int failures) {
  // The clamp keeps the shift count valid: -1 failures give 1, 3 give 8 and 9 give 64.
  return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

void AdServiceSupport::Run(const AdAction& action) {
  // AdAction::Run returns false for an empty action as well as for a dead owner, so the empty case
  // leaves first and is not logged as a lost scene.
  if (!action) return;
  if (!action.Run()) platform::log::Info("Skipped an ad action: its scene is gone");
}

platform::ads::AdNetwork* AdServiceSupport::Network() {
  platform::ads::AdNetwork* network = platform::ads::AdNetwork::Current();
  if (!network) platform::log::Error("No ad network is running");
  return network;
}

void AdServiceSupport::StartNetworkThenOpenNextScene() {
  platform::ads::AdNetwork* network = Network();
  if (!network) return;
  network->Initialize([](const platform::ads::InitializationStatus&) {
    platform::Runtime::Current().RequestLoadScene(1);
  });
}

namespace {

template <typename Ad>
auto Answer(const platform::Object& owner, AdServiceSupport::Fill<Ad> onFill,
            AdServiceSupport::Failure onFailure) {
  // The id is captured instead of a reference, so the owner can still be checked after it has been
  // destroyed.
  return [id = owner.Id(), onFill = std::move(onFill), onFailure = std::move(onFailure)](
             std::shared_ptr<Ad> ad, const platform::ads::AdError* error) {
    if (!platform::Object::IsAlive(id)) {
      // Nobody is left to hold this ad, so it is destroyed here. The callbacks stay untouched
      // because they may reach into the dead owner.
      if (ad) ad->Destroy();
      return;
    }
    // A missing ad counts as a failure even without an error, which is how onFailure can receive
    // null.
    if (error || !ad) {
      onFailure(error);
      return;
    }
    onFill(std::move(ad));
  };
}

}  // namespace

void AdServiceSupport::LoadInterstitial(const platform::Object& owner, const std::string& unitId,
                                        Fill<platform::ads::InterstitialAd> onFill,
                                        Failure onFailure) {
  // Without a network neither callback runs, and the error line from Network is the only sign.
  if (platform::ads::AdNetwork* network = Network()) {
    network->LoadInterstitial(unitId, Answer(owner, std::move(onFill), std::move(onFailure)));
  }
}

void AdServiceSupport::LoadRewarded(const platform::Object& owner, const std::string& unitId,
                                    Fill<platform::ads::RewardedAd> onFill, Failure onFailure) {
  if (platform::ads::AdNetwork* network = Network()) {
    network->LoadRewarded(unitId, Answer(owner, std::move(onFill), std::move(onFailure)));
  }
}
