/*
 * Works out whether a full-window ad can still be shown, from its network, fill and shown state.
 */
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

bool FullScreenAd::CanShowAd() const {
  return network() && !destroyed() && filled() && !shown_;
}

bool FullScreenAd::filled() const {
  return AdObject::filled_;
}

}  // namespace platform::ads
