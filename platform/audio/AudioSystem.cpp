#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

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

bool TryDriver(const std::string& driver) {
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
  for (const std::string& driver : drivers) {
    if (!TryDriver(driver)) continue;
    s.output = Output::Device;
    ++s.generation;
    s.reserved = 0;
    s.freeChannels.clear();
    Mix_AllocateChannels(kOneShotChannels);
    Mix_ReserveChannels(0);
    log::Info("Sound output: {0}", SDL_GetCurrentAudioDriver());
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
