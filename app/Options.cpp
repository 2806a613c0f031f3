/*
 * Turns the argument list into an Options in one left-to-right pass, and holds the help text. Each
 * argument is matched against the known names; an option that takes a value consumes the next
 * argument through one shared helper. The first bad argument ends the parse with its message in
 * `error`. Paths are stored as given, while numbers, the language code and the ad spec are checked
 * on the spot.
 */
#include "app/Options.h"

#include <charconv>

#include "platform/ads/AdBehaviour.h"
#include "platform/services/SystemLanguage.h"

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 with ptr short
  // of the end and is refused. Empty text and numbers too large for T come back as an error code.
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* Usage() {
  return "usage: inkshield [options]\n"
         "  --headless          run without a window (offscreen, fixed 1/60 s frames), drawing\n"
         "                      only the picture of --screenshot\n"
         "  --draw-every-frame  with --headless, draw every frame as a window does\n"
         "  --frames N          run N frames, then exit\n"
         "  --scene PATH        start in this scene (\"Scenes/Level 3\", or a .json file)\n"
         "  --assets DIR        read the game's data from DIR instead of the built-in folder\n"
         "  --settings-dir DIR  keep the player's progress in DIR\n"
         "                      (default $XDG_DATA_HOME/inkshield)\n"
         "  --language CODE     text language by code (en, fr, ja, ...); default: the locale\n"
         "  --screenshot FILE   save the last frame as a PNG at exit\n"
         "  --input FILE        play a recorded stroke (timed touch phases and positions)\n"
         "  --seed N            fix the random draws\n"
         "  --ads SPEC          script the simulated ad network: fill, nofill, offline or\n"
         "                      flaky=RATE, then key=value items such as latency=SECONDS or\n"
         "                      user=watch (see assets/settings/ads.json)\n"
         "  --url-opener PROG   open store links with PROG, the link its one argument\n"
         "                      (default xdg-open; headless runs open no links without it)\n"
         "  --show-fps          show the measured frame rate, its average, minimum and\n"
         "                      maximum in the top-left corner (for developers)\n"
         "  --help              show this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` past the value, so that the loop doesn't read it as an option of its own.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
    } else if (a == "--show-fps") {
      o.showFps = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later on still wins over the help text.
      o.help = true;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      // The sign is checked here because `n` is signed and "-5" parses; 0 is allowed and runs no
      // frames.
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      unsigned long long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n)) {
        error = "--seed takes a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--settings-dir") {
      if (!value(o.settingsDir)) return std::nullopt;
    } else if (a == "--language") {
      if (!value(o.language)) return std::nullopt;
      // Only tests that a code can be drawn from the text; the text itself is what is kept.
      if (platform::SystemLanguage::CodeOf(o.language).empty()) {
        error = "--language takes a language code such as en or pt_BR, not '" + o.language + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--url-opener") {
      if (!value(o.urlOpener)) return std::nullopt;
      // An empty name means "not given" to Game, which would quietly fall back to its default.
      if (o.urlOpener.empty()) {
        error = "--url-opener takes a program";
        return std::nullopt;
      }
    } else if (a == "--input") {
      if (!value(o.input)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(o.ads)) return std::nullopt;
      // A throwaway: the spec is applied here only to refuse a bad one early, with Apply filling
      // `error`. Game applies it again over the behaviour read from the settings.
      platform::ads::AdBehaviour check;
      if (!check.Apply(o.ads, error)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
