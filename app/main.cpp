#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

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
  if (options->seed) platform::Random::Seed(*options->seed);

  platform::Runtime runtime;
  const long frames = options->frames.value_or(10);
  for (long i = 0; i < frames && !runtime.quitRequested(); ++i) runtime.Frame(1.0 / 60.0);
  return 0;
}
