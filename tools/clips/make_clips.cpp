// make_clips: the preview player's clips, animated GIF89a made from the game's own
// sprites (rasterised with SDL2_image, composed in software, encoded by compose::GifWriter over
// giflib).
//
//   make_clips <sprites dir> <out dir>
//
// shield.gif: the line is drawn over the capybara, the bees come out and bounce around it while
//             the capybara turns its head toward them and panics.
// win.gif:    the countdown runs out, the tick pops, the capybara grins and the win panel opens.
// skins.gif:  the nine skins of the shop, one after the other.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/clips/scenes.h"

namespace {

using compose::Vec;
constexpr double kPi = 3.14159265358979323846;
// The 360 x 640 canvas keeps the 9:16 shape of both the 11.25 x 20 unit view and the 1080 x 1920
// interface reference, so one world unit is 32 pixels on either axis.
constexpr int kW = 360;
constexpr int kH = 640;
constexpr int kDelayCs = 8;  // 12.5 frames per second
constexpr double kDt = kDelayCs / 100.0;

// World units. kNest has to match the spot where scenes::drawLevel1 puts nest.svg, because beeAt
// flies the bees in from it.
const Vec kCapy{0.8, -6.1};
const Vec kArcCentre{0.8, -6.7};
const Vec kNest{-2.6, 4.4};

// Samples a half ellipse from its left foot over the top to its right foot. The step count is
// fixed, so a growing upTo only appends points and the drawn part never shifts: 0 gives one point,
// 0.5 gives 21 points ending at the top (0.8, -3.7), and 1 gives 41.
std::vector<Vec> arc(double upTo) {
  std::vector<Vec> pts;
  const int n = 40;
  for (int i = 0; i <= int(n * upTo); ++i) {
    const double t = double(i) / n * kPi;
    pts.push_back({kArcCentre.x - 2.3 * std::cos(t), kArcCentre.y + 3.0 * std::sin(t)});
  }
  return pts;
}

// The head-angle table for a direction.
int angleFor(Vec from, Vec to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double len = std::hypot(dx, dy);
  // Only the horizontal part of the unit direction picks the angle, 0 being far left and 6 far
  // right. For dx = 1, dy = 2 it is about 0.447, which gives 5. Coinciding points count as 0 and
  // give the middle angle 3.
  const double x = len > 1e-5 ? dx / len : 0;
  if (x <= -0.6) return 0;
  if (x < -0.4) return 1;
  if (x < -0.2) return 2;
  if (x < 0.2) return 3;
  if (x < 0.4) return 4;
  if (x < 0.6) return 5;
  return 6;
}

struct Bee {
  Vec pos;
  bool faceRight = false;
};

// A bee k at time s after the nest opened: out of the nest, then circling just outside the line.
Bee beeAt(int k, double s) {
  // Bees leave a quarter of a second apart; until its turn a bee stays at t = 0.
  const double start = 0.25 * k;
  const Vec rel{kNest.x - kArcCentre.x, kNest.y - kArcCentre.y};
  const double r0 = std::hypot(rel.x, rel.y);
  const double a0 = std::atan2(rel.y, rel.x);
  const double t = std::max(0.0, s - start);
  // The distance shrinks from r0 (about 11.6) by 9 units per second until the wobbling orbit of
  // 3.6 ± 0.35 is larger, after roughly 0.9 s. The orbit has to stay outside the drawn arc, which
  // reaches 3.0 up and 2.3 sideways.
  const double r = std::max(3.6 + 0.35 * std::sin(3.1 * t + k), r0 - 9.0 * t);
  // Each bee swings around the nest's direction with its own width and phase. A drift of up to 0.5
  // rad, eased in over the first second, sends odd bees to the right and even ones to the left.
  const double a = a0 + (0.35 + 0.12 * k) * std::sin(1.3 * t + k * 1.7) -
                   0.5 * std::min(1.0, t) * (k % 2 ? 1 : -1);
  // Keeps the bees above the arc's feet, so they don't circle down into the ground.
  const double ca = std::clamp(a, 0.25, kPi - 0.25);
  Bee b;
  b.pos = {kArcCentre.x + r * std::cos(ca) * 0.95, kArcCentre.y + r * std::sin(ca) * 0.85};
  // Has the sign of the swing's angular speed; the constant factor 1.3 is dropped since only the
  // sign is used. Multiplied by -sin(ca) it tells whether x is growing. During the first second
  // the bee faces right regardless, as the nest lies to the left.
  const double da = std::cos(1.3 * t + k * 1.7) * (0.35 + 0.12 * k);
  b.faceRight = (-std::sin(ca) * da) > 0 || (t < 1.0 && rel.x < 0);
  return b;
}

Vec closest(const std::vector<Bee>& bees, Vec p, double* dist) {
  // With no bees the result is a point 10 units above p at distance 1e9, so callers get a usable
  // target and a distance that fails any nearness test.
  Vec best{p.x, p.y + 10};
  double bd = 1e9;
  for (const auto& b : bees) {
    const double d = std::hypot(b.pos.x - p.x, b.pos.y - p.y);
    if (d < bd) {
      bd = d;
      best = b.pos;
    }
  }
  if (dist) *dist = bd;
  return best;
}

bool shield(const std::string& dir, const scenes::Layout& lay, const std::string& out) {
  compose::Canvas c(dir, kW, kH);
  compose::GifWriter gif(kW, kH);
  const int frames = 55;
  // Kept across frames, because the head turns gradually from the middle angle instead of jumping
  // to the wanted one.
  int angle = 3;
  for (int f = 0; f < frames; ++f) {
    const double t = f * kDt;
    const double drawn = std::clamp(t / 1.2, 0.0, 1.0);
    scenes::drawLevel1(c);
    const auto line = arc(drawn);
    c.line(line, 0.2, 0xFF2D2440);
    std::vector<Bee> bees;
    const double s = t - 1.4;
    // The nest opens at 1.4 s, shortly after the line is finished at 1.2 s. Bees are added in
    // order of k, so an index into the vector is also the bee's number and index 3 is the smart
    // one.
    if (s > 0)
      for (int k = 0; k < 4; ++k)
        if (s > 0.25 * k) bees.push_back(beeAt(k, s));
    for (std::size_t k = 0; k < bees.size(); ++k)
      scenes::drawBee(c, bees[k].pos, f + int(k), bees[k].faceRight, k == 3);
    double d = 1e9;
    const Vec head{kCapy.x, kCapy.y + lay.headOffsetY};
    const Vec target = closest(bees, head, &d);
    // A step on every second frame makes a turn from 3 to 0 take about half a second.
    if (!bees.empty() && f % 2 == 0) {
      const int want = angleFor(head, target);
      angle += (want > angle) - (want < angle);  // one step at a time
    }
    scenes::Capybara capy;
    capy.pos = kCapy;
    capy.angle = angle;
    capy.lookAt = target;
    capy.pupils = !bees.empty();
    if (!bees.empty() && d < 4.4) {
      capy.face = "panic";
      capy.shake = {0.03 * std::sin(f * 2.7), 0.02 * std::cos(f * 3.3)};
    }
    scenes::drawCapybara(c, lay, capy);
    // The full line costs half the ink, and the third star is lost once more than two thirds of
    // the line is drawn.
    const double ink = 1.0 - 0.5 * drawn;
    const int stars = ink < 2.0 / 3.0 ? 2 : 3;
    const double left = s > 0 ? std::max(0.0, 9.0 - s) : 9.0;
    scenes::drawHud(c, ink, stars, int(std::lround(left)), left / 9.0);
    // The last frame is held for 600 ms before the clip loops.
    gif.add(c.pixels(), f == frames - 1 ? 60 : kDelayCs);
  }
  return gif.write(out);
}

bool win(const std::string& dir, const scenes::Layout& lay, const std::string& out) {
  compose::Canvas c(dir, kW, kH);
  compose::GifWriter gif(kW, kH);
  const int frames = 60;
  for (int f = 0; f < frames; ++f) {
    const double t = f * kDt;
    const double left = std::max(0.0, 2.4 - t);
    const bool won = left <= 0;
    const double since = t - 2.4;
    scenes::drawLevel1(c);
    c.line(arc(1.0), 0.2, 0xFF2D2440);
    std::vector<Bee> bees;
    const double s = won ? 4.0 : 4.0 + t;
    // Starting at 4 s puts all four bees in orbit from the first frame. After the win they freeze
    // at 6.4 s, exactly where the countdown left them, so nothing jumps.
    for (int k = 0; k < 4; ++k) bees.push_back(beeAt(k, won ? 4.0 + 2.4 : s));
    for (std::size_t k = 0; k < bees.size(); ++k)
      scenes::drawBee(c, bees[k].pos, won ? 0 : f + int(k), bees[k].faceRight, k == 3);
    const Vec head{kCapy.x, kCapy.y + lay.headOffsetY};
    double d = 0;
    const Vec target = closest(bees, head, &d);
    scenes::Capybara capy;
    capy.pos = kCapy;
    capy.angle = std::clamp(angleFor(head, target), 2, 4);
    capy.lookAt = target;
    if (won) {
      capy.face = "grin";
      // The grin's eyes slide across in 0.4 s, rest until 0.9 s and are back at 1.3 s.
      const double e = since < 0.4   ? since / 0.4
                       : since < 0.9 ? 1.0
                                     : std::max(0.0, 1.0 - (since - 0.9) / 0.4);
      capy.grinEye = std::clamp(e, 0.0, 1.0);
    }
    scenes::drawCapybara(c, lay, capy);
    scenes::drawHud(c, 0.5, 2, int(std::lround(left)), left / 9.0);
    if (won && since < 1.2) {  // the tick pops: 0 -> 1.4 -> 1
      const double k =
          since < 0.4 ? 1.4 * since / 0.4 : 1.4 - 0.4 * std::min(1.0, (since - 0.4) / 0.4);
      // The lower bound keeps the scale above zero when the pop starts. At since = 0.6 the scale
      // is 1.4 - 0.4 * 0.5 = 1.2.
      c.ui("ui/tick.svg", {540, 960}, std::max(0.01, k));
    }
    if (won && since >= 1.0) {  // the win panel: fade in 0.3 s, then its children grow 0.4 s
      const double p = since - 1.0;
      const double fade = std::clamp(p / 0.3, 0.0, 1.0);
      const double grow = std::clamp((p - 0.3) / 0.4, 0.0, 1.0);
      // Drawn after the tick, which lasts until 1.2 s, so the dimming and the panel cover it while
      // they fade in.
      c.ui("ui/dim.svg", {540, 960}, 10.0, fade);
      c.ui("ui/panel_win.svg", {540, 960}, 1.0, fade);
      if (grow > 0) {
        c.ui("ui/panel_star.svg", {300, 760}, grow);
        c.ui("ui/panel_star.svg", {540, 700}, grow * 1.15);
        // The disabled third star agrees with the two stars given to drawHud above.
        c.ui("ui/panel_star_disabled.svg", {780, 760}, grow);
        c.ui("capybara/Capybara/portrait.svg", {540, 1060}, grow * 0.9);
        c.ui("ui/btn_next.svg", {720, 1360}, grow);
        c.ui("ui/btn_restart.svg", {360, 1360}, grow);
      }
    }
    gif.add(c.pixels(), f == frames - 1 ? 80 : kDelayCs);
  }
  return gif.write(out);
}

bool skins(const std::string& dir, const std::string& out) {
  const char* names[] = {"Capybara", "CapybaraGirl", "FrenchCapybara", "Clown", "Doctor",
                         "Dracula",  "Faraon",       "Pirat",          "Santa"};
  compose::Canvas c(dir, kW, kH);
  compose::GifWriter gif(kW, kH);
  for (int i = 0; i < 9; ++i) {
    for (int f = 0; f < 6; ++f) {
      c.background("ui/bg_menu.svg");
      // Each skin lasts six frames (0.48 s): the card and portrait start small, overshoot once,
      // then rest at full size.
      const double pop = f == 0 ? 0.8 : f == 1 ? 1.08 : 1.0;
      c.ui("ui/skin_card.svg", {540, 900}, 2.0 * pop);
      c.ui("capybara/" + std::string(names[i]) + "/portrait.svg", {540, 820}, 1.45 * pop);
      c.ui("ui/price_tag.svg", {540, 1230}, 1.3);
      if (i == 0) c.ui("ui/skin_selected.svg", {780, 560}, 1.2);
      c.ui("ui/btn_shop.svg", {540, 1560}, 1.0);
      for (int k = 0; k < 9; ++k)
        c.ui(k == i ? "ui/cell_star.svg" : "ui/cell_star_disabled.svg", {220 + k * 80.0, 1760},
             0.8);
      gif.add(c.pixels(), kDelayCs);
    }
  }
  return gif.write(out);
}

// Reads a written clip back with SDL2_image's GIF decoder: every frame, the right size.
bool verify(const std::string& path, int wantFrames) {
  IMG_Animation* anim = IMG_LoadAnimation(path.c_str());
  if (anim == nullptr) {
    std::fprintf(stderr, "%s does not decode: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  // The expected count is passed in by main and must follow the frame loops above: 55, 60, and 9
  // skins x 6 = 54.
  const bool ok = anim->w == kW && anim->h == kH && anim->count == wantFrames;
  if (!ok)
    std::fprintf(stderr, "%s: %dx%d, %d frames (want %dx%d, %d)\n", path.c_str(), anim->w, anim->h,
                 anim->count, kW, kH, wantFrames);
  IMG_FreeAnimation(anim);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <sprites dir> <out dir>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string out = argv[2];
  IMG_Init(0);
  scenes::Layout lay;
  if (!lay.load(dir)) {
    std::fprintf(stderr, "cannot read %s/capybara/layout.json\n", dir.c_str());
    return 1;
  }
  int bad = 0;
  // A clip that fails to write is not verified, and counts once either way; the remaining clips
  // are still made.
  bad += !(shield(dir, lay, out + "/shield.gif") && verify(out + "/shield.gif", 55));
  bad += !(win(dir, lay, out + "/win.gif") && verify(out + "/win.gif", 60));
  bad += !(skins(dir, out + "/skins.gif") && verify(out + "/skins.gif", 54));
  if (bad)
    std::fprintf(stderr, "%d clip(s) could not be written to %s\n", bad, out.c_str());
  else
    std::printf("3 clips -> %s\n", out.c_str());
  IMG_Quit();
  return bad == 0 ? 0 : 1;
}
