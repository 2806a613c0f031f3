#pragma once

#include "platform/ui/UIRect.h"

namespace platform::ads {

// Where the simulated network draws its pieces, in screen pixels (origin bottom-left), for a
// screen of the given size; the overlay's buttons are what a player (or a test) presses.
struct SimulatedAdLayout {
  static SimulatedAdLayout For(int screenWidth, int screenHeight, int bannerHeight);

  UIRect window;       // the full-window overlay
  UIRect closeButton;  // top right
  UIRect action;       // the ad's own button ("Learn more"): a click on the ad
  UIRect banner;       // the strip across the bottom
};

}  // namespace platform::ads
