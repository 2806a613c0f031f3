#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The sound output of the process: SDL2_mixer over one audio device, opened once. Without a
// usable device the game runs silent: every sound call is then a no-op, while sources still
// report playing for their clip's length, so game logic behaves the same either way.
class AudioSystem {
 public:
  enum class Output { Closed, Device, Silent };

  // Opens the mixer unless it is open already, trying each driver in turn; "" stands for SDL's
  // own choice (SDL_AUDIODRIVER when set). With none working the output is Silent. Returns the
  // output in use.
  static Output Open(const std::vector<std::string>& drivers = {"", "dummy"});
  // Stops every sound and closes the device; sources and clips pick up a later Open.
  static void Close();

  static Output output();
  static bool audible() { return output() == Output::Device; }
  // Changes with every successful Open, so that channels and decoded clips of an earlier device
  // are never used with a later one.
  static uint32_t generation();

  // A mixer channel of its own for one source, or -1 while not audible. One-shots play on the
  // channels that no source holds.
  static int AcquireChannel();
  static void ReleaseChannel(int channel);
};

}  // namespace platform
