#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the game. Every option is optional.
struct Options {
  bool headless = false;        // --headless: offscreen video, no window
  bool drawEveryFrame = false;  // --draw-every-frame: headless runs draw every frame too
  std::optional<long> frames;   // --frames N: run N frames, then exit
  std::string scene;            // --scene PATH: start in this scene instead of build index 0
  std::string assetsDir;        // --assets DIR (default: the repo's assets/)
  std::string settingsDir;      // --settings-dir DIR (default: $XDG_DATA_HOME/inkshield)
  std::string language;         // --language CODE ("en", "fr", ...; default: the locale)
  std::string screenshot;       // --screenshot FILE: PNG of the last frame, at exit
  std::string input;            // --input FILE: a scripted stroke
  std::optional<unsigned long long> seed;  // --seed N
  std::string ads;  // --ads SPEC: how the simulated ad network behaves (see AdBehaviour)
  // --url-opener PROGRAM: opens links with PROGRAM (default xdg-open; headless runs open none)
  std::string urlOpener;
  bool showFps = false;  // --show-fps: the measured frame rate in the window's top-left corner
  bool help = false;
};

// Parses argv. On a bad command line returns nothing and sets `error` to one clear line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* Usage();

}  // namespace app
