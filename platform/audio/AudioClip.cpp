/*
 * Turns a WAV file into a clip that keeps the raw file bytes and a length in ticks, and decodes
 * those bytes for the mixer on demand. Load measures and checks the file with SDL alone, so the
 * mixer need not be open. chunk() makes the playable copy and tags it with the output's
 * generation, which tells later calls whether that copy belongs to the device now open.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // SDL reads the header and samples without a device, which gives the exact length and
  // rejects a broken file at load time rather than when it is first played.
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close the stream itself, on failure too.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &samples, &size)) {
    error = "not a readable WAV file: " + file.string() + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_FreeWAV(samples);
  const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (frameBytes <= 0 || format.freq <= 0) {
    error = "a WAV file without samples: " + file.string();
    return nullptr;
  }
  // The integer division counts whole frames: 16-bit stereo has 4 bytes per frame, so 176400 bytes
  // at 44100 Hz are 44100 frames, or 1 second.
  const double seconds = static_cast<double>(size / frameBytes) / format.freq;
  return std::make_shared<AudioClip>(file.filename().string(), std::move(bytes),
                                     Time::SecondsToTicks(seconds));
}

AudioClip::AudioClip(std::string name, std::vector<uint8_t> bytes, int64_t lengthTicks)
    : name_(std::move(name)), bytes_(std::move(bytes)), lengthTicks_(lengthTicks) {}

AudioClip::~AudioClip() {
  FreeChunk();
}

float AudioClip::length() const {
  return static_cast<float>(Time::TicksToSeconds(lengthTicks_));
}

void AudioClip::FreeChunk() const {
  // Safe after the device has closed: the mixer then only releases the memory.
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

Mix_Chunk* AudioClip::chunk() const {
  if (!AudioSystem::audible()) return nullptr;
  if (chunkGeneration_ == AudioSystem::generation()) return chunk_;
  FreeChunk();
  // Recorded before decoding, so a file the mixer rejects is logged once per opened device and
  // later calls return null without another try.
  chunkGeneration_ = AudioSystem::generation();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) log::Error("The mixer cannot play {0}: {1}", name_, Mix_GetError());
  return chunk_;
}

}  // namespace platform
