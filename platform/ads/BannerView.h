#pragma once

#include <string>

#include "platform/ads/AdObject.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/BannerEvents.h"

namespace platform::ads {

// A banner strip: made by AdNetwork::CreateBannerView, on screen once a load has filled it.
class BannerView : public AdObject {
 public:
  BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position);

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // Asks for an ad; answered later with a loaded or failedToLoad event.
  void LoadAd();

  BannerEvents events;

 private:
  AdSize size_;
  AdPosition position_;
};

}  // namespace platform::ads
