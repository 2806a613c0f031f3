/*
 * Plays short generated WAV files through AudioSource and checks when sound starts, ends and
 * stops, how clips load, and how the output opens and closes. Time moves only by calls to
 * Runtime::Frame with a fixed step, so lengths can be checked to the frame. The AudioSources cases
 * run once for each output and expect the same answers from both. The open output is shared by the
 * whole process, so the tests that open one first close whatever is open and close their own at
 * the end.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;
using platform::Runtime;
using platform::Time;

namespace {

// Thirty of these steps make 0.5 s and six make 0.1 s, the lengths of the two clips in the
// fixture.
constexpr double kFrame = 1.0 / 60;

// Writes the low `bytes` bytes of v, lowest first, as WAV wants whatever the byte order of the
// machine. For example, 0x0400 in two bytes goes out as 00 04.
void PutLe(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// This process's scratch folder, removed when the process ends. It is named after the process:
// ctest runs the cases of this program side by side, and a clip read while another process
// rewrites it would have the wrong length.
const std::filesystem::path& ScratchFolder() {
  // Made on the first call and destroyed at normal process exit. The path member is initialised
  // before the constructor body uses it to create the folder.
  static const struct Folder {
    std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                 ("inkshield-audio-" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      // The error code overload keeps a failed removal from throwing out of a destructor.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } folder;
  return folder.path;
}

// A mono 16-bit WAV of `frames` samples at `rate` Hz: a quiet square wave.
std::filesystem::path WriteWav(const std::string& name, uint32_t frames, uint32_t rate) {
  const auto path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary);
  // One channel of 16-bit samples takes two bytes a frame.
  const uint32_t dataBytes = frames * 2;
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, then the samples.
  // For 4410 frames that is 36 + 8820 = 8856.
  PutLe(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  // Length of the format fields that follow, up to the "data" tag.
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, rate, 4);
  // Bytes per second, then bytes per frame, then bits per sample; all three must agree with the
  // mono 16-bit layout.
  PutLe(out, rate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out << "data";
  PutLe(out, dataBytes, 4);
  // The sign flips every 50 samples: 0xfc00 is -1024 as a signed 16-bit value and 0x0400 is +1024.
  for (uint32_t i = 0; i < frames; ++i) PutLe(out, (i / 50) % 2 ? 0x0400 : 0xfc00, 2);
  // The stream closes as the function returns, so the file is complete before a caller loads it.
  return path;
}

// A failed load is recorded as a test failure but does not stop the test; the caller then holds a
// null clip.
std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file) {
  std::string error;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(file, error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

struct OutputCase {
  const char* driver;
  AudioSystem::Output expected;
};

// Every behaviour of a source holds the same with SDL's dummy device and with no device at all.
class AudioSources : public ::testing::TestWithParam<OutputCase> {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    // Open keeps an output that is already open, so without this the requested driver might not be
    // tried.
    AudioSystem::Close();
    ASSERT_EQ(AudioSystem::Open({GetParam().driver}), GetParam().expected);
    // 11025 / 22050 is 0.5 s and 4410 / 44100 is 0.1 s; the different rates show that length does
    // not depend on one sample rate.
    halfSecond = LoadClip(WriteWav("half.wav", 11025, 22050));
    tenth = LoadClip(WriteWav("tenth.wav", 4410, 44100));
    go = &rt.activeScene().CreateObject("Speaker");
    source = &go->AddComponent<AudioSource>();
    source->clip = halfSecond;
  }
  // Runs before the fixture's members are destroyed, so the output closes while the runtime and
  // its sources still exist.
  void TearDown() override { AudioSystem::Close(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }

  Runtime rt;
  std::shared_ptr<const AudioClip> halfSecond;
  std::shared_ptr<const AudioClip> tenth;
  // Both pointers refer to objects made in the scene of rt and are of use only as long as those
  // exist.
  GameObject* go = nullptr;
  AudioSource* source = nullptr;
};

TEST_P(AudioSources, AClipPlaysForItsLengthOfRealTime) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Sound runs on real time: a stopped game clock does not hold it.
  Time::SetTimeScale(0);
  // 29 frames are about 0.483 s, just short of the clip's end; the next one reaches 0.5 s.
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  // Playing again starts from the beginning.
  source->Play();
  // The two runs add up to 49 frames, well past the 30 of the clip, so it can only still be
  // playing if the second Play started it over.
  Frames(20);
  source->Play();
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
}

TEST_P(AudioSources, ALoopPlaysUntilStopped) {
  source->loop = true;
  source->Play();
  // Ten seconds, or twenty passes of the half-second clip.
  Frames(600);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSources, OneShotsOverlapTheClipAndStopSilencesBoth) {
  source->PlayOneShot(tenth);
  EXPECT_TRUE(source->isPlaying());
  Frames(6);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  // Leaves 6 frames of the clip. After those, the one-shot started here still has 24 of its 30 to
  // go.
  Frames(24);
  source->PlayOneShot(halfSecond);
  Frames(6);
  // The clip has ended; the one-shot goes on.
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSources, PlayOnAwakeStartsWhenLiveAndDeactivationStops) {
  source->loop = true;
  source->Play();
  // The source loops, so only the deactivation can have ended the sound.
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // A source that is not live does not start.
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  // As a scene load does: fields are set before the component comes to life.
  rt.BeginCreationBatch();
  GameObject& other = rt.activeScene().CreateObject("Awake");
  AudioSource& awake = other.AddComponent<AudioSource>();
  awake.clip = halfSecond;
  awake.playOnAwake = true;
  rt.EndCreationBatch();
  EXPECT_TRUE(awake.isPlaying());

  // A source without a clip accepts Play but does not count as playing.
  AudioSource& empty = other.AddComponent<AudioSource>();
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSources,
                         ::testing::Values(OutputCase{"dummy", AudioSystem::Output::Device},
                                           OutputCase{"no-such-driver",
                                                      AudioSystem::Output::Silent}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the driver name with its hyphens cannot serve.
                           return info.param.expected == AudioSystem::Output::Device
                                      ? std::string("DummyDevice")
                                      : std::string("NoDevice");
                         });

// Counts sounding channels with SDL_mixer itself, where -1 asks about all channels, so this case
// needs a real mixer and runs on the dummy device alone.
TEST(AudioDevice, EachSourceKeepsAChannelOfItsOwn) {
  platform::log::SetQuiet(true);
  AudioSystem::Close();
  ASSERT_EQ(AudioSystem::Open({"dummy"}), AudioSystem::Output::Device);
  Runtime rt;
  auto clip = LoadClip(WriteWav("loop.wav", 4410, 44100));
  std::vector<AudioSource*> sources;
  for (const char* name : {"A", "B", "C"}) {
    AudioSource& s = rt.activeScene().CreateObject(name).AddComponent<AudioSource>();
    s.clip = clip;
    s.loop = true;
    s.Play();
    sources.push_back(&s);
  }
  // Looping channels sound until halted, so the count does not depend on the audio thread.
  EXPECT_EQ(Mix_Playing(-1), 3);
  sources[1]->Stop();
  EXPECT_EQ(Mix_Playing(-1), 2);
  // This source is already sounding. Playing it again must reuse its channel; taking a second one
  // would make the count 3.
  sources[0]->Play();
  EXPECT_EQ(Mix_Playing(-1), 2);
  AudioSystem::Close();
}

TEST(AudioDevice, OpensOnceAndAReopenedDeviceStillPlaysEarlierClips) {
  platform::log::SetQuiet(true);
  AudioSystem::Close();
  auto clip = LoadClip(WriteWav("early.wav", 4410, 44100));
  // With no output open the clip has no mixer chunk. Opening a device later supplies it, without
  // loading the file again.
  EXPECT_EQ(clip->chunk(), nullptr);
  ASSERT_EQ(AudioSystem::Open({"dummy"}), AudioSystem::Output::Device);
  // Already open: another call keeps the device it has.
  EXPECT_EQ(AudioSystem::Open({"no-such-driver"}), AudioSystem::Output::Device);
  EXPECT_NE(clip->chunk(), nullptr);
  AudioSystem::Close();
  // Drivers are tried in the order given: the first name fails and the second opens.
  ASSERT_EQ(AudioSystem::Open({"no-such-driver", "dummy"}), AudioSystem::Output::Device);
  Runtime rt;
  AudioSource& s = rt.activeScene().CreateObject("S").AddComponent<AudioSource>();
  s.clip = clip;
  s.loop = true;
  s.Play();
  EXPECT_EQ(Mix_Playing(-1), 1);
  AudioSystem::Close();
}

TEST(AudioClips, LengthComesFromTheSamplesAndBadFilesAreRefused) {
  struct Case {
    uint32_t frames;
    uint32_t rate;
    double seconds;
  };
  // Each pass rewrites the same file, so a result kept by file name would give the wrong length on
  // the second pass.
  for (const Case& c : {Case{11025, 22050, 0.5}, Case{44100, 44100, 1.0}, Case{882, 44100, 0.02}}) {
    auto clip = LoadClip(WriteWav("len.wav", c.frames, c.rate));
    EXPECT_EQ(clip->lengthTicks(), Time::SecondsToTicks(c.seconds));
    EXPECT_EQ(clip->name(), "len.wav");
  }
  const auto broken = ScratchFolder() / "broken.wav";
  // The RIFF and WAVE tags stand where they belong, but no valid chunk follows. The temporary
  // stream closes at the end of this statement, before the file is loaded.
  std::ofstream(broken, std::ios::binary) << "RIFF0000WAVEnot a sound";
  for (const auto& file : {broken, ScratchFolder() / "absent.wav"}) {
    std::string error;
    EXPECT_EQ(AudioClip::Load(file, error), nullptr);
    // The message has to name the file, for a damaged one as for a missing one.
    EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
  }
}

TEST(AudioClips, SourcesReadTheirClipFromTheAssetsFolder) {
  // Registration comes before the type is looked up by name below.
  platform::RegisterAudioTypes();
  platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
  std::string error;
  auto clip = platform::Assets::Load<AudioClip>("sounds/click.wav", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_GT(clip->length(), 0.f);
  const platform::TypeInfo* type = platform::TypeRegistry::Find("AudioSource");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"clip", "loop", "volume", "playOnAwake"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
}

}  // namespace
