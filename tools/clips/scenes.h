// Scenes drawn by the content tools from the game's own sprites: a capybara assembled from its
// body, head and pupils (placed by assets/sprites/capybara/layout.json), bees, and a mock of
// Level 1 with its interface, used by the Level 1 preview and the preview clips.
#pragma once

#include <string>
#include <vector>

#include "tools/clips/compose.h"

namespace scenes {

struct EyeSpot {
  double x = 0, y = 0, radius = 0;
};

struct GrinSpot {
  double minX = 0, maxX = 0, y = 0;
};

// Eye positions per head angle, read from capybara/layout.json.
struct Layout {
  std::vector<std::vector<EyeSpot>> worried, panic;  // [angle][eye]
  std::vector<std::vector<GrinSpot>> grin;
  double headOffsetY = 0.8;
  bool load(const std::string& spritesDir);
};

struct Capybara {
  std::string skin = "Capybara";
  compose::Vec pos;              // body pivot, world units
  int angle = 3;                 // head angle 0..6
  std::string face = "worried";  // worried, panic, panic2, grin, cry_left, cry_right
  bool pupils = true;
  compose::Vec lookAt{0, 10};  // the bee the pupils react to (they sit on the far side)
  double grinEye = 0;          // 0 = minX, 1 = maxX
  compose::Vec shake;
};

void drawCapybara(compose::Canvas& c, const Layout& lay, const Capybara& capy);
// A bee at a world position; frame 0..3; facing left unless flipped.
void drawBee(compose::Canvas& c, compose::Vec pos, int frame, bool faceRight, bool smart = false,
             double rot = 0);

// Level 1: ground, water to the left, a platform with a plank, spikes, the nest.
void drawLevel1(compose::Canvas& c);
// The in-level interface: ink bar (fill 0..1, stars kept 1..3), countdown digit, buttons.
void drawHud(compose::Canvas& c, double ink, int stars, int digit, double timeFill);

}  // namespace scenes
