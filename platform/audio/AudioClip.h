#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// A sound read from a WAV file. The file is kept and decoded for the mixer when first played on
// an open device (again after the device has been reopened), so clips load the same whether or
// not there is sound output. Loaded through Assets ("sounds/hurt.wav").
class AudioClip {
 public:
  // The clip of a WAV file, or null with `error` set.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);

  AudioClip(std::string name, std::vector<uint8_t> bytes, int64_t lengthTicks);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without its folder.
  const std::string& name() const { return name_; }
  // Playing time, in seconds and in the engine's ticks.
  float length() const;
  int64_t lengthTicks() const { return lengthTicks_; }

  // The mixer's copy for the open device; null while the output is not audible or when the
  // mixer cannot read the file.
  Mix_Chunk* chunk() const;

 private:
  void FreeChunk() const;

  std::string name_;
  std::vector<uint8_t> bytes_;
  int64_t lengthTicks_;
  // Decoding for the mixer is a cache of the clip's value, hence mutable behind const handles.
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable uint32_t chunkGeneration_ = 0;
};

}  // namespace platform
