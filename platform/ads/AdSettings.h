#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ads/AdAccount.h"
#include "platform/ads/AdBehaviour.h"

namespace platform::ads {

// The ad settings of the build (assets/settings/ads.json):
//
//   {"network": {<AdBehaviour keys>},
//    "accounts": {"<service>": {"appId": "...", "bannerId": "...", "interstitialId": "...",
//                               "rewardedId": "..."}}}
//
// Services read their account by name when they are made; a service with no account reads
// empty identifiers.
class AdSettings {
 public:
  // Replaces the settings with the file's; false (and the settings left empty) with `error` set
  // when it cannot be read or holds a value of the wrong kind.
  static bool Load(const std::filesystem::path& file, std::string& error);
  static void Reset();

  static const AdAccount& Account(std::string_view service);
  static void SetAccount(std::string service, AdAccount account);
  // The network's behaviour as the file gives it.
  static const AdBehaviour& Behaviour();
};

}  // namespace platform::ads
