/*
 * Joins an error's code and message into one line of text.
 */
#include "platform/ads/AdError.h"

#include <fmt/format.h>

namespace platform::ads {

std::string AdError::ToString() const {
  return fmt::format("Code: {0}, Message: {1}", code, message);
}

}  // namespace platform::ads
