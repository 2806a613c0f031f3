#pragma once

#include <functional>
#include <string>

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/Reward.h"

namespace platform::ads {

// A full-window ad that grants a reward once the player has watched it to the end.
class RewardedAd : public FullScreenAd {
 public:
  RewardedAd(AdNetwork& network, std::string unitId) : FullScreenAd(network, std::move(unitId)) {}

  // Puts the ad on screen like InterstitialAd::Show. `onReward` is delivered once the player has
  // earned the reward, before the closed event; a player who leaves early earns nothing.
  void Show(std::function<void(const Reward&)> onReward);
};

}  // namespace platform::ads
