#pragma once

#include <string>

namespace platform::ads {

// The identifiers of one ad service's account: the application and its three ad units.
struct AdAccount {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedId;
};

}  // namespace platform::ads
