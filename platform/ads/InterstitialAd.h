#pragma once

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

// A full-window ad the player closes when they like.
class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(AdNetwork& network, std::string unitId)
      : FullScreenAd(network, std::move(unitId)) {}

  // Puts the ad on screen (opened, impression and paid events follow); an ad that cannot be shown
  // answers with a fullScreenFailed event instead.
  void Show();
};

}  // namespace platform::ads
