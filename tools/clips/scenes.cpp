#include "tools/clips/scenes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace scenes {

using compose::Canvas;
using compose::Vec;

bool Layout::load(const std::string& spritesDir) {
  std::ifstream in(spritesDir + "/capybara/layout.json");
  if (!in) return false;
  nlohmann::json j;
  in >> j;
  headOffsetY = j["headOffsetFromBody"][1].get<double>();
  worried.assign(7, {});
  panic.assign(7, {});
  grin.assign(7, {});
  for (int a = 0; a < 7; ++a) {
    const auto& e = j["angles"][std::to_string(a)];
    for (const auto& s : e["worried"]) worried[a].push_back({s["x"], s["y"], s["eyeRadius"]});
    for (const auto& s : e["panic"]) panic[a].push_back({s["x"], s["y"], s["eyeRadius"]});
    for (const auto& s : e["grinEyes"]) grin[a].push_back({s["minX"], s["maxX"], s["y"]});
  }
  return true;
}

void drawCapybara(Canvas& c, const Layout& lay, const Capybara& capy) {
  const std::string dir = "capybara/" + capy.skin + "/";
  const Vec body{capy.pos.x + capy.shake.x, capy.pos.y + capy.shake.y};
  c.sprite(dir + "body.svg", body);
  const Vec head{body.x, body.y + lay.headOffsetY};
  const int a = std::clamp(capy.angle, 0, 6);
  std::string name;
  if (capy.face == "cry_left" || capy.face == "cry_right") {
    name = capy.face;
  } else if (capy.face == "grin") {
    name = "grin_" + std::to_string(a);
  } else {
    name = "head_" + capy.face + "_" + std::to_string(a);
  }
  c.sprite(dir + name + ".svg", head);
  if (capy.face == "grin") {
    for (const auto& g : lay.grin[a])
      c.sprite(dir + "grin_eye.svg",
               {head.x + g.minX + (g.maxX - g.minX) * capy.grinEye, head.y + g.y});
    return;
  }
  if (!capy.pupils || (capy.face != "worried" && capy.face != "panic")) return;
  const auto& spots = capy.face == "panic" ? lay.panic[a] : lay.worried[a];
  for (const auto& s : spots) {
    // The pupil sits on the side of the eye away from the target, at most eyeRadius out.
    const Vec eye{head.x + s.x, head.y + s.y};
    double ox = eye.x - capy.lookAt.x, oy = eye.y - capy.lookAt.y;
    const double len = std::hypot(ox, oy);
    if (len > s.radius && len > 0) {
      ox *= s.radius / len;
      oy *= s.radius / len;
    }
    c.sprite(dir + "pupil.svg", {eye.x + ox, eye.y + oy});
  }
}

void drawBee(Canvas& c, Vec pos, int frame, bool faceRight, bool smart, double rot) {
  const std::string n = std::string("bee/") + (smart ? "smart_wing_" : "wing_") +
                        std::to_string(((frame % 4) + 4) % 4) + ".svg";
  c.sprite(n, pos, 1.0, faceRight, 1.0, rot);
}

void drawLevel1(Canvas& c) {
  c.background("ui/bg_level.svg");
  // water pool on the left, below the ground line
  c.sprite("level/water.svg", {-4.2, -8.9});
  // ground from the pool's edge to the right wall
  c.sprite("level/ground_block.svg", {-1.4, -8.0});
  c.sprite("level/ground.svg", {2.6, -7.5});
  c.sprite("level/soil.svg", {2.6, -8.7});
  c.sprite("level/spikes.svg", {4.2, -6.4});
  // a platform with a plank resting on it, the nest up left
  c.sprite("level/platform.svg", {2.8, 1.0});
  c.sprite("level/plank.svg", {2.5, 1.42});
  c.sprite("level/nest.svg", {-2.6, 4.4});
}

void drawHud(Canvas& c, double ink, int stars, int digit, double timeFill) {
  // ink bar across the top with its three stars at the thirds
  c.ui("ui/ink_bar_bg.svg", {540, 250});
  c.uiFilled("ui/ink_bar_fill.svg", {540, 250}, ink);
  c.ui("ui/ink_icon.svg", {160, 250}, 0.8);
  const double xs[3] = {423, 657, 890};  // 1/3, 2/3 and the full end of the bar
  for (int i = 0; i < 3; ++i)
    c.ui(i < stars ? "ui/star.svg" : "ui/star_failed.svg", {xs[i], 250}, 0.8);
  // countdown: clock with the digit
  c.ui("ui/timer_bg.svg", {540, 430});
  if (timeFill > 0) c.ui("ui/timer_fill.svg", {540, 430}, std::max(0.05, timeFill));
  c.ui("ui/digit_" + std::to_string(std::clamp(digit, 0, 9)) + ".svg", {540, 436}, 0.9);
  // buttons
  c.ui("ui/btn_menu.svg", {130, 100}, 0.8);
  c.ui("ui/btn_restart.svg", {950, 100}, 0.8);
  c.ui("ui/btn_hint.svg", {950, 430}, 0.8);
  c.ui("ui/btn_skip.svg", {130, 430}, 0.8);
}

}  // namespace scenes
