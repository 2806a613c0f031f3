/*
 * Hands the ad and its reward callback to the network, or drops both without one.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void RewardedAd::Show(std::function<void(const Reward&)> onReward) {
  if (network()) network()->Show(*this, std::move(onReward));
}

}  // namespace platform::ads
