/*
 * Formats what identifies an ad's response as one line of text.
 */
#include "platform/ads/ResponseInfo.h"

#include <fmt/format.h>

namespace platform::ads {

std::string ResponseInfo::ToString() const {
  return fmt::format("Response ID: {0}, Ad source: {1}", responseId, adSource);
}

}  // namespace platform::ads
