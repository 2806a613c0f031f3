#pragma once

#include <memory>

#include "app/Options.h"

namespace app {

// One run of the game: the engine, its systems, the first scene and the main loop, set up from
// the command line. Construction does all the set-up; Run plays until the player quits or the
// frame budget of --frames is spent.
class Game {
 public:
  explicit Game(const Options& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // False (after one error line) when set-up failed; Run must not be called then.
  bool ok() const { return ok_; }
  // The process exit code: 0 for a clean run.
  int Run();

 private:
  struct Systems;
  // Frames of a fixed 1/60 s, as fast as the machine goes: headless and fixed-length runs.
  bool FixedStep() const { return options_.headless || options_.frames.has_value(); }
  Options options_;
  std::unique_ptr<Systems> systems_;
  bool ok_ = false;
};

}  // namespace app
