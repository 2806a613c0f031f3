/*
 * Passes a show request to the network; without one, nothing happens.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void InterstitialAd::Show() {
  if (network()) network()->Show(*this);
}

}  // namespace platform::ads
