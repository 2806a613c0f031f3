#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ResponseInfo.h"

namespace platform::ads {

class AdNetwork;

// One object of the ad network (a banner view, an interstitial, a rewarded ad). Objects belong to
// the network; whoever holds one calls Destroy when done with it and never touches it again.
class AdObject : public std::enable_shared_from_this<AdObject> {
 public:
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const std::string& unitId() const { return unitId_; }

  // Lets the object go: it leaves the screen and its queued and later events are dropped. An ad
  // on screen stays until the player closes it, and goes once its closed event has been
  // delivered, so whatever waits for that event still sees it. Calling it again does nothing.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // What filled the object; none before a fill, and none when the network tells nothing.
  const std::optional<ResponseInfo>& GetResponseInfo() const { return response_; }

 protected:
  AdObject(AdNetwork& network, std::string unitId);
  AdNetwork* network() const { return network_; }

 private:
  friend class AdNetwork;
  friend class FullScreenAd;
  friend class SimulatedAdNetwork;

  AdNetwork* network_;  // null once the network has gone
  std::string unitId_;
  std::optional<ResponseInfo> response_;
  bool filled_ = false;
  bool onScreen_ = false;
  bool destroyPending_ = false;  // destroyed while on screen: goes after its closed event
  bool destroyed_ = false;
};

}  // namespace platform::ads
