#pragma once

#include "platform/ads/AdBehaviour.h"

namespace testsupport {

// A simulated network for tests: every load filled and answered in the next frame, start-up at
// once, rewarded ads that grant their reward after 1 s, and nobody acting on the ads but the test.
inline platform::ads::AdBehaviour QuickAds() {
  platform::ads::AdBehaviour b;
  b.latency = 0;
  b.startDelay = 0;
  b.rewardSeconds = 1;
  return b;
}

}  // namespace testsupport
