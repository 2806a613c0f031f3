/*
 * Keeps two records of playback side by side: end times in real-time ticks, which isPlaying reads,
 * and mixer channels, which make the sound. Play and PlayOneShot set the end time before they ask
 * for a channel or chunk, so the answer does not depend on a device. Channel numbers count only
 * together with the output generation they were acquired under.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {

int64_t Now() {
  return Runtime::Current().clock().realTicks;
}

int MixerVolume(float volume) {
  // Adding 0.5 rounds to the nearest step: 0.7 * 128 + 0.5 is 90.1, giving 90.
  return static_cast<int>(math::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip);
  t.Field("loop", &AudioSource::loop);
  t.Field("volume", &AudioSource::volume);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
}

int AudioSource::Channel() {
  if (!AudioSystem::audible()) return -1;
  // A channel from an earlier device means nothing to the current one, so a changed generation
  // acquires a new one.
  if (channel_ < 0 || channelGeneration_ != AudioSystem::generation()) {
    channel_ = AudioSystem::AcquireChannel();
    channelGeneration_ = AudioSystem::generation();
  }
  return channel_;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // A looping clip gets an end time the clock does not reach, so it counts as playing until Stop
  // resets it.
  clipUntil_ = loop ? std::numeric_limits<int64_t>::max() : Now() + clip->lengthTicks();
  const int channel = Channel();
  Mix_Chunk* chunk = clip->chunk();
  if (channel < 0 || !chunk) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> once, float volumeScale) {
  if (!once || !isActiveAndEnabled()) return;
  // The latest end wins, so a short one-shot started during a long one does not cut the playing
  // time.
  oneShotsUntil_ = std::max(oneShotsUntil_, Now() + once->lengthTicks());
  Mix_Chunk* chunk = once->chunk();
  if (!chunk) return;
  // Forgets one-shots that ended or whose channel has since been given another chunk, which also
  // keeps the list from growing.
  std::erase_if(oneShots_, [](const auto& s) {
    return !Mix_Playing(s.first) || Mix_GetChunk(s.first) != s.second;
  });
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // Every shared channel busy: this one-shot is dropped, as a mixer does when full.
  if (channel < 0) return;
  // The volume can be set only now, because the mixer picks the channel while starting the sound.
  Mix_Volume(channel, MixerVolume(volume * volumeScale));
  oneShots_.emplace_back(channel, chunk);
}

void AudioSource::Stop() {
  clipUntil_ = -1;
  oneShotsUntil_ = -1;
  if (!AudioSystem::audible()) {
    oneShots_.clear();
    return;
  }
  if (channel_ >= 0 && channelGeneration_ == AudioSystem::generation()) Mix_HaltChannel(channel_);
  for (const auto& [channel, chunk] : oneShots_) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  }
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const int64_t now = Now();
  return now < clipUntil_ || now < oneShotsUntil_;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  // After a reopen the old number may belong to another source, so it is given back only within
  // its own generation.
  if (channel_ >= 0 && channelGeneration_ == AudioSystem::generation())
    AudioSystem::ReleaseChannel(channel_);
  channel_ = -1;
}

void RegisterAudioTypes() {
  TypeRegistry::Register<AudioSource>("AudioSource");
  Assets::RegisterLoader<AudioClip>(&AudioClip::Load);
}

}  // namespace platform
