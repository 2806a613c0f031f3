#pragma once

#include <string>

namespace platform::ads {

// What a rewarded ad grants once the player has watched it.
struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace platform::ads
