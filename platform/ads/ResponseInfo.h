#pragma once

#include <string>

namespace platform::ads {

// What the network tells about the answer that filled an ad: which response and which source of
// ads served it.
struct ResponseInfo {
  std::string responseId;
  std::string adSource;

  // "Response ID: r-7, Ad source: simulated"
  std::string ToString() const;
};

}  // namespace platform::ads
