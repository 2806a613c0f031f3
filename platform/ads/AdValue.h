#pragma once

#include <cstdint>
#include <string>

namespace platform::ads {

// What an impression earned, as the network reports it: a whole number in millionths of the
// currency (so it may pass 2^31) and the ISO currency code.
struct AdValue {
  int64_t value = 0;
  std::string currencyCode;
};

}  // namespace platform::ads
