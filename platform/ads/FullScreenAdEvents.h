#pragma once

#include <functional>

#include "platform/ads/AdError.h"
#include "platform/ads/AdValue.h"

namespace platform::ads {

// The handlers of an interstitial or rewarded ad, read when each event is delivered (on the main
// thread, from the network's queue). An empty handler is skipped.
struct FullScreenAdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> fullScreenOpened;
  std::function<void()> fullScreenClosed;
  std::function<void(const AdError&)> fullScreenFailed;
};

}  // namespace platform::ads
