/*
 * Parses the command line, then builds and runs the game; exit code 2 means bad usage, 1 a failed
 * set-up or an unsaved screenshot.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "inkshield: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  app::Game game(*options);
  if (!game.ok()) return 1;
  return game.Run();
}
