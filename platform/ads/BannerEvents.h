#pragma once

#include <functional>

#include "platform/ads/AdError.h"
#include "platform/ads/AdValue.h"

namespace platform::ads {

// The handlers of a banner view. Each is read when its event is delivered (on the main thread,
// from the network's queue), so handlers attached right after a load still see all its events.
// An empty handler is skipped.
struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> fullScreenOpened;
  std::function<void()> fullScreenClosed;
};

}  // namespace platform::ads
