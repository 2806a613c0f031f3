#pragma once

namespace platform::ads {

// A banner's size in screen pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  bool operator==(const AdSize&) const = default;
};

// Where a banner stands on the screen.
enum class AdPosition { Bottom };

}  // namespace platform::ads
