#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Reflect.h"

namespace platform {

// Plays clips from an object. Each source has a mixer channel of its own for its clip; one-shots
// overlap on shared channels. Whether it is playing follows the engine's real-time clock and the
// clip lengths (sound is not slowed by the time scale), the same with a device and silent.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  // 0..1, applied when a clip starts.
  float volume = 1;
  // Plays `clip` each time the source becomes live (enabled on an active object).
  bool playOnAwake = false;

  static void Reflect(TypeBuilder<AudioSource>& t);

  // Starts `clip` from its beginning, replacing what the source's own channel played; nothing
  // without a clip or while the source is not live.
  void Play();
  // Plays `once` over whatever the source plays, at `volume` times `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> once, float volumeScale = 1);
  // Stops the clip and the one-shots.
  void Stop();
  // True while the clip (looping: until stopped) or a one-shot is still sounding.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int Channel();

  int channel_ = -1;
  uint32_t channelGeneration_ = 0;
  // Real-time ticks until which the clip and the one-shots sound; -1 for none.
  int64_t clipUntil_ = -1;
  int64_t oneShotsUntil_ = -1;
  // The shared channels this source's one-shots started on, with what they play, so that Stop
  // silences only its own.
  std::vector<std::pair<int, const Mix_Chunk*>> oneShots_;
};

// Registers the audio component types and the clip loader.
void RegisterAudioTypes();

}  // namespace platform
