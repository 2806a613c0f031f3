/*
 * Stores a banner's size and position and passes load requests to the network, ignoring them once
 * the banner is destroyed.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : AdObject(network, std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd() {
  if (network() && !destroyed()) network()->LoadBanner(*this);
}

}  // namespace platform::ads
