/*
 * Checks that the stored "sound" setting is read when the scene starts and decides whether a win
 * or a loss silences the effect sources. The fixture stores the setting before the level is built,
 * gives four sources the same looping clip and starts them once a frame has run. Every case then
 * goes through both outcomes and compares what still plays with the expected flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/Engine/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

struct SoundCase {
  std::optional<int> stored;  // nothing stored when empty
  // The expected soundOff. Only a stored 0 turns the sound off; 7, -1 and a missing value all
  // leave it on.
  bool off;
};

class SoundSwitch : public LevelRig, public ::testing::WithParamInterface<SoundCase> {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    // Written before Build, so the value is in the store when the scene starts.
    if (GetParam().stored) platform::StoredSettings::SetInt("sound", *GetParam().stored);
    Build();
    std::string error;
    loop = platform::AudioClip::Load(
        std::string(INKSHIELD_ASSETS_DIR) + "/sounds/bee_buzz_loop.wav", error);
    ASSERT_TRUE(loop) << error;
    for (auto* source : {&gameState, &capybara, &bees, &acid}) {
      *source = &Child("Source").AddComponent<platform::AudioSource>();
      (*source)->clip = loop;
      (*source)->loop = true;
    }
    sound->gameStateAudioSource = gameState;
    sound->capybaraAudioSource = capybara;
    sound->beesAudioSource = bees;
    sound->acidAudioSource = acid;
    Frames(1);
    for (auto* source : {gameState, capybara, bees, acid}) source->Play();
  }

  std::shared_ptr<platform::AudioClip> loop;
  platform::AudioSource* gameState = nullptr;
  platform::AudioSource* capybara = nullptr;
  platform::AudioSource* bees = nullptr;
  platform::AudioSource* acid = nullptr;
};

TEST_P(SoundSwitch, IsReadAtTheSceneStartAndSilencesTheEffectsOnlyWhenOn) {
  EXPECT_EQ(sound->soundOff, GetParam().off);
  EXPECT_EQ(Engine::SoundManager::soundManager.Get(), sound);
  for (bool win : {true, false}) {
    // The win may have stopped the effects, so they are started again before the loss is tried.
    for (auto* source : {capybara, bees, acid}) source->Play();
    win ? sound->WinAudio() : sound->FailAudio();
    EXPECT_TRUE(gameState->isPlaying()) << "the jingle source is never stopped";
    // With the sound off the effects are left alone and go on playing, so isPlaying equals off.
    for (auto* source : {capybara, bees, acid}) EXPECT_EQ(source->isPlaying(), GetParam().off);
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitch,
                         ::testing::Values(SoundCase{std::nullopt, false}, SoundCase{1, false},
                                           SoundCase{0, true}, SoundCase{7, false},
                                           SoundCase{-1, false}));

}  // namespace
}  // namespace leveltest
