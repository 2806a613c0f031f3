/*
 * Routes an ad object's destruction through its network while that exists.
 */
#include "platform/ads/AdObject.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

AdObject::AdObject(AdNetwork& network, std::string unitId)
    : network_(&network), unitId_(std::move(unitId)) {}

void AdObject::Destroy() {
  // A pending destruction counts too, so the network is asked only once.
  if (destroyed_ || destroyPending_) return;
  if (network_) {
    network_->Destroy(*this);
  } else {
    destroyed_ = true;
  }
}

}  // namespace platform::ads
