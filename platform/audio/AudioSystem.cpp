#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Channels beyond the sources' own, shared by one-shots.
constexpr int kOneShotChannels = 8;

struct State {
  AudioSystem::Output output = AudioSystem::Output::Closed;
  uint32_t generation = 0;
  int reserved = 0;  // channels 0..reserved-1 belong to sources
  std::vector<int> freeChannels;
};

State& S() {
  static State s;
  return s;
}

// Sends the process's standard error to /dev/null while it lives. The sound libraries print
// their own lines when a driver finds no device; the probe reports its outcome in one log line
// instead. Nothing else writes meanwhile: the probe runs on the main thread at start-up.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

bool TryDriver(const std::string& driver) {
  const QuietStderr quiet;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

AudioSystem::Output AudioSystem::Open(const std::vector<std::string>& drivers) {
  State& s = S();
  if (s.output != Output::Closed) return s.output;
  std::string firstFailure;
  for (const std::string& driver : drivers) {
    if (!TryDriver(driver)) {
      if (firstFailure.empty()) firstFailure = SDL_GetError();
      continue;
    }
    s.output = Output::Device;
    ++s.generation;
    s.reserved = 0;
    s.freeChannels.clear();
    Mix_AllocateChannels(kOneShotChannels);
    Mix_ReserveChannels(0);
    if (firstFailure.empty()) {
      log::Info("Sound output: {0}", SDL_GetCurrentAudioDriver());
    } else {
      log::Info("Sound output: {0} (no sound device: {1})", SDL_GetCurrentAudioDriver(),
                firstFailure);
    }
    return s.output;
  }
  log::Info("No sound device: running silent ({0})", SDL_GetError());
  s.output = Output::Silent;
  return s.output;
}

void AudioSystem::Close() {
  State& s = S();
  if (s.output == Output::Device) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.output = Output::Closed;
  s.reserved = 0;
  s.freeChannels.clear();
}

AudioSystem::Output AudioSystem::output() {
  return S().output;
}

uint32_t AudioSystem::generation() {
  return S().generation;
}

int AudioSystem::AcquireChannel() {
  State& s = S();
  if (s.output != Output::Device) return -1;
  if (!s.freeChannels.empty()) {
    const int channel = s.freeChannels.back();
    s.freeChannels.pop_back();
    return channel;
  }
  // Reserved channels are the lowest ones, so the sources' block grows at its top end.
  const int channel = s.reserved++;
  Mix_AllocateChannels(s.reserved + kOneShotChannels);
  Mix_ReserveChannels(s.reserved);
  return channel;
}

void AudioSystem::ReleaseChannel(int channel) {
  State& s = S();
  if (s.output != Output::Device || channel < 0 || channel >= s.reserved) return;
  Mix_HaltChannel(channel);
  if (std::find(s.freeChannels.begin(), s.freeChannels.end(), channel) == s.freeChannels.end())
    s.freeChannels.push_back(channel);
}

}  // namespace platform
