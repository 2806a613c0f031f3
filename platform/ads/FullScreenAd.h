#pragma once

#include <string>

#include "platform/ads/AdObject.h"
#include "platform/ads/FullScreenAdEvents.h"

namespace platform::ads {

// An ad that covers the whole window while it is shown: the common part of interstitial and
// rewarded ads. It is handed out filled by a load answer and can be shown once.
class FullScreenAd : public AdObject {
 public:
  // True while the ad can be shown: filled, never shown, not destroyed.
  bool CanShowAd() const;
  bool filled() const;

  FullScreenAdEvents events;

 protected:
  using AdObject::AdObject;

 private:
  friend class SimulatedAdNetwork;
  bool shown_ = false;
};

}  // namespace platform::ads
