#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"

namespace Engine {

// The level's audio sources and clips, and the player's sound switch as read when the scene starts
// (a change during a level takes effect in the next one).
class SoundManager : public platform::Component {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;

  static platform::Ref<SoundManager> soundManager;

  platform::Ref<platform::AudioSource> gameStateAudioSource;
  platform::Ref<platform::AudioSource> capybaraAudioSource;
  platform::Ref<platform::AudioSource> beesAudioSource;
  platform::Ref<platform::AudioSource> acidAudioSource;
  std::vector<Clip> acidAudios;
  std::vector<Clip> gameFailAudios;
  Clip hurtAudio;
  Clip winAudio;
  Clip beesAudioClip;
  // The stored "sound" as read.
  int soundActivity = 0;
  // The drawing sound's source, set by the drawing component.
  platform::Ref<platform::AudioSource> _audioSource;
  bool soundOff = false;

  void OnCreate() override;
  void OnSceneStart() override;

  // Both stop the capybara, acid and bee sources, in this order, unless the sound is off.
  void WinAudio();
  void FailAudio();

  static void Reflect(platform::TypeBuilder<SoundManager>& t);

 private:
  void StopEffects();
};

}  // namespace Engine
