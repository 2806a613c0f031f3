// scene_preview: Level 1 as a player would see it, composed from the game's own sprites at the
// level camera's scale (11.25 x 20 world units on 1080 x 1920) with the in-level interface.
//
//   scene_preview <sprites dir> <out.png> [skin]
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/clips/scenes.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <sprites dir> <out.png> [skin]\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  IMG_Init(IMG_INIT_PNG);
  scenes::Layout lay;
  if (!lay.load(dir)) {
    std::fprintf(stderr, "cannot read %s/capybara/layout.json\n", dir.c_str());
    return 1;
  }
  compose::Canvas c(dir, 1080, 1920);
  scenes::drawLevel1(c);
  std::vector<compose::Vec> arc;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0 * 3.14159265358979;
    arc.push_back({0.8 - 2.3 * std::cos(t), -6.7 + 3.0 * std::sin(t)});
  }
  c.line(arc, 0.2, 0xFF2D2440);
  const compose::Vec bee1{-2.6, 1.8}, bee2{-1.2, -2.6}, bee3{2.9, -2.2};
  scenes::drawBee(c, bee1, 0, true);
  scenes::drawBee(c, bee2, 1, true);
  scenes::drawBee(c, bee3, 2, false, true);
  scenes::Capybara capy;
  capy.skin = argc > 3 ? argv[3] : "Capybara";
  capy.pos = {0.8, -6.1};
  capy.angle = 2;
  capy.lookAt = bee2;
  scenes::drawCapybara(c, lay, capy);
  scenes::drawHud(c, 0.55, 2, 7, 0.7);
  if (!c.savePng(argv[2])) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("Level 1 preview -> %s\n", argv[2]);
  IMG_Quit();
  return 0;
}
