/*
 * Places the simulated ads' pieces in proportion to the screen, with minimum sizes for the
 * buttons.
 */
#include "platform/ads/SimulatedAdLayout.h"

#include <algorithm>

namespace platform::ads {

SimulatedAdLayout SimulatedAdLayout::For(int screenWidth, int screenHeight, int bannerHeight) {
  const float w = static_cast<float>(std::max(1, screenWidth));
  const float h = static_cast<float>(std::max(1, screenHeight));
  SimulatedAdLayout l;
  l.window = {0, 0, w, h};
  // A 1080 by 1920 screen gives a button 129.6 pixels square, set 38.88 pixels in from the top and
  // right edges.
  const float close = std::max(48.f, std::min(w, h) * 0.12f);
  const float margin = close * 0.3f;
  l.closeButton = {w - close - margin, h - close - margin, close, close};
  const float actionWidth = w * 0.6f;
  const float actionHeight = std::max(48.f, h * 0.07f);
  l.action = {(w - actionWidth) * 0.5f, h * 0.22f, actionWidth, actionHeight};
  l.banner = {0, 0, w, static_cast<float>(std::clamp(bannerHeight, 0, screenHeight))};
  return l;
}

}  // namespace platform::ads
