#pragma once

#include <string>

namespace platform::ads {

// Why a load or a show failed: the network's code and its message.
struct AdError {
  int code = 0;
  std::string message;

  // "Code: 3, Message: No fill."
  std::string ToString() const;
};

}  // namespace platform::ads
