/*
 * Stops the level's effect sources when a level ends, and offers its instance through a static
 * reference that other components read. The sound switch is loaded at scene start, so a stop
 * requested earlier would still see the default, sound on.
 */
#include "game/Engine/SoundManager.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"

namespace Engine {

platform::Ref<SoundManager> SoundManager::soundManager;

void SoundManager::OnCreate() {
  soundManager = this;
}

void SoundManager::OnSceneStart() {
  soundActivity = DataSaver::Load(DataKeys::kSound, DataKeys::kSoundDefault);
  // Just a stored 0 turns the sound off; other values, negative ones included, leave it on.
  soundOff = soundActivity == 0;
}

void SoundManager::WinAudio() {
  StopEffects();
}

void SoundManager::FailAudio() {
  StopEffects();
}

void SoundManager::StopEffects() {
  if (soundOff) return;
  for (platform::AudioSource* source :
       {capybaraAudioSource.Get(), acidAudioSource.Get(), beesAudioSource.Get()}) {
    // A source that is unset or has died is skipped, and the rest still stop.
    if (source) source->Stop();
  }
}

void SoundManager::Reflect(platform::TypeBuilder<SoundManager>& t) {
  t.Field("gameStateAudioSource", &SoundManager::gameStateAudioSource);
  t.Field("capybaraAudioSource", &SoundManager::capybaraAudioSource);
  t.Field("beesAudioSource", &SoundManager::beesAudioSource);
  t.Field("acidAudioSource", &SoundManager::acidAudioSource);
  t.Field("acidAudios", &SoundManager::acidAudios);
  t.Field("gameFailAudios", &SoundManager::gameFailAudios);
  t.Field("hurtAudio", &SoundManager::hurtAudio);
  t.Field("winAudio", &SoundManager::winAudio);
  t.Field("beesAudioClip", &SoundManager::beesAudioClip);
}

}  // namespace Engine
